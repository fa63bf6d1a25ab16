// Without Wine's fonts (run with XDG_DATA_DIRS pointing nowhere, so Tahoma's files are not
// found): the stand-in for Tahoma is chosen by measuring, and every caption and label of both
// windows fits its box in it.

#include "qt/Fonts.h"
#include "qt/FontsStandIn.h"
#include "qt/FormBuilder.h"
#include "qt/QtSysColors.h"
#include "qt/XpBWidget.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

class StandIn : public testing::Test
{
protected:
    static void SetUpTestSuite() { SetUpFonts(); }
};

TEST_F(StandIn, TahomaIsMissingAndItsStandInFitsEveryText)
{
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive))
        << "run without Wine's fonts";
    const QString standIn = TahomaStandIn(installed);
    ASSERT_FALSE(standIn.isEmpty());
    const QString resolved = QFontInfo(QFont(standIn)).family();
    EXPECT_EQ(ResolvedFamily(QStringLiteral("Tahoma"), 8.25, true), resolved);
    EXPECT_EQ(ResolvedFamily(QStringLiteral("MS Sans Serif"), 8.25, false), resolved);
    EXPECT_EQ(QFontInfo(QFont(InstalledFamily(QStringLiteral("Tahoma"), installed))).family(),
        QFontInfo(QFont(standIn)).family());

    std::vector<DesignText> texts = StandInTexts(frmMainDesign());
    const std::vector<DesignText> setup = StandInTexts(frmSetupDesign());
    texts.insert(texts.end(), setup.begin(), setup.end());
    // Six buttons and the dialog's OK, two labels, three frame captions (and lbInfo's "info").
    EXPECT_GE(texts.size(), 12u);
    EXPECT_LE(Overflow(standIn, texts), 0.0) << standIn.toStdString();
    // The stand-in of old runs past its boxes (the longer label by some 19 pixels).
    if (installed.contains(QStringLiteral("DejaVu Sans"))) {
        EXPECT_GT(Overflow(QStringLiteral("DejaVu Sans"), texts), 10.0);
    }
}

// The windows as built: each label within its box, each button's caption and picture within
// its content and apart from each other.
TEST_F(StandIn, BuiltWindowsKeepEveryTextInItsBox)
{
    QtSysColors colors;
    QWidget main;
    const BuiltForm mainForm = FormBuilder(colors).Build(frmMainDesign(), main, {});
    QDialog dialog;
    const BuiltForm setupForm = FormBuilder(colors).Build(frmSetupDesign(), dialog, {});
    for (const auto& [design, form] : { std::pair { &frmMainDesign(), &mainForm },
             std::pair { &frmSetupDesign(), &setupForm } }) {
        for (const ControlDesign& c : design->Controls) {
            QWidget* w = form->Control(QString::fromStdU16String(c.Name));
            ASSERT_NE(w, nullptr);
            const std::string name(c.Name.begin(), c.Name.end());
            if (c.Kind == ControlKind::Label && c.Caption != u"info") {
                EXPECT_LE(w->width(), FormBuilder::TwipsToPixels(c.Rect.Width, 96)) << name;
            }
            if (auto* button = qobject_cast<XpBWidget*>(w)) {
                const XpBFields& f = button->Button().Fields();
                const auto inside = [&](const platform::Rect& r) {
                    return r.Left >= f.ContentRect.Left && r.Right <= f.ContentRect.Right
                        && r.Top >= f.ContentRect.Top && r.Bottom <= f.ContentRect.Bottom;
                };
                EXPECT_TRUE(inside(f.CaptionRect)) << name << " caption";
                if (f.Picture) {
                    EXPECT_TRUE(inside(f.PictureRect)) << name << " picture";
                    const bool apart = f.PictureRect.Right <= f.CaptionRect.Left
                        || f.CaptionRect.Right <= f.PictureRect.Left
                        || f.PictureRect.Bottom <= f.CaptionRect.Top
                        || f.CaptionRect.Bottom <= f.PictureRect.Top;
                    EXPECT_TRUE(apart) << name;
                }
            }
        }
    }
}

// Candidates not installed are passed over; when none fits, the least overflow wins.
TEST(FittingFamily, FirstThatFitsElseLeastOverflow)
{
    const QStringList installed = QFontDatabase::families();
    ASSERT_TRUE(installed.contains(QStringLiteral("DejaVu Sans")));
    ASSERT_TRUE(installed.contains(QStringLiteral("Liberation Sans")));
    const std::vector<DesignText> roomy { { QStringLiteral("Копировать"), 8.25, true, 200 } };
    const std::vector<DesignText> tight { { QStringLiteral("Копировать"), 8.25, true, 10 } };
    const QStringList candidates { QStringLiteral("No Such Face"), QStringLiteral("DejaVu Sans"),
        QStringLiteral("Liberation Sans") };
    EXPECT_EQ(FittingFamily(candidates, installed, roomy), QStringLiteral("DejaVu Sans"));
    // Liberation Sans is the narrower of the two.
    EXPECT_EQ(FittingFamily(candidates, installed, tight), QStringLiteral("Liberation Sans"));
    EXPECT_TRUE(FittingFamily({ QStringLiteral("No Such Face") }, installed, roomy).isEmpty());
}

} // namespace
