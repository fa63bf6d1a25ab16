#include "core/GeneratePassword.h"

#include "core/PassSettings.h"

#include <algorithm>
#include <iterator>

namespace {

// x rounded to the nearest integer, halves to even, for 0 <= x < 2^52: adding 2^52 leaves no bit
// below the units, so the sum is rounded in the default mode (to nearest, halves to even), and
// subtracting it again is exact. Inline, where nearbyint is a call into libm per draw.
double RoundHalfEven(double x)
{
    constexpr double kShift = 4503599627370496.0; // 2^52
    return (x + kShift) - kShift;
}

// The place in the pool of a draw of value, for a pool of size characters: k in 0 ..= n, and
// k - 1 wraps to the largest value exactly when k = 0, so the one unsigned test place < n is both
// k >= 1 and k <= n. A draw whose place fails it is rejected.
std::size_t PlaceOf(float value, double size)
{
    const auto k = static_cast<std::size_t>(
        static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(value) * size)));
    return k - 1;
}

// Maps count values to characters at out, the rejected ones taking no slot; returns the slots
// filled. Each draw writes its slot and a rejected one does not advance: no branch to mispredict.
// at(i) is the pool's character at place i. A large pool is read at places no cache holds: all
// the batch's places are computed and fetched first, so that the reads overlap instead of
// waiting one after the other.
template <bool Prefetch, typename Unit, typename Decode>
std::size_t Map(const float* values, std::size_t count, const Unit* units, std::size_t n,
    Decode decode, char16_t* out)
{
    const auto size = static_cast<double>(n);
    std::size_t filled = 0;
    if constexpr (Prefetch) {
        std::size_t places[256];
        for (std::size_t i = 0; i < count; ++i) {
            places[i] = PlaceOf(values[i], size);
            __builtin_prefetch(units + (places[i] < n ? places[i] : 0));
        }
        for (std::size_t i = 0; i < count; ++i) {
            const bool kept = places[i] < n;
            out[filled] = decode(units[kept ? places[i] : 0]);
            filled += kept;
        }
    } else {
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t place = PlaceOf(values[i], size);
            const bool kept = place < n;
            out[filled] = decode(units[kept ? place : 0]);
            filled += kept;
        }
    }
    return filled;
}

std::size_t Map(const float* values, std::size_t count, const CharacterPool& pool, char16_t* out)
{
    const std::size_t n = pool.Size();
    if (const std::uint8_t* narrow = pool.Narrow()) {
        const char16_t* palette = pool.Palette().data();
        return Map<true>(
            values, count, narrow, n, [palette](std::uint8_t b) { return palette[b]; }, out);
    }
    auto same = [](char16_t c) { return c; };
    if (pool.Large())
        return Map<true>(values, count, pool.Wide(), n, same, out);
    return Map<false>(values, count, pool.Wide(), n, same, out);
}

void ReportNoSymbols(GeneratorServices& services)
{
    services.messages.Information(u"Нет символов для генерации пароля", u"Генератор");
    if (services.OpenSettings)
        services.OpenSettings();
}

} // namespace

std::u16string GeneratePassword(GeneratorServices& services)
{
    PassPool fresh;
    return GeneratePassword(services, fresh);
}

std::u16string GeneratePassword(GeneratorServices& services, PassPool& reuse)
{
    if (PassSettings.Simbols.empty()) {
        // The dialog may store new sets.
        reuse.Forget();
        ReportNoSymbols(services);
        return {};
    }

    services.random.Reseed(services.clock.TimeOfDay());
    const CharacterPool& pool = reuse.Get(PassSettings.Simbols, PassSettings.Excluds);

    const std::int32_t length = PassSettings.LenPass;
    if (length <= 0)
        return {};
    // Every draw would be rejected and the loop below would never end.
    if (pool.Size() == 0) {
        reuse.Forget();
        ReportNoSymbols(services);
        return {};
    }

    const auto wantedLength = static_cast<std::size_t>(length);
    std::u16string password(wantedLength, u'\0');
    std::size_t filled = 0;
    // Values come in batches, one call each, never more than the draws still needed: every value
    // is drawn, rejected or not, exactly as one call per draw would draw it.
    float values[256];
    while (filled < wantedLength) {
        const std::size_t wanted = std::min(std::size(values), wantedLength - filled);
        services.random.Next(values, wanted);
        filled += Map(values, wanted, pool, password.data() + filled);
    }
    return password;
}
