#include "windows/SanitizeCount.h"

#include "tests/support/TextPrinter.h"

#include "windows/NumberText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A count field driven by the dialog's own three-step handler: setting a text cuts it to 3
// characters and, when that changed the text, runs the handler again before returning.
class NestedField
{
public:
    NestedField(std::u16string text, char16_t separator)
        : text_(std::move(text))
        , separator_(separator)
    { }

    // The change notification for the field's current text.
    void Changed()
    {
        if (!text_.empty() && !IsNumeric(text_, separator_))
            Set(text_.substr(0, text_.size() - 1));
        if (!text_.empty()) {
            EXPECT_TRUE(IsNumeric(text_, separator_)) << Utf8(text_);
            Set(CountText(text_, separator_));
        }
        if (text_.empty() || text_ == u"0")
            Set(u"1");
    }

    const std::u16string& Text() const { return text_; }

private:
    void Set(std::u16string text)
    {
        if (text.size() > 3)
            text.resize(3);
        if (text == text_)
            return;
        text_ = std::move(text);
        Changed();
    }

    std::u16string text_;
    char16_t separator_;
};

// Every text a count field can hold over characters that make numbers, break them or
// fit one locale and not the other.
std::vector<std::u16string> AllFieldTexts()
{
    const std::u16string alphabet = u"0159+-.,eEDa ";
    std::vector<std::u16string> texts { u"" };
    std::size_t from = 0;
    for (int length = 1; length <= 3; ++length) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i)
            for (char16_t c : alphabet)
                texts.push_back(texts[i] + c);
        from = to;
    }
    return texts;
}

// A whole number from -99 to 999 other than zero, in its plain form.
bool IsFinalCount(const std::u16string& text)
{
    std::size_t i = text.starts_with(u'-') ? 1 : 0;
    if (i == text.size() || text[i] < u'1' || text[i] > u'9')
        return false;
    for (; i < text.size(); ++i)
        if (text[i] < u'0' || text[i] > u'9')
            return false;
    return text.size() <= 3;
}

class SanitizeCountLocale : public testing::TestWithParam<char16_t>
{ };

TEST_P(SanitizeCountLocale, DirectResultMatchesTheNestedHandler)
{
    const char16_t separator = GetParam();
    for (const std::u16string& text : AllFieldTexts()) {
        NestedField field(text, separator);
        field.Changed();
        const std::u16string direct = SanitizeCount(text, separator);
        EXPECT_EQ(direct, field.Text()) << "'" << Utf8(text) << "'";
        EXPECT_TRUE(IsFinalCount(direct)) << "'" << Utf8(text) << "' -> '" << Utf8(direct) << "'";
        // A right text must come back as it is, or the field would be set again.
        EXPECT_EQ(SanitizeCount(direct, separator), direct) << Utf8(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Separators, SanitizeCountLocale, testing::Values(u'.', u','),
    [](const testing::TestParamInfo<char16_t>& info) {
        return info.param == u'.' ? "Point" : "Comma";
    });

} // namespace
