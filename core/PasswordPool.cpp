#include "core/PasswordPool.h"

#include <algorithm>
#include <array>
#include <cstdint>

PoolFilter::PoolFilter(std::u16string_view excluds)
{
    auto drop = [&](char16_t c) { dropped_[c >> 6] |= std::uint64_t(1) << (c & 63); };
    drop(u'\t');
    drop(u'\n');
    drop(u'\r');
    for (char16_t c : excluds)
        drop(c);
}

std::u16string BuildPool(std::u16string_view simbols, std::u16string_view excluds)
{
    const PoolFilter filter(excluds);

    // Blocks of 64: first the lookups into a mask, then a copy without branches. A branch per
    // character mispredicts when excluds is large, and a copy whose next slot depends on the
    // lookup just made serialises every character behind the one before.
    std::u16string pool(simbols.size(), u'\0');
    char16_t* const out = pool.data();
    std::size_t length = 0;
    for (std::size_t start = 0; start < simbols.size(); start += 64) {
        const char16_t* block = simbols.data() + start;
        const std::size_t count = std::min<std::size_t>(64, simbols.size() - start);
        std::uint64_t keep = 0;
        for (std::size_t j = 0; j < count; ++j)
            keep |= std::uint64_t { filter.Keeps(block[j]) } << j;
        for (std::size_t j = 0; j < count; ++j) {
            out[length] = block[j];
            length += (keep >> j) & 1;
        }
    }
    pool.resize(length);
    return pool;
}

const std::u16string& PassPool::Get(std::u16string_view simbols, std::u16string_view excluds)
{
    if (!built_) {
        pool_ = BuildPool(simbols, excluds);
        built_ = true;
    }
    return pool_;
}
