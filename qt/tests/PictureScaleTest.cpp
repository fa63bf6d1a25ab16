// Run at a device pixel ratio of 2 (QT_SCALE_FACTOR=2): a button's picture must cover twice its
// size in device pixels, so that it keeps its size on a high-density screen.

#include "platform/MemoryPropertyBag.h"
#include "qt/Pictures.h"
#include "qt/XpBWidget.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

namespace {

// The bounding box of the picture's visible pixels, in its own pixels.
QRect Visible(const platform::Picture& picture)
{
    QRect box;
    const auto width = static_cast<std::size_t>(picture.Width);
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
            if (picture.Pixels[static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)]
                    >> 24
                != 0)
                box |= QRect(x, y, 1, 1);
    return box;
}

// A button of the program's kind, grabbed as the screen shows it, in device pixels.
QImage Grab(const platform::PicturePtr& picture, int size)
{
    XpBWidget button(QStringLiteral("xpTest"));
    platform::MemoryPropertyBag bag;
    bag.Set(u"ButtonStyle", 3);
    bag.Set(u"Caption", std::u16string()); // only the picture differs between two grabs
    bag.Set(u"PictureWidth", size);
    bag.Set(u"PictureHeight", size);
    if (picture)
        bag.Set(u"picture", picture);
    button.ReadProperties(bag);
    button.resize(100, 60);
    button.show();
    return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class PictureAtRatio2 : public testing::TestWithParam<std::pair<const char*, int>>
{ };

TEST_P(PictureAtRatio2, CoversTwiceItsSizeInDevicePixels)
{
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2";
    const auto [name, size] = GetParam();
    const platform::PicturePtr picture = LoadPicture(QString::fromLatin1(name));
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->Width, size);

    const QImage with = Grab(picture, size);
    const QImage without = Grab(nullptr, size);
    ASSERT_EQ(with.size(), QSize(200, 120));
    ASSERT_EQ(without.size(), with.size());
    QRect drawn;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
    const QRect visible = Visible(*picture);
    EXPECT_EQ(drawn.size(), visible.size() * 2);
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureAtRatio2,
    testing::Values(std::pair { "settings", 24 }, std::pair { "exit", 24 },
        std::pair { "generate", 16 }, std::pair { "copy", 16 }),
    [](const auto& info) { return std::string(info.param.first); });

} // namespace
