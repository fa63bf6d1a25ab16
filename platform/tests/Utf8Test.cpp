#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case
{
    const char* name;
    std::u16string text;
    std::string bytes;
};

// Each length of sequence at its edges, the whole Windows-1251 range's kinds (Cyrillic, U+0098,
// the euro sign), and the surrogates a set file can never hold but a text may.
const Case kCases[] = {
    { "empty", u"", "" },
    { "ascii", u"a1~", "a1~" },
    { "two_byte_edges", u"\u0080\u07FF", "\xC2\x80\xDF\xBF" },
    { "cyrillic", u"Жё", "\xD0\x96\xD1\x91" },
    { "unassigned_cp1251_byte", u"\u0098", "\xC2\x98" },
    { "three_byte_edges", u"\u0800\u20AC\uFFFF", "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF" },
    { "surrogate_pair", u"\U0001F511", "\xF0\x9F\x94\x91" },
    { "lone_high_then_ascii", std::u16string { 0xD83D, u'a' },
        "\xEF\xBF\xBD"
        "a" },
    { "lone_low", std::u16string { 0xDD11 }, "\xEF\xBF\xBD" },
    { "high_at_end", std::u16string { u'a', 0xD83D }, "a\xEF\xBF\xBD" },
};

class Utf8Test : public testing::TestWithParam<Case>
{ };

TEST_P(Utf8Test, Encodes)
{
    EXPECT_EQ(platform::Utf8(GetParam().text), GetParam().bytes);
}

TEST(Utf8AppendTest, KeepsWhatIsThere)
{
    std::string out = "x";
    platform::AppendUtf8(u"Я", out);
    EXPECT_EQ(out, "x\xD0\xAF");
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Test, testing::ValuesIn(kCases),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
