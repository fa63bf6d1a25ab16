#include "xpbutton/Caption.h"

#include "tests/support/TextPrinter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// The parse written out: a marked character after '_', a line break as '|'.
std::u16string Written(std::u16string_view caption)
{
    std::u16string out;
    for (const CaptionChar& c : ParseCaption(caption)) {
        if (c.Marked)
            out += u'_';
        out += c.LineBreak ? u'|' : c.Char;
    }
    return out;
}

TEST(Caption, AmpersandsLineBreaksAndTheAccessKey)
{
    const struct
    {
        std::u16string caption;
        std::u16string shown;
        std::optional<char16_t> key;
    } cases[] = {
        { u"", u"", std::nullopt },
        { u"x", u"x", std::nullopt },
        { u"&", u"", std::nullopt },
        { u"a&", u"a", std::nullopt },
        { u"&Выход", u"_Выход", u'В' },
        { u"Вы&ход", u"Вы_ход", u'х' },
        { u"&a&b", u"_a_b", u'a' },
        { u"&&", u"&", std::nullopt },
        { u"&&&", u"&", std::nullopt },
        { u"a&&b", u"a&b", std::nullopt },
        { u"&&&x", u"&_x", u'x' },
        { u"&&x&y", u"&x_y", u'y' },
        // Past an "&&", only the next '&' may give the key.
        { u"&&a&&b&c", u"&a&b_c", std::nullopt },
        { u"&&&&x", u"&&x", std::nullopt },
        { u"Один\r\nДва", u"Один|Два", std::nullopt },
        { u"a\rb\nc\n\rd", u"a|b|c||d", std::nullopt },
        // A lone '&' before a line break marks the break; CR LF stays one break only when the
        // two stand together.
        { u"&\r\nx", u"_|x", u'\r' },
        { u"&\r&\n", u"_|_|", u'\r' },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.caption), c.shown) << Utf8(c.caption);
        EXPECT_EQ(CaptionAccessKey(c.caption), c.key) << Utf8(c.caption);
    }
}

} // namespace
