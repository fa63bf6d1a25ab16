/*
 * Runs pairs of bytes and text through the code page in both directions, then checks that the
 * whole byte range survives a round trip and that characters outside the code page turn into '?'.
 */
#include "platform/Cp1251.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct CodeCase
{
    const char* name;
    // A string rather than a C pointer, so that a case can hold a zero byte. Such a case must pass
    // its length, or the text would end at the zero.
    std::string bytes;
    std::u16string text;
};

class Cp1251Cases : public testing::TestWithParam<CodeCase>
{ };

TEST_P(Cp1251Cases, DecodeAndEncode)
{
    platform::Cp1251 cp;
    EXPECT_EQ(cp.Decode(GetParam().bytes), GetParam().text);
    EXPECT_EQ(cp.Encode(GetParam().text), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(CodePage, Cp1251Cases,
    testing::Values(CodeCase { "Empty", "", u"" },
        CodeCase { "AsciiAndControls", "a\tZ~\r\n\x7F", u"a\tZ~\r\n\u007F" },
        CodeCase { "Nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3) },
        CodeCase { "CyrillicAlphabetEnds", "\xC0\xDF\xE0\xFF", u"АЯая" },
        CodeCase { "Yo", "\xA8\xB8", u"Ёё" },
        CodeCase {
            "UkrainianAndBelarusian", "\xA5\xB4\xAA\xBA\xB2\xB3\xAF\xBF\xA1\xA2", u"ҐґЄєІіЇїЎў" },
        CodeCase { "SerbianAndMacedonian", "\x80\x90\x8C\x9C\x8D\x9D\xA3\xBC", u"ЂђЊњЌќЈј" },
        CodeCase { "Punctuation", "\x85\x96\x97\xAB\xBB\xB9\x99\x88\xA0", u"…–—«»№™€\u00A0" },
        CodeCase { "UnassignedByteKeepsItsValue", "\x98", u"\u0098" }),
    [](const auto& info) { return info.param.name; });

TEST(Cp1251, EveryByteSurvivesDecodeThenEncode)
{
    platform::Cp1251 cp;
    std::string all;
    // The counter is an int because an 8-bit one could never reach 256 and the loop would not end.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::u16string text = cp.Decode(all);
    // Stops the test on a wrong length, since the checks below assume one character per byte.
    ASSERT_EQ(text.size(), 256u);
    EXPECT_EQ(cp.Encode(text), all);
    // No two bytes share a character.
    EXPECT_EQ(std::set<char16_t>(text.begin(), text.end()).size(), 256u);
}

TEST(Cp1251, UnrepresentableCharactersBecomeQuestionMarks)
{
    platform::Cp1251 cp;
    // Latin-1 letters, CJK, a private-use character, and a surrogate pair (one '?' per code unit).
    EXPECT_EQ(cp.Encode(u"é\u00FF中\uE000\U0001F600x"), "??????x");
}

} // namespace
