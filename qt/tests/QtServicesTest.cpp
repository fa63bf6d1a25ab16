#include "qt/Fonts.h"
#include "qt/QtClipboard.h"
#include "qt/QtClock.h"
#include "qt/QtLocaleNumbers.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QStandardPaths>
#include <QTime>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(QtClipboardTest, TextGoesOutAsPlainTextMarkedSecret)
{
    QtClipboard clipboard;
    // The double and trailing blanks would reveal any trimming on the way to the clipboard.
    clipboard.SetText(u"ab  Пароль  ");
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("ab  Пароль  "));
    EXPECT_EQ(data->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));

    clipboard.Clear();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    clipboard.SetText(u"");
    // Setting an empty text must also replace the old content.
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    clipboard.Clear();
}

// The clock looks the local time up once per second; what it gives must still be the local time
// of day of the second it is asked in, also just after a second begins: asked without pause for a
// little more than a second, it sees at least one second begin.
TEST(QtClockTest, GivesTheLocalSecondsSinceMidnight)
{
    QtClock clock;
    QElapsedTimer asking;
    asking.start();
    std::int64_t calls = 0;
    std::int64_t wrong = 0;
    std::string first;
    // 1100 ms is longer than a second, so a second boundary is crossed wherever in a second the
    // loop starts.
    while (asking.elapsed() < 1100) {
        // The two readings bracket the call, so the test holds even if the second changes in
        // between. The division drops the milliseconds: 12:00:00.999 gives 43200. With 86399
        // before midnight and 0 after it, both 86399 and 0 are accepted.
        const int before = QTime::currentTime().msecsSinceStartOfDay() / 1000;
        const std::int32_t seconds = clock.TimeOfDay();
        const int after = QTime::currentTime().msecsSinceStartOfDay() / 1000;
        ++calls;
        // Across midnight, after is smaller than before: either bound then holds.
        if ((seconds >= before && seconds <= after)
            || (after < before && (seconds >= before || seconds <= after)))
            continue;
        // Keeps only the first mismatch, as before, answer and after, so the many calls yield a
        // single message.
        if (wrong++ == 0)
            first = std::to_string(before) + " " + std::to_string(seconds) + " "
                + std::to_string(after);
    }
    EXPECT_EQ(wrong, 0) << "of " << calls << " calls; the first: " << first;
}

struct LocaleCase
{
    QLocale::Language language;
    QLocale::Territory territory;
    char16_t separator;
};

class QtLocaleNumbersTest : public testing::TestWithParam<LocaleCase>
{
protected:
    // The default locale belongs to the whole process; without this reset, later tests would
    // inherit the last case's separator.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(QtLocaleNumbersTest, DecimalSeparatorFollowsTheLocale)
{
    QLocale::setDefault(QLocale(GetParam().language, GetParam().territory));
    EXPECT_EQ(QtLocaleNumbers().DecimalSeparator(), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(Locales, QtLocaleNumbersTest,
    testing::Values(LocaleCase { QLocale::English, QLocale::UnitedStates, u'.' },
        LocaleCase { QLocale::Russian, QLocale::Russia, u',' },
        LocaleCase { QLocale::German, QLocale::Germany, u',' },
        LocaleCase { QLocale::C, QLocale::AnyTerritory, u'.' }));

bool WineTahomaInstalled()
{
#ifdef _WIN32
    // Every Windows has Tahoma: Wine its own.
    return true;
#else
    // Looks in each data directory that has a wine/fonts folder, since the first one found need
    // not contain the font.
    for (const QString& dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
             QStringLiteral("wine/fonts"), QStandardPaths::LocateDirectory))
        if (QDir(dir).exists(QStringLiteral("tahoma.ttf")))
            return true;
    return false;
#endif
}

struct FaceCase
{
    const char* face;
    bool bold;
    QStringList acceptable; // the stand-ins, best first
};

class FontsTest : public testing::TestWithParam<FaceCase>
{
protected:
    // Runs before the first test of a suite, so the fonts are registered by the time a face is
    // resolved; the returned count is kept for the test at the end.
    static void SetUpTestSuite() { registered_ = SetUpFonts(); }
    static int registered_;
};
int FontsTest::registered_ = 0;

TEST_P(FontsTest, FaceResolvesToAStandInWithCyrillic)
{
    const FaceCase& f = GetParam();
    QString family = ResolvedFamily(QString::fromLatin1(f.face), 8.25, f.bold);
    QStringList acceptable = f.acceptable;
    // Without Wine's font, Tahoma is no valid answer and "DejaVu Sans" is left for that face. With
    // it, only the first choice will do, so falling back to DejaVu would fail.
    if (!WineTahomaInstalled())
        acceptable.removeAll(QStringLiteral("Tahoma"));
    else
        acceptable = { acceptable.front() };
    EXPECT_TRUE(acceptable.contains(family)) << f.face << " resolved to " << family.toStdString();
    EXPECT_TRUE(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic))
        << family.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faces, FontsTest,
    testing::Values(FaceCase { "Tahoma", false, { "Tahoma", "DejaVu Sans" } },
        FaceCase { "Tahoma", true, { "Tahoma", "DejaVu Sans" } },
        FaceCase { "MS Sans Serif", false, { "Tahoma", "DejaVu Sans" } },
        FaceCase { "Verdana", true, { "DejaVu Sans" } },
        FaceCase { "Courier", true, { "Liberation Mono", "DejaVu Sans Mono" } }),
    [](const testing::TestParamInfo<FaceCase>& info) {
        // Test names may not contain blanks: "MS Sans Serif" becomes "MSSansSerif". The suffix
        // keeps the two Tahoma cases apart as "Tahoma" and "TahomaBold".
        std::string name = info.param.face;
        std::erase(name, ' ');
        return name + (info.param.bold ? "Bold" : "");
    });

TEST_F(FontsTest, RegistersBothTahomaFilesWhenWineFontsArePresent)
{
#ifdef _WIN32
    // Windows' own Tahoma is the system's: nothing to register.
    EXPECT_EQ(registered_, 0);
#else
    EXPECT_EQ(registered_, WineTahomaInstalled() ? 2 : 0);
#endif
}

} // namespace
