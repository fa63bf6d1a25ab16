#include "core/PasswordPool.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Draws from a large pool read it at random places: with 4 KiB pages nearly every one also misses
// the address translation caches, and a draw then costs twice what it costs from 2 MiB pages.
// Only advice: the system may decline, and other systems have no such call here.
void AdviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t bytes)
{
#if defined(__linux__)
    constexpr std::uintptr_t kHuge = std::uintptr_t { 2 } << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = (start + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t end = (start + bytes) & ~(kHuge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

// Calls each(block, count, keep) for the blocks of up to 64 characters of simbols, keep holding
// the block's keep bits. Blocks of 64: first the lookups into a mask, then the caller's copy
// without branches. A branch per character mispredicts when excluds is large, and a copy whose
// next slot depends on the lookup just made serialises every character behind the one before.
template <typename Each>
void ForEachBlock(std::u16string_view simbols, const PoolFilter& filter, Each each)
{
    for (std::size_t start = 0; start < simbols.size(); start += 64) {
        const char16_t* block = simbols.data() + start;
        const std::size_t count = std::min<std::size_t>(64, simbols.size() - start);
        std::uint64_t keep = 0;
        for (std::size_t j = 0; j < count; ++j)
            keep |= std::uint64_t { filter.Keeps(block[j]) } << j;
        if (!each(block, count, keep))
            return;
    }
}

std::u16string Filter(std::u16string_view simbols, const PoolFilter& filter)
{
    std::u16string pool(simbols.size(), u'\0');
    char16_t* const out = pool.data();
    std::size_t length = 0;
    ForEachBlock(
        simbols, filter, [&](const char16_t* block, std::size_t count, std::uint64_t keep) {
            for (std::size_t j = 0; j < count; ++j) {
                out[length] = block[j];
                length += (keep >> j) & 1;
            }
            return true;
        });
    pool.resize(length);
    return pool;
}

} // namespace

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
    return Filter(simbols, PoolFilter(excluds));
}

CharacterPool::CharacterPool(std::u16string_view simbols, std::u16string_view excluds)
{
    const PoolFilter filter(excluds);
    if (simbols.size() >= kLarge && BuildNarrow(simbols, filter)) {
        if (Large())
            return;
        // Most of the set was filtered out. A small pool stays UTF-16: from a byte pool each draw
        // would read the palette too.
        wide_.resize(size_);
        for (std::size_t i = 0; i < size_; ++i)
            wide_[i] = palette_[narrow_[i]];
        narrow_.reset();
        return;
    }
    narrow_.reset();
    wide_ = Filter(simbols, filter);
    size_ = wide_.size();
}

bool CharacterPool::BuildNarrow(std::u16string_view simbols, const PoolFilter& filter)
{
    // Not zeroed: a fresh buffer of 100 MB would be written twice, and the pages the pool never
    // reaches are never touched.
    auto* out = static_cast<std::uint8_t*>(std::malloc(simbols.size()));
    if (out == nullptr)
        throw std::bad_alloc();
    narrow_.reset(out);
    AdviseHugePages(out, simbols.size());

    // One more than a character's place in the palette; 0 while it has none.
    std::vector<std::uint16_t> place(65536, 0);
    std::size_t distinct = 0;
    std::size_t length = 0;
    bool fits = true;
    ForEachBlock(
        simbols, filter, [&](const char16_t* block, std::size_t count, std::uint64_t keep) {
            for (std::size_t j = 0; j < count; ++j) {
                const char16_t c = block[j];
                const std::uint64_t kept = (keep >> j) & 1;
                std::uint16_t index = place[c];
                // Taken once per distinct character: the branch is all but always skipped.
                if (index == 0 && kept) {
                    if (distinct == palette_.size())
                        return fits = false;
                    palette_[distinct] = c;
                    index = place[c] = static_cast<std::uint16_t>(++distinct);
                }
                // A dropped character writes a byte the next kept one overwrites.
                out[length] = static_cast<std::uint8_t>(index - 1);
                length += kept;
            }
            return true;
        });
    if (!fits)
        return false;
    size_ = length;
    if (length == 0) {
        narrow_.reset();
        return true;
    }
    // Shrinking a buffer this large remaps its pages: nothing is copied.
    if (auto* shrunk = static_cast<std::uint8_t*>(std::realloc(narrow_.get(), length))) {
        (void)narrow_.release();
        narrow_.reset(shrunk);
    }
    return true;
}

const CharacterPool& PassPool::Get(std::u16string_view simbols, std::u16string_view excluds)
{
    if (!built_) {
        pool_ = CharacterPool(simbols, excluds);
        built_ = true;
    }
    return pool_;
}
