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
    const std::u16string& pool = reuse.Get(PassSettings.Simbols, PassSettings.Excluds);
    const std::size_t n = pool.size();

    const std::int32_t length = PassSettings.LenPass;
    if (length <= 0)
        return {};
    // Every draw would be rejected and the loop below would never end.
    if (n == 0) {
        reuse.Forget();
        ReportNoSymbols(services);
        return {};
    }

    const auto wantedLength = static_cast<std::size_t>(length);
    std::u16string password(wantedLength, u'\0');
    char16_t* const out = password.data();
    std::size_t filled = 0;
    const auto size = static_cast<double>(n);
    // Values come in batches, one call each, never more than the draws still needed: every value
    // is drawn, rejected or not, exactly as one call per draw would draw it. Each draw writes its
    // slot and a rejected one does not advance: no branch to mispredict, and no string append
    // with its checks per character.
    float values[256];
    while (filled < wantedLength) {
        const std::size_t wanted = std::min(std::size(values), wantedLength - filled);
        services.random.Next(values, wanted);
        for (std::size_t i = 0; i < wanted; ++i) {
            // 0 <= k <= n, so k - 1 wraps to the largest value exactly when k = 0: the one
            // unsigned test is both k >= 1 and k <= n.
            const auto k = static_cast<std::size_t>(
                static_cast<std::int64_t>(RoundHalfEven(static_cast<double>(values[i]) * size)));
            const std::size_t position = k - 1;
            const bool kept = position < n;
            out[filled] = pool[kept ? position : 0];
            filled += kept;
        }
    }
    return password;
}
