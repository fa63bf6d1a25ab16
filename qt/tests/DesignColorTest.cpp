/*
 * Runs a table of raw 32-bit colour values through DesignColor with the classic system colours and
 * compares each result with the expected QColor.
 */
#include "qt/DesignColor.h"
#include "platform/ClassicSysColors.h"
#include "platform/ColorValue.h"

#include <gtest/gtest.h>

namespace {

// The design's colours decode as the button's do: every bit but 31 is the index.
TEST(DesignColor, DecodesLikeTheButton)
{
    // Plain values hold red in the lowest byte. The last case would give the button face's colour
    // if just the low byte, 0x0F, were the index.
    const struct
    {
        const char* Name;
        std::uint32_t Value;
        QColor Expected;
    } cases[] = {
        { "Plain", 0x00C0FFFFu, QColor(255, 255, 192) },
        { "HighBitsOfAPlainColourIgnored", 0x7F030201u, QColor(1, 2, 3) },
        { "ButtonFace", 0x8000000Fu, QColor(212, 208, 200) },
        { "IndexPastTheTableIsBlack", 0x8000010Fu, QColor(0, 0, 0) },
    };
    const platform::ClassicSysColors& classic = platform::ClassicSysColors::Instance();
    for (const auto& c : cases)
        EXPECT_EQ(DesignColor(static_cast<std::int32_t>(c.Value), classic), c.Expected) << c.Name;
}

} // namespace
