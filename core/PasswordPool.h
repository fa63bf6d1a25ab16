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
