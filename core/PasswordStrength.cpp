#include "core/PasswordStrength.h"

#include "core/PasswordPool.h"

#include <cmath>
#include <vector>

PasswordStrength MeasureStrength(
    std::u16string_view simbols, std::u16string_view excluds, std::int32_t lenPass)
{
    // One pass over simbols, counting instead of building the pool: the info line is rebuilt after
    // every OK, and a huge set must not hold up the window for long.
    const PoolFilter filter(excluds);
    // Grown to the highest character seen: a few hundred entries for the usual sets.
    std::vector<std::uint64_t> count;
    std::uint64_t n = 0;
    char16_t last = 0;
    for (char16_t c : simbols) {
        if (filter.Keeps(c)) {
            if (c >= count.size())
                count.resize(std::size_t { c } + 1, 0);
            ++count[c];
            ++n;
            last = c;
        }
    }

    PasswordStrength result;
    if (n == 0)
        return result;
    result.Possible = true;

    // Weights in units of 1 / (2n - 1): 2 for every position, 1 for the last.
    const double total = 2.0 * static_cast<double>(n) - 1.0;
    double perCharacter = 0;
    for (std::size_t c = 0; c < count.size(); ++c) {
        if (count[c] == 0)
            continue;
        ++result.Distinct;
        const double weight = 2.0 * static_cast<double>(count[c]) - (c == last ? 1.0 : 0.0);
        const double p = weight / total;
        perCharacter -= p * std::log2(p);
    }
    if (lenPass > 0)
        result.Bits = perCharacter * lenPass;
    return result;
}
