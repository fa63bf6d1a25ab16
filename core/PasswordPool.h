#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The pool of the passes of one Generate press. Between two of its passes nothing runs that
// could change the settings but the settings dialog of the guard; so the pool the first pass
// builds serves the following ones until a pass meets the guard, and the next builds it anew.
// Lives for one press only: outside it the settings may change at any time.
class PassPool
{
public:
    // The pool of simbols less excluds, built on the first call after construction or Forget.
    const std::u16string& Get(std::u16string_view simbols, std::u16string_view excluds);
    // The settings may have changed: the next Get builds the pool again.
    void Forget() { built_ = false; }

private:
    std::u16string pool_;
    bool built_ = false;
};
