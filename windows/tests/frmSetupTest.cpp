/*
 * Checks the setup dialog's logic without a window. A fake view plays the text boxes and calls the
 * form's change handlers back at once, so a correction the form writes re-enters the handler that
 * made it. The fixture ties together the view, the form, the global PassSettings record and a log
 * of callbacks. A parameterised test covers the correction of typed counts, and the other tests
 * follow loading, confirming with OK and leaving without it. PassSettings outlives each test, so
 * the fixture resets it every time.
 */
#include "windows/frmSetup.h"

#include "tests/support/FakePlatform.h"
#include "tests/support/TextPrinter.h"

#include "core/PassSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Fields as the dialog's text boxes behave: the count fields keep 3 characters, and a change
// notifies at once, also from inside the handler of that same notification.
class FakeSetupView final : public SetupView
{
public:
    // Every field needs an entry here because Text reads with at, which throws for a missing key.
    std::map<SetupField, std::u16string> texts { { SetupField::txtLenPass, u"0" },
        { SetupField::txtNPass, u"1" }, { SetupField::txtSim, u"" }, { SetupField::txtIskl, u"" } };
    // Type does not record here, so the list holds only what the form wrote.
    std::vector<std::pair<SetupField, std::u16string>> sets; // every SetText call, as made
    std::vector<std::string>* log = nullptr;
    // Empty until the fixture's constructor body assigns it, hence the test before each call.
    std::function<void(SetupField)> changed;

    std::u16string Text(SetupField field) const override { return texts.at(field); }

    void SetText(SetupField field, const std::u16string& text) override
    {
        sets.emplace_back(field, text);
        Change(field, text);
    }

    void Close() override
    {
        if (log)
            log->push_back("close");
    }

    // The user typing or pasting: the field's text after the change is text.
    void Type(SetupField field, const std::u16string& text)
    {
        // Typing bypasses Change: the text is not cut to 3 characters, and the handler runs even
        // when the text is the same as before.
        texts[field] = text;
        if (changed)
            changed(field);
    }

private:
    void Change(SetupField field, std::u16string text)
    {
        // The cut comes before the comparison, so writing "1000" over "100" counts as no change
        // and notifies nobody.
        if ((field == SetupField::txtLenPass || field == SetupField::txtNPass) && text.size() > 3)
            text.resize(3);
        // This ends the recursion when a handler writes back the text the field already holds.
        if (texts[field] == text)
            return;
        // Stored before notifying, because the handler reads the field and may set it again from
        // inside the call.
        texts[field] = std::move(text);
        if (changed)
            changed(field);
    }
};

// Wires a form to the fake view and collects its output: info texts go to infos_, and the order of
// info and close goes to log_.
class SetupFixture : public testing::Test
{
protected:
    explicit SetupFixture(char16_t separator = u'.')
        : locale_(separator)
        , form_(view_, locale_, [this](const std::u16string& text) {
            log_.push_back("info");
            infos_.push_back(text);
        })
    {
        // The tests rely on the record's defaults, 6 for LenPass and 1 for NPass, wherever they
        // set neither.
        PassSettings = PassSettingsRecord {};
        view_.log = &log_;
        // Only the two count fields have a change handler to call; changes to the other two pass
        // silently.
        view_.changed = [this](SetupField field) {
            if (field == SetupField::txtLenPass)
                form_.txtLenPass_Change();
            else if (field == SetupField::txtNPass)
                form_.txtNPass_Change();
        };
    }

    FixedLocale locale_;
    FakeSetupView view_;
    std::vector<std::string> log_;
    std::vector<std::u16string> infos_;
    // Declared last because it is built from view_ and locale_, which must exist first and outlive
    // it.
    frmSetup form_;
};

// One typed text under a decimal separator, with the text the field must hold afterwards. When
// typed equals left, the form must not write at all.
struct FieldCase
{
    char16_t separator;
    std::u16string typed;
    std::u16string left;
};

// Spells punctuation out, since test names cannot contain it: "1.9" under a point locale for
// txtLenPass becomes txtLenPass_point_1point9_ and the index. The index keeps names distinct even
// if two texts spell alike.
std::string CaseName(const testing::TestParamInfo<std::tuple<FieldCase, SetupField>>& info)
{
    const auto& [c, field] = info.param;
    std::string name = field == SetupField::txtLenPass ? "txtLenPass_" : "txtNPass_";
    name += c.separator == u'.' ? "point_" : "comma_";
    for (char16_t ch : c.typed) {
        if ((ch >= u'0' && ch <= u'9') || (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z'))
            name += static_cast<char>(ch);
        else
            name += ch == u'+' ? "plus"
                : ch == u'-'   ? "minus"
                : ch == u'.'   ? "point"
                : ch == u','   ? "comma"
                               : "blank";
    }
    return name + "_" + std::to_string(info.index);
}

class FieldCorrection : public SetupFixture,
                        public testing::WithParamInterface<std::tuple<FieldCase, SetupField>>
{
protected:
    // The separator has to reach the base constructor, because locale_ is built there before the
    // form that uses it.
    FieldCorrection()
        : SetupFixture(std::get<0>(GetParam()).separator)
    { }
};

TEST_P(FieldCorrection, LeavesTheCorrectedTextSetOnceOrNotAtAll)
{
    const auto& [c, field] = GetParam();
    const SetupField other
        = field == SetupField::txtLenPass ? SetupField::txtNPass : SetupField::txtLenPass;
    const std::u16string otherText = view_.texts[other];

    view_.Type(field, c.typed);

    EXPECT_EQ(view_.texts[field], c.left);
    // The count includes writes made from the re-entered handler, so a correction that triggers a
    // second one fails. Only the field is compared, not the written text, because the box may cut
    // it: "1e3" ends as "100", the first three characters of 1000.
    if (c.typed == c.left) {
        EXPECT_TRUE(view_.sets.empty());
    } else {
        ASSERT_EQ(view_.sets.size(), 1u);
        EXPECT_EQ(view_.sets[0].first, field);
    }
    EXPECT_EQ(view_.texts[other], otherText);
    EXPECT_EQ(PassSettings.LenPass, 6);
    EXPECT_EQ(PassSettings.NPass, 1);
}

// Each text runs against both count fields. Empty, zero or digitless input ends as 1, a negative
// number stays, and anything after a leading number is dropped, so "12a" gives 12 but "a12" gives
// 1. Exponents count up to a limit: "9e6" leaves "900", while "1e7" leaves only its leading 1.
INSTANTIATE_TEST_SUITE_P(Texts, FieldCorrection,
    testing::Combine(testing::Values(FieldCase { u'.', u"", u"1" }, FieldCase { u'.', u"0", u"1" },
                         FieldCase { u'.', u"00", u"1" }, FieldCase { u'.', u"000", u"1" },
                         FieldCase { u'.', u"7", u"7" }, FieldCase { u'.', u"007", u"7" },
                         FieldCase { u'.', u"+7", u"7" }, FieldCase { u'.', u" 7", u"7" },
                         FieldCase { u'.', u"7 ", u"7" }, FieldCase { u'.', u"-5", u"-5" },
                         FieldCase { u'.', u"-05", u"-5" }, FieldCase { u'.', u"-", u"1" },
                         FieldCase { u'.', u"12a", u"12" }, FieldCase { u'.', u"1a2", u"1" },
                         FieldCase { u'.', u"a12", u"1" }, FieldCase { u'.', u"1.9", u"1" },
                         FieldCase { u'.', u"1e2", u"100" }, FieldCase { u'.', u"1e3", u"100" },
                         FieldCase { u'.', u"9e6", u"900" }, FieldCase { u'.', u"1e7", u"1" },
                         FieldCase { u'.', u"1E+", u"1" }, FieldCase { u'.', u"1E", u"1" },
                         FieldCase { u'.', u"9e9", u"9" }, FieldCase { u'.', u"1,9", u"1" },
                         FieldCase { u'.', u"-.5", u"1" }, FieldCase { u'.', u"-0", u"1" },
                         FieldCase { u'.', u"1D2", u"1" }, FieldCase { u'.', u"5.", u"5" },
                         FieldCase { u',', u"", u"1" }, FieldCase { u',', u"0", u"1" },
                         FieldCase { u',', u"000", u"1" }, FieldCase { u',', u"7", u"7" },
                         FieldCase { u',', u"007", u"7" }, FieldCase { u',', u"-05", u"-5" },
                         FieldCase { u',', u"12a", u"12" }, FieldCase { u',', u"a12", u"1" },
                         FieldCase { u',', u"1,9", u"1" }, FieldCase { u',', u"1.9", u"1" },
                         FieldCase { u',', u"-,5", u"1" }, FieldCase { u',', u"5,", u"5" },
                         FieldCase { u',', u"1e3", u"100" }, FieldCase { u',', u"9e6", u"900" },
                         FieldCase { u',', u"1e7", u"1" }, FieldCase { u',', u"9e9", u"9" }),
        testing::Values(SetupField::txtLenPass, SetupField::txtNPass)),
    CaseName);

// Comparing the whole list checks the order and also that the handlers, which run while the form
// loads, add no correction of their own.
TEST_F(SetupFixture, LoadShowsTheSettingsInOrder)
{
    PassSettings.Simbols = u"ab\r\ncd";
    PassSettings.Excluds = u"b";

    form_.Form_Load();

    const std::vector<std::pair<SetupField, std::u16string>> expected {
        { SetupField::txtLenPass, u"6" },
        { SetupField::txtNPass, u"1" },
        { SetupField::txtSim, u"ab\r\ncd" },
        { SetupField::txtIskl, u"b" },
    };
    EXPECT_EQ(view_.sets, expected);
    EXPECT_TRUE(infos_.empty());
}

// Both values fill the field without being cut, and the change handlers triggered by loading must
// leave them alone.
TEST_F(SetupFixture, LoadShowsStoredNegativeAndThreeDigitCounts)
{
    PassSettings.LenPass = -5;
    PassSettings.NPass = 999;

    form_.Form_Load();

    EXPECT_EQ(view_.texts[SetupField::txtLenPass], u"-5");
    EXPECT_EQ(view_.texts[SetupField::txtNPass], u"999");
}

// The texts typed here differ from the loaded ones in all four fields, so a setting that OK failed
// to store would show. The trailing line break in Simbols must survive too.
TEST_F(SetupFixture, OkStoresAllFourThenSetsTheInfoLineThenCloses)
{
    form_.Form_Load();
    view_.Type(SetupField::txtLenPass, u"-5");
    view_.Type(SetupField::txtNPass, u"999");
    view_.Type(SetupField::txtSim, u"xyz\r\n");
    view_.Type(SetupField::txtIskl, u"y");

    form_.XpB1_Click();

    EXPECT_EQ(PassSettings.LenPass, -5);
    EXPECT_EQ(PassSettings.NPass, 999);
    EXPECT_EQ(PassSettings.Simbols, u"xyz\r\n");
    EXPECT_EQ(PassSettings.Excluds, u"y");
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_TRUE(infos_[0] == u"Генерировать паролей: 999   Длина пароля: -5");
    // The info callback and Close append to the same log, which makes their order visible.
    EXPECT_EQ(log_, (std::vector<std::string> { "info", "close" }));
}

// The info line must not depend on an edit having been made, and storing the loaded texts again
// must not alter them.
TEST_F(SetupFixture, OkWithNothingChangedStillSetsTheInfoLine)
{
    PassSettings.Simbols = u"abc";
    form_.Form_Load();

    form_.XpB1_Click();

    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_TRUE(infos_[0] == u"Генерировать паролей: 1   Длина пароля: 6");
    EXPECT_EQ(PassSettings.Simbols, u"abc");
    EXPECT_EQ(PassSettings.LenPass, 6);
    EXPECT_EQ(PassSettings.NPass, 1);
}

// The change handlers run for 12 and -3, yet the record must keep its values until XpB1_Click. The
// empty log also shows that typing neither closes the dialog nor sets the info line.
TEST_F(SetupFixture, NothingIsStoredWithoutOk)
{
    PassSettings.Simbols = u"abc";
    PassSettings.Excluds = u"c";
    form_.Form_Load();
    view_.Type(SetupField::txtLenPass, u"12");
    view_.Type(SetupField::txtNPass, u"-3");
    view_.Type(SetupField::txtSim, u"");
    view_.Type(SetupField::txtIskl, u"abc");

    EXPECT_EQ(PassSettings.LenPass, 6);
    EXPECT_EQ(PassSettings.NPass, 1);
    EXPECT_EQ(PassSettings.Simbols, u"abc");
    EXPECT_EQ(PassSettings.Excluds, u"c");
    EXPECT_TRUE(infos_.empty());
    EXPECT_TRUE(log_.empty());
}

} // namespace
