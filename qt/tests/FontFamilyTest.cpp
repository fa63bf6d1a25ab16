/*
 * Checks which family is taken for a face the design names, first against made-up lists of
 * installed families, then against the fonts of the running machine. The first suite passes its
 * list in and so gives the same results everywhere. The second needs SetUpFonts beforehand, as it
 * compares the family with what the substitutions yield.
 */
#include "qt/Fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

struct ChoiceCase
{
    const char* name;
    const char* face;
    QStringList installed;
    const char* expected;
};

class InstalledFamilyTest : public testing::TestWithParam<ChoiceCase>
{ };

TEST_P(InstalledFamilyTest, PrefersTheFaceThenItsStandInsInOrder)
{
    const ChoiceCase& c = GetParam();
    EXPECT_EQ(
        InstalledFamily(QString::fromLatin1(c.face), c.installed), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Choices, InstalledFamilyTest,
    testing::Values(
        ChoiceCase { "FaceInstalled", "Verdana", { "DejaVu Sans", "Verdana" }, "Verdana" },
        ChoiceCase { "FaceInOtherCase", "tahoma", { "Tahoma" }, "tahoma" },
        ChoiceCase { "FirstStandIn", "MS Sans Serif", { "DejaVu Sans", "Tahoma" }, "Tahoma" },
        ChoiceCase { "SecondStandIn", "MS Sans Serif", { "DejaVu Sans" }, "DejaVu Sans" },
        ChoiceCase { "StandInOfTahoma", "Tahoma", { "DejaVu Sans" }, "DejaVu Sans" },
        ChoiceCase { "MonospacedStandIn", "Courier", { "DejaVu Sans Mono" }, "DejaVu Sans Mono" },
        ChoiceCase { "NothingInstalled", "Courier", {}, "Courier" },
        ChoiceCase { "FaceWithoutStandIns", "Arial", { "DejaVu Sans" }, "Arial" }),
    [](const testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

class DesignFaceTest : public testing::TestWithParam<const char*>
{
protected:
    static void SetUpTestSuite() { SetUpFonts(); }
};

// Asking for the installed family must not change what the user sees: it is the very face the
// substitutions pick for the design's name.
TEST_P(DesignFaceTest, InstalledFamilyLooksLikeTheFace)
{
    const QString face = QString::fromLatin1(GetParam());
    const QStringList installed = QFontDatabase::families();
    const QString family = InstalledFamily(face, installed);
    // Both weights, as a font's weight is part of what is resolved.
    for (bool bold : { false, true }) {
        QFont font(family);
        font.setPointSizeF(8.25);
        font.setBold(bold);
        EXPECT_EQ(QFontInfo(font).family(), ResolvedFamily(face, 8.25, bold)) << GetParam();
    }
    if (installed.contains(face, Qt::CaseInsensitive)) {
        EXPECT_TRUE(QFont::substitutes(face).isEmpty())
            << GetParam() << " is there, yet has substitutes";
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, DesignFaceTest,
    testing::Values("Tahoma", "MS Sans Serif", "Verdana", "Courier"),
    [](const testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        // GoogleTest allows only letters, digits and underscores in a test name, so "MS Sans
        // Serif" becomes "MSSansSerif".
        std::erase(name, ' ');
        return name;
    });

} // namespace
