#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

// Which characters may stand in a password: none of excluds, and not TAB, LF or CR. One bit per
// code unit, so that a lookup replaces a search of excluds.
class PoolFilter
{
public:
    explicit PoolFilter(std::u16string_view excluds);
    bool Keeps(char16_t c) const { return ((dropped_[c >> 6] >> (c & 63)) & 1) == 0; }

private:
    std::array<std::uint64_t, 65536 / 64> dropped_ {};
};

// The characters a password is drawn from: those of simbols, in their order and with their
// repetitions, less every character of excluds and TAB, LF and CR. Linear in the lengths of both
// texts.
std::u16string BuildPool(std::u16string_view simbols, std::u16string_view excluds);

// The pool of BuildPool in the form draws from it are cheapest in. A large pool of at most 256
// distinct characters (any set the files or the dialog can hold) keeps one byte per character,
// an index into a palette: half the memory of UTF-16, and a draw from it reads a byte. Any other
// pool is UTF-16.
class CharacterPool
{
public:
    // From this many characters on, draws from a pool are memory-bound: each reads a place no
    // cache holds.
    static constexpr std::size_t kLarge = std::size_t { 1 } << 16;

    CharacterPool() = default;
    CharacterPool(std::u16string_view simbols, std::u16string_view excluds);

    std::size_t Size() const { return size_; }
    bool Large() const { return size_ >= kLarge; }
    // Exactly one of the two is set for a pool that is not empty.
    const char16_t* Wide() const { return wide_.empty() ? nullptr : wide_.data(); }
    const std::uint8_t* Narrow() const { return narrow_.get(); }
    // What each byte of Narrow() stands for.
    const std::array<char16_t, 256>& Palette() const { return palette_; }
    char16_t At(std::size_t i) const { return narrow_ ? palette_[narrow_[i]] : wide_[i]; }

private:
    // False when the pool has more than 256 distinct characters.
    bool BuildNarrow(std::u16string_view simbols, const PoolFilter& filter);

    struct Free
    {
        void operator()(std::uint8_t* p) const { std::free(p); }
    };

    std::u16string wide_;
    std::unique_ptr<std::uint8_t[], Free> narrow_;
    std::array<char16_t, 256> palette_ {};
    std::size_t size_ = 0;
};

// The pool of the current sets, kept between Generate presses: it is a function of the two sets
// alone, and a 100 MB set would otherwise be filtered again at every press. Whoever changes a
// set calls Forget: the window at its Load, and whenever the settings dialog has been open (its
// OK stores both sets), the generator's empty-set guard included.
class PassPool
{
public:
    // The pool of simbols less excluds, built on the first call after construction or Forget.
    const CharacterPool& Get(std::u16string_view simbols, std::u16string_view excluds);
    // The sets may have changed: frees the pool, and the next Get builds it again.
    void Forget()
    {
        // Swapped out, not assigned: an assigned empty string would keep the old one's buffer.
        CharacterPool freed;
        std::swap(pool_, freed);
        built_ = false;
    }

private:
    CharacterPool pool_;
    bool built_ = false;
};
