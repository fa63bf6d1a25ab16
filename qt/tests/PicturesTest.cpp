/*
 * Loads the button pictures and window icons by name and checks their size, transparency and
 * number of colours. Both kinds are reduced to a flat run of 32-bit pixels with alpha in the top
 * byte, so that Inspect can judge them alike. Other names must give a null picture or icon.
 */
#include "qt/Pictures.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

struct Coverage
{
    bool transparent = false;
    bool opaque = false;
    bool partial = false;
    // Counts distinct colours among the fully opaque pixels only, so the colour values kept under
    // transparent pixels do not add to it.
    std::size_t colours = 0;
};

// What the image's pixels are made of: a crisp icon has only fully transparent and fully
// opaque pixels, and its colour count is that of its kind.
Coverage Inspect(std::span<const std::uint32_t> pixels)
{
    Coverage c;
    std::set<std::uint32_t> colours;
    for (const std::uint32_t p : pixels) {
        const std::uint32_t alpha = p >> 24;
        c.transparent |= alpha == 0;
        c.opaque |= alpha == 0xFF;
        c.partial |= alpha != 0 && alpha != 0xFF;
        if (alpha == 0xFF)
            colours.insert(p);
    }
    c.colours = colours.size();
    return c;
}

// Converts first, because an icon's image may come in another format, while Inspect needs
// unmultiplied colours with alpha in the top byte.
std::vector<std::uint32_t> PixelsOf(const QImage& image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            out.push_back(argb.pixel(x, y));
    return out;
}

struct PictureCase
{
    const char* name;
    int size;
    // An upper bound, not an exact count. 1u << 24 is the number of all 24-bit colours, so it sets
    // no real limit.
    std::size_t maxColours;
};

class ButtonPicture : public testing::TestWithParam<PictureCase>
{ };

TEST_P(ButtonPicture, IsACrispIconOfItsSize)
{
    const PictureCase& c = GetParam();
    const platform::PicturePtr picture = LoadPicture(QString::fromLatin1(c.name));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Type, platform::Picture::Icon);
    EXPECT_EQ(picture->Width, c.size);
    EXPECT_EQ(picture->Height, c.size);
    // A wrong pixel count ends the test before the pixels are judged.
    ASSERT_EQ(picture->Pixels.size(), static_cast<std::size_t>(c.size * c.size));
    const Coverage coverage = Inspect(picture->Pixels);
    EXPECT_TRUE(coverage.transparent);
    EXPECT_TRUE(coverage.opaque);
    EXPECT_FALSE(coverage.partial);
    EXPECT_LE(coverage.colours, c.maxColours);
}

TEST_P(ButtonPicture, IsDecodedOnceAndShared)
{
    const QString name = QString::fromLatin1(GetParam().name);
    // Compares the pointers, not the pixels: a second load that decoded an equal picture anew
    // would fail.
    EXPECT_EQ(LoadPicture(name), LoadPicture(name));
}

// The large pictures are 256-colour images, the small ones true colour.
INSTANTIATE_TEST_SUITE_P(Pictures, ButtonPicture,
    testing::Values(PictureCase { "settings", 24, 256 }, PictureCase { "exit", 24, 256 },
        PictureCase { "generate", 16, 1u << 24 }, PictureCase { "add", 16, 1u << 24 },
        PictureCase { "delete", 16, 1u << 24 }, PictureCase { "copy", 16, 1u << 24 },
        PictureCase { "confirm", 16, 1u << 24 }),
    [](const testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

TEST(LoadPicture, GivesNullForAnythingButAButtonPicture)
{
    // Names match exactly: a capital letter or an extension is enough to miss, and the window
    // icons' names are not accepted here.
    for (const char* name :
        { "", "main", "setup", "Exit", "exit.xpm", "main-16", "passgen", "unknown" })
        EXPECT_EQ(LoadPicture(QString::fromLatin1(name)), nullptr) << name;
}

class WindowIcon : public testing::TestWithParam<const char*>
{ };

TEST_P(WindowIcon, HoldsBoth16ColourImages)
{
    const QIcon icon = LoadWindowIcon(QString::fromLatin1(GetParam()));
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes.size(), 2);
    std::vector<std::vector<std::uint32_t>> images;
    // Each size is checked on its own, so a fault in one image cannot hide behind the other.
    for (const int side : { 16, 32 }) {
        ASSERT_TRUE(sizes.contains(QSize(side, side))) << side;
        const QImage image = icon.pixmap(QSize(side, side)).toImage();
        ASSERT_EQ(image.size(), QSize(side, side));
        images.push_back(PixelsOf(image));
        const Coverage coverage = Inspect(images.back());
        EXPECT_TRUE(coverage.transparent) << side;
        EXPECT_TRUE(coverage.opaque) << side;
        EXPECT_FALSE(coverage.partial) << side;
        EXPECT_LE(coverage.colours, 16u) << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, WindowIcon, testing::Values("main", "setup"),
    [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

TEST(LoadWindowIcon, IsNullForAnythingButAWindowIcon)
{
    // The button pictures' names are refused here, as are a different case and a name with a size
    // added.
    for (const char* name : { "", "settings", "exit", "Main", "main-32", "passgen" })
        EXPECT_TRUE(LoadWindowIcon(QString::fromLatin1(name)).isNull()) << name;
}

} // namespace
