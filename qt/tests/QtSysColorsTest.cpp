/*
 * Gives the application palette a distinct colour for each tested role and checks that QtSysColors
 * returns it under the matching system index, then tries indices that have no role.
 */
#include "qt/QtSysColors.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Packs a colour with red in the lowest byte, written out with plain arithmetic. The first role's
// (10, 245, 7) gives 10 + 62720 + 458752 = 521482.
std::int32_t Plain(const QColor& c)
{
    return c.red() + 256 * c.green() + 65536 * c.blue();
}

TEST(QtSysColors, FollowsTheApplicationPalette)
{
    const QPalette saved = QApplication::palette();
    QPalette palette = saved;
    const struct
    {
        QPalette::ColorRole Role;
        std::int32_t Index;
    } roles[] = {
        { QPalette::Button, 15 },
        { QPalette::Highlight, 13 },
        { QPalette::Light, 20 },
        { QPalette::Dark, 16 },
        { QPalette::Shadow, 21 },
        { QPalette::Midlight, 22 },
        { QPalette::Base, 5 },
        { QPalette::Text, 8 },
        { QPalette::ButtonText, 18 },
        { QPalette::Mid, 3 },
        { QPalette::HighlightedText, 14 },
    };
    int n = 0;
    for (const auto& r : roles) {
        ++n;
        // The last n is 11, giving (110, 145, 77), so all components stay within 0 to 255.
        palette.setColor(QPalette::Active, r.Role, QColor(n * 10, 255 - n * 10, n * 7));
    }
    QApplication::setPalette(palette);

    const QtSysColors colors;
    for (const auto& r : roles)
        EXPECT_EQ(colors.GetSysColor(r.Index), Plain(palette.color(QPalette::Active, r.Role)))
            << "index " << r.Index;
    // Indices without a palette role answer the classic scheme; unknown ones 0.
    EXPECT_EQ(colors.GetSysColor(1), 58 + 256 * 110 + 65536 * 165);
    EXPECT_EQ(colors.GetSysColor(25), 181 + 256 * 181 + 65536 * 181);
    EXPECT_EQ(colors.GetSysColor(99), 0);
    EXPECT_EQ(colors.GetSysColor(-1), 0);

    // The palette is shared by the whole application; other tests need the old one.
    QApplication::setPalette(saved);
}

} // namespace
