#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The exact entropy of one password under the real draw: pool positions 1 to n - 1 each weigh
// 2 / (2n - 1), the last one 1 / (2n - 1), and repeated characters add their weights.
struct PasswordStrength
{
    double Bits = 0; // LenPass x (-sum p log2 p); 0 for LenPass <= 0
    std::size_t Distinct = 0; // different characters in the pool
    bool Possible = false; // false when the pool is empty
};

PasswordStrength MeasureStrength(
    std::u16string_view simbols, std::u16string_view excluds, std::int32_t lenPass);
