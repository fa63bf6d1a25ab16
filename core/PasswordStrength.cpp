#include "core/PasswordStrength.h"

#include "core/PasswordPool.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

PasswordStrength MeasureStrength(std::u16string_view simbols, std::u16string_view excluds, std::int32_t lenPass)
{
    const std::u16string pool = BuildPool(simbols, excluds);
    PasswordStrength result;
    if (pool.empty())
        return result;
    result.Possible = true;

    // Weights in units of 1 / (2n - 1): 2 for every position, 1 for the last. Indexed up to the
    // highest code unit only: a few hundred entries for the usual sets, where all 65536 would be
    // half a megabyte to clear and scan at every start.
    const char16_t highest = *std::max_element(pool.begin(), pool.end());
    std::vector<std::uint64_t> weight(static_cast<std::size_t>(highest) + 1, 0);
    for (char16_t c : pool)
        weight[c] += 2;
    weight[pool.back()] -= 1;

    const double total = 2.0 * static_cast<double>(pool.size()) - 1.0;
    double perCharacter = 0;
    for (std::uint64_t w : weight) {
        if (w == 0)
            continue;
        ++result.Distinct;
        const double p = static_cast<double>(w) / total;
        perCharacter -= p * std::log2(p);
    }
    if (lenPass > 0)
        result.Bits = perCharacter * lenPass;
    return result;
}
