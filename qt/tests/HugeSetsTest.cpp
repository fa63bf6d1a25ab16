// The settings dialog's two character-set fields with texts far larger than a user types: what
// goes in comes back unchanged through Load, painting and OK.

#include "core/PassSettings.h"
#include "qt/LongLineEdit.h"
#include "qt/QtLocaleNumbers.h"
#include "qt/QtSysColors.h"
#include "qt/SetupDialog.h"
#include "qt/Text.h"
#include "qt/XpBWidget.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace std::string_literals;

namespace {

std::u16string Repeat(const std::u16string& pattern, std::size_t size)
{
    std::u16string text;
    while (text.size() < size)
        text += pattern;
    return text;
}

// Opens the dialog on the two sets, paints it, runs test on it and presses OK.
void ThroughTheDialog(const std::u16string& simbols, const std::u16string& excluds,
    const std::function<void(SetupDialog&)>& test = {})
{
    PassSettings = PassSettingsRecord {};
    PassSettings.Simbols = simbols;
    PassSettings.Excluds = excluds;
    QtLocaleNumbers numbers;
    QtSysColors colors;
    SetupDialog dialog(numbers, {}, colors);
    dialog.show();
    QApplication::processEvents();
    if (test)
        test(dialog);
    emit dialog.Form().Get<XpBWidget>(QStringLiteral("XpB1"))->Click();
}

// Pairs, a NUL, a line break and Cyrillic; the caret at the end shows the set's last part.
TEST(HugeSetsTest, AHugeExcludedSetRoundTrips)
{
    const std::u16string huge = Repeat(u"абвгд\U0001F600xyz\r\n\0ЖЁ"s, 20'000'000);
    ThroughTheDialog(u"abc", huge, [&](SetupDialog& dialog) {
        auto* field = dialog.Form().Get<LongLineEdit>(QStringLiteral("txtIskl"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->cursorPosition(), static_cast<int>(huge.size()));
        const QImage atEnd = field->grab().toImage();
        QTest::keyClick(field, Qt::Key_Home);
        EXPECT_NE(field->grab().toImage(), atEnd);
    });
    EXPECT_TRUE(PassSettings.Excluds == huge);
}

struct SimbolsCase
{
    const char* name;
    std::u16string simbols;
};

class HugeSimbolsTest : public testing::TestWithParam<SimbolsCase>
{ };

// The multi-line field groups lines into paragraphs of some thousand characters; every line
// break must still come back where it was, whatever the lines' lengths.
TEST_P(HugeSimbolsTest, RoundTripsUnchanged)
{
    const std::u16string& simbols = GetParam().simbols;
    ThroughTheDialog(simbols, u"");
    EXPECT_TRUE(PassSettings.Simbols == simbols);
}

INSTANTIATE_TEST_SUITE_P(Sets, HugeSimbolsTest,
    testing::Values(SimbolsCase { "ManyShortLines", Repeat(u"abcdefgh\r\n", 2'000'000) },
        SimbolsCase { "LongAndEmptyLines",
            Repeat(u"x"s + std::u16string(5000, u'ж') + u"\r\n\r\n\r\n", 1'000'000) },
        SimbolsCase { "EndsWithABreakAndPairs", Repeat(u"\U0001F600a\r\n", 300'000) + u"\r\n" },
        // Breaks of other kinds come back as they were, grouped as CR LF is.
        SimbolsCase { "LoneLineFeedsAndCarriageReturns", Repeat(u"abcdefgh\nij\rk\r\n", 500'000) },
        SimbolsCase { "LoneBreaksBetweenLongLines",
            Repeat(
                std::u16string(20'000, u'q') + u"\r" + std::u16string(17'000, u'w') + u"\n", 100) },
        // Separators of its own stay what they are, beside the breaks.
        SimbolsCase { "OwnLineSeparators", Repeat(u"ab\u2028c\r\n", 100'000) },
        // Lines far longer than a paragraph may be, pairs and no-break spaces across the cuts.
        SimbolsCase { "OneLongLine", Repeat(u"\U0001F600ab\u00A0", 1'000'001) },
        SimbolsCase { "LongLinesBetweenBreaks",
            Repeat(
                std::u16string(40'000, u'q') + u"\r\n\r\n" + std::u16string(16'384, u'w') + u"\n",
                2'000'000) }),
    [](const testing::TestParamInfo<SimbolsCase>& info) { return std::string(info.param.name); });

// Enter in the field is a line break, CR LF to the logic, also between grouped lines.
TEST(HugeSetsTest, EnterAmongGroupedLinesIsALineBreak)
{
    const std::u16string simbols = Repeat(u"abcdefgh\r\n", 100'000);
    ThroughTheDialog(simbols, u"", [](SetupDialog& dialog) {
        auto* sim = dialog.Form().Get<QPlainTextEdit>(QStringLiteral("txtSim"));
        sim->setFocus();
        QTextCursor cursor = sim->textCursor();
        cursor.setPosition(4);
        sim->setTextCursor(cursor);
        QTest::keyClick(sim, Qt::Key_Return);
        cursor.movePosition(QTextCursor::Start);
        cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
        sim->setTextCursor(cursor);
        QTest::keyClick(sim, Qt::Key_Backspace);
    });
    // The Return split the first line; the Backspace at the start of the third line joined it
    // to the second.
    EXPECT_TRUE(
        PassSettings.Simbols == u"abcd\r\nefgh" + simbols.substr(10, 8) + simbols.substr(18))
        << ToQString(PassSettings.Simbols.substr(0, 40)).toStdString();
}

// A line longer than a paragraph goes on in the next one: Enter there is one line break, and
// Backspace over the seam joins nothing the user can see as a character.
TEST(HugeSetsTest, EnterInsideALongLineIsOneLineBreak)
{
    const std::u16string simbols(100'000, u'z');
    ThroughTheDialog(simbols, u"", [](SetupDialog& dialog) {
        auto* sim = dialog.Form().Get<QPlainTextEdit>(QStringLiteral("txtSim"));
        sim->setFocus();
        QTextCursor cursor = sim->textCursor();
        cursor.setPosition(50'000);
        sim->setTextCursor(cursor);
        QTest::keyClick(sim, Qt::Key_Return);
        QTest::keyClicks(sim, QStringLiteral("ab"));
    });
    EXPECT_TRUE(PassSettings.Simbols
        == std::u16string(50'000 - 50'000 / 16'385, u'z') + u"\r\nab"
            + std::u16string(50'000 + 50'000 / 16'385, u'z'))
        << PassSettings.Simbols.size();
}

} // namespace
