/*
 * Checks how one 32-bit value holds either a plain colour or, with its top bit set, a system
 * colour index, and what each form resolves to.
 */
#include "platform/ColorValue.h"
#include "platform/ClassicSysColors.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

TEST(ColorValue, EncodesAndDecodesTheSystemColourBit)
{
    const struct
    {
        std::uint32_t Value;
        bool System;
        std::int32_t Index;
    } cases[] = {
        { 0x8000000Fu, true, SysIndex::BtnFace },
        { 0x80000000u, true, 0 },
        { 0x8000010Fu, true, 0x10F },
        { 0xFFFFFFFFu, true, 0x7FFFFFFF },
        { 0x0000000Fu, false, 0 },
        { 0x7F0000FFu, false, 0 },
    };
    for (const auto& c : cases) {
        // The table is unsigned because 0x8000000F is too large for a positive int32; the cast
        // keeps the bits.
        const auto value = static_cast<std::int32_t>(c.Value);
        EXPECT_EQ(IsSysColor(value), c.System) << std::hex << c.Value;
        if (c.System) {
            EXPECT_EQ(SysColorIndex(value), c.Index) << std::hex << c.Value;
            EXPECT_EQ(SysColor(c.Index), value) << std::hex << c.Value;
        }
    }
}

TEST(ColorValue, IndexPastTheTableIsNotButtonFace)
{
    const SysColors& classic = ClassicSysColors::Instance();
    EXPECT_EQ(ResolveColor(SysColor(SysIndex::BtnFace), classic), Rgb(212, 208, 200));
    // Masking with one byte would answer button face here.
    EXPECT_EQ(ResolveColor(static_cast<std::int32_t>(0x8000010Fu), classic), 0);
    // Without the top bit the value comes back unchanged, bits 24-30 included.
    EXPECT_EQ(ResolveColor(0x7F010203, classic), 0x7F010203);
}

TEST(ColorValue, ChannelsOfAPlainColour)
{
    constexpr std::int32_t c = Rgb(10, 250, 128);
    // Red is the lowest byte: 10 is 0x0A, 250 is 0xFA and 128 is 0x80.
    static_assert(c == 0x0080FA0A);
    EXPECT_EQ(Red(c), 10);
    EXPECT_EQ(Green(c), 250);
    EXPECT_EQ(Blue(c), 128);
    EXPECT_EQ(Blue(0x7F80FA0A), 0x80);
}

} // namespace
