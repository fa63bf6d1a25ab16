#include "core/GeneratePassword.h"

#include "core/PassSettings.h"
#include "core/PasswordPool.h"

#include <cmath>

namespace {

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
        reuse.built_ = false;
        ReportNoSymbols(services);
        return {};
    }

    services.random.Reseed(services.clock.TimeOfDay());
    if (!reuse.built_) {
        reuse.pool_ = BuildPool(PassSettings.Simbols, PassSettings.Excluds);
        reuse.built_ = true;
    }
    const std::u16string& pool = reuse.pool_;
    const std::size_t n = pool.size();

    const std::int32_t length = PassSettings.LenPass;
    if (length <= 0)
        return {};
    // Every draw would be rejected and the loop below would never end.
    if (n == 0) {
        reuse.built_ = false;
        ReportNoSymbols(services);
        return {};
    }

    std::u16string password;
    password.reserve(static_cast<std::size_t>(length));
    const auto size = static_cast<double>(n);
    while (password.size() < static_cast<std::size_t>(length)) {
        const double product = static_cast<double>(services.random.Next()) * size;
        // The default rounding mode is to nearest with halves to even.
        const double k = std::nearbyint(product);
        if (k < 1 || k > size)
            continue;
        password.push_back(pool[static_cast<std::size_t>(k) - 1]);
    }
    return password;
}
