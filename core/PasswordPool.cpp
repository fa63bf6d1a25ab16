#include "core/PasswordPool.h"

#include <array>
#include <cstdint>

std::u16string BuildPool(std::u16string_view simbols, std::u16string_view excluds)
{
    // One bit per code unit: a lookup per character instead of a search of excluds.
    std::array<std::uint64_t, 65536 / 64> dropped {};
    auto drop = [&](char16_t c) { dropped[c >> 6] |= std::uint64_t(1) << (c & 63); };
    drop(u'\t');
    drop(u'\n');
    drop(u'\r');
    for (char16_t c : excluds)
        drop(c);

    // Without a branch per character: which characters pass is unpredictable when excluds is
    // large, and mispredictions would cost more than the copy.
    std::u16string pool(simbols.size(), u'\0');
    std::size_t length = 0;
    for (char16_t c : simbols) {
        pool[length] = c;
        length += ((dropped[c >> 6] >> (c & 63)) & 1) ^ 1;
    }
    pool.resize(length);
    return pool;
}
