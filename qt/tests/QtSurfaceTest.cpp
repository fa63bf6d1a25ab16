/*
 * Tests QtSurface by looking at the pixels it leaves behind. The text tests measure a string into
 * a box, draw it into that same box and compare the inked area with it, on a white surface with a
 * fixed font. The button tests let an XpB paint through a host onto a surface and check single
 * pixels of its image, once also as a widget shows it. Sizes given to a surface are in device
 * pixels, while its Width and Height are divided by the device pixel ratio.
 */
#include "qt/QtSurface.h"
#include "platform/ClassicSysColors.h"
#include "tests/support/SurfaceHost.h"
#include "xpbutton/Colors.h"
#include "xpbutton/XpB.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::Rect;

constexpr std::int32_t WhiteColour = 0x00FFFFFF;
constexpr std::int32_t BlackColour = 0;

// One named font and size for both drawing and the metrics computed beside it, so the expectations
// do not follow the desktop's font settings.
QFont TestFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    font.setBold(true);
    return font;
}

// A white surface of device size w x h with black text.
struct TextSurface
{
    TextSurface(int w, int h, qreal ratio)
    {
        Surface.SetColors(BlackColour, WhiteColour, platform::ClassicSysColors::Instance());
        Surface.Resize(w, h, ratio);
        Surface.SetFont(TestFont());
        Surface.SetTextColor(BlackColour);
    }
    // Measures into r, keeping its left and top; returns the text height.
    std::int32_t Measure(const std::u16string& text, Rect& r)
    {
        // The same parameters as in Draw, and flags that differ only in 0x400, so measuring and
        // drawing work under the same layout settings.
        platform::TextParams params { 20, 1, 1, 1, 0 };
        return Surface.DrawTextEx(text, r, 0x415, params);
    }
    // The box is taken by value, so the caller's rectangle stays as measured.
    void Draw(const std::u16string& text, Rect r)
    {
        platform::TextParams params { 20, 1, 1, 1, 0 };
        Surface.DrawTextEx(text, r, 0x15, params);
    }
    // The bounding box of every pixel that is not white.
    std::optional<Rect> Ink() const
    {
        // Right and Bottom lie one past the last inked pixel: a single dot at (4, 7) gives 4, 7,
        // 5, 8. A surface that is still all white gives no value.
        std::optional<Rect> ink;
        for (int y = 0; y < Surface.Height(); ++y)
            for (int x = 0; x < Surface.Width(); ++x)
                if (Surface.GetPixel(x, y) != WhiteColour) {
                    if (!ink)
                        ink = Rect { x, y, x + 1, y + 1 };
                    ink->Left = std::min(ink->Left, x);
                    ink->Top = std::min(ink->Top, y);
                    ink->Right = std::max(ink->Right, x + 1);
                    ink->Bottom = std::max(ink->Bottom, y + 1);
                }
        return ink;
    }
    // A margin of one unit: a pixel of the design scale.
    double Margin() const { return Surface.DevicePixelRatio(); }

    QtSurface Surface;
};

TEST(QtSurface, ImageWrapsTheBufferAtDeviceResolution)
{
    QtSurface s;
    s.Resize(30, 20, 2.0);
    const QImage& image = s.Image();
    EXPECT_EQ(image.size(), QSize(30, 20));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    // constBits does not detach a QImage, so equal addresses prove that the image uses the
    // surface's own buffer and later drawing shows up in it without a copy.
    EXPECT_EQ(image.constBits(), reinterpret_cast<const uchar*>(s.Bits()));
    // A pixel of the primitives is a 2 x 2 block; pictures and text use every device pixel.
    EXPECT_EQ(s.Width(), 15);
    EXPECT_EQ(s.Height(), 10);
    // At ratio 2, pixel (3, 4) covers columns 6 and 7 of rows 8 and 9; column 8 already belongs to
    // its neighbour.
    s.SetPixel(3, 4, Rgb(1, 2, 3));
    for (const auto& [x, y] : { std::pair { 6, 8 }, { 7, 8 }, { 6, 9 }, { 7, 9 } })
        EXPECT_EQ(s.Image().pixel(x, y), qRgb(1, 2, 3)) << x << ", " << y;
    EXPECT_NE(s.Image().pixel(8, 8), qRgb(1, 2, 3));
    EXPECT_EQ(s.PictureScale(), 1.0);
}

struct TextCase
{
    const char* Name;
    std::u16string Text;
    // The width offered for wrapping, before the test multiplies it by the ratio.
    int Width;
    qreal Ratio;
};

class MeasuredIsDrawn : public testing::TestWithParam<TextCase>
{ };

TEST_P(MeasuredIsDrawn, InkFillsTheMeasuredBox)
{
    const TextCase& c = GetParam();
    const int scale = static_cast<int>(c.Ratio);
    TextSurface t(320 * scale, 140 * scale, c.Ratio);
    // A width of 80 at ratio 2 gives a box from 20 to 180. Measure then replaces Right and Bottom
    // with the extent of the text.
    Rect box { 10 * scale, 10 * scale, (10 + c.Width) * scale, 130 * scale };
    const std::int32_t height = t.Measure(c.Text, box);
    EXPECT_EQ(box.Left, 10 * scale);
    EXPECT_EQ(box.Top, 10 * scale);
    EXPECT_EQ(box.Bottom - box.Top, height);

    // Draws into the measured box, not the one offered at first: a width measured too small would
    // make the text wrap differently here and leave the box.
    t.Draw(c.Text, box);
    const std::optional<Rect> ink = t.Ink();
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->Left, box.Left);
    EXPECT_GE(ink->Top, box.Top);
    EXPECT_LE(ink->Right, box.Right);
    EXPECT_LE(ink->Bottom, box.Bottom);
    // The box is no larger than the ink and its margins.
    const int margin = static_cast<int>(std::lround(t.Margin()));
    // Leeway for the blank space around glyphs. At ratio 1 each side may have 1 + 3 = 4 pixels
    // free, at ratio 2 it is 2 + 6 = 8.
    const int slack = 3 * scale;
    EXPECT_LE(ink->Left - box.Left, margin + slack);
    EXPECT_LE(box.Right - ink->Right, margin + slack);
    EXPECT_LE(ink->Top - box.Top, 5 * scale);
    EXPECT_LE(box.Bottom - ink->Bottom, 5 * scale);
}

INSTANTIATE_TEST_SUITE_P(Texts, MeasuredIsDrawn,
    testing::Values(TextCase { "OneLine", u"Генерировать", 300, 1 },
        TextCase { "OneLine2x", u"Генерировать", 300, 2 },
        TextCase { "Wrapped", u"Копировать все пароли", 80, 1 },
        TextCase { "Wrapped2x", u"Копировать все пароли", 80, 2 },
        TextCase { "WordTooWide", u"Установки Сверхдлинноеслово", 40, 1 },
        TextCase { "HardBreak", u"Gap\r\nqy", 300, 1 },
        TextCase { "AccessKey", u"&Выход", 300, 1 }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(QtSurface, WrapsAtBlanksToFitTheWidth)
{
    TextSurface t(400, 200, 1);
    Rect word { 0, 0, 400, 200 };
    const std::int32_t oneLine = t.Measure(u"Копировать", word);
    // Exactly one word wide, margins included.
    const int wordWidth = word.Right;

    // Lines is checked as a multiple of the height of one line. Wider marks the word that exceeds
    // its width and pushes Right beyond it instead of being broken. Two blanks in a row cause a
    // single break, so three words make three lines, not four.
    const struct
    {
        const char* Name;
        std::u16string Text;
        int Width;
        int Lines;
        bool Wider;
    } cases[] = {
        { "fits", u"Копировать все", 400, 1, false },
        { "wraps", u"Копировать все пароли", wordWidth, 2, false },
        { "wraps at every blank", u"Копировать Копировать  Копировать", wordWidth, 3, false },
        { "word too wide stays whole", u"Копировать", 20, 1, true },
        { "hard break", u"a\nb\r\nc", 400, 3, false },
    };
    for (const auto& c : cases) {
        Rect r { 0, 0, c.Width, 200 };
        EXPECT_EQ(t.Measure(c.Text, r), c.Lines * oneLine) << c.Name;
        EXPECT_EQ(r.Right > c.Width, c.Wider) << c.Name;
    }
}

TEST(QtSurface, DrawingAtAnOffsetMovesEveryPixel)
{
    // The press offset: the same box one pixel right and down gives the same picture shifted.
    TextSurface at(200, 80, 1);
    TextSurface moved(200, 80, 1);
    Rect box { 10, 10, 90, 70 };
    // Measured once, so that both surfaces draw into a box of the same size and wrap alike.
    at.Measure(u"Копировать все пароли", box);
    at.Draw(u"Копировать все пароли", box);
    moved.Draw(
        u"Копировать все пароли", { box.Left + 1, box.Top + 1, box.Right + 1, box.Bottom + 1 });
    // The limits stop one short of the 200 x 80 surface because the shifted pixel is read at x + 1
    // and y + 1.
    for (int y = 0; y < 79; ++y)
        for (int x = 0; x < 199; ++x)
            ASSERT_EQ(at.Surface.GetPixel(x, y), moved.Surface.GetPixel(x + 1, y + 1))
                << x << "," << y;
}

TEST(QtSurface, AmpersandUnderlinesAndDoubleAmpersandShowsOne)
{
    TextSurface plain(200, 40, 1);
    TextSurface marked(200, 40, 1);
    Rect plainBox { 0, 0, 200, 40 };
    Rect markedBox { 0, 0, 200, 40 };
    plain.Measure(u"File", plainBox);
    marked.Measure(u"&File", markedBox);
    // The marker itself takes up no room, and the underline does not enlarge the box.
    EXPECT_EQ(markedBox, plainBox);
    plain.Draw(u"File", plainBox);
    marked.Draw(u"&File", markedBox);
    const Rect plainInk = *plain.Ink();
    const Rect markedInk = *marked.Ink();
    EXPECT_GT(markedInk.Bottom, plainInk.Bottom) << "an underline below the letters";
    // The underline runs under the first letter only.
    int underlined = 0;
    // Counts the dark pixels of the lowest inked row, which holds just the underline since no
    // letter of "File" reaches that far down.
    for (int x = 0; x < 200; ++x)
        underlined += marked.Surface.GetPixel(x, markedInk.Bottom - 1) != WhiteColour;
    EXPECT_GE(underlined, 3);
    EXPECT_LT(underlined, (plainInk.Right - plainInk.Left) / 2);

    Rect one { 0, 0, 200, 40 };
    Rect two { 0, 0, 200, 40 };
    plain.Measure(u"A&B", one); // shows "AB"
    plain.Measure(u"A&&B", two); // shows "A&B"
    // Metrics depend on the resolution of the paint device. An image like the surface's own is
    // used here, so that the screen's resolution does not enter into them.
    QImage device(1, 1, QImage::Format_RGB32);
    const QFontMetricsF metrics(TestFont(), &device);
    EXPECT_GT(two.Right, one.Right);
    // Comparing the difference of two widths cancels the margins they share, leaving the advance
    // that "&" adds; one pixel is allowed for rounding.
    EXPECT_NEAR(two.Right - one.Right,
        metrics.horizontalAdvance(QStringLiteral("A&B"))
            - metrics.horizontalAdvance(QStringLiteral("AB")),
        1.0);
}

TEST(QtSurface, EmptyTextMeasuresNothing)
{
    TextSurface t(50, 20, 1);
    Rect r { 5, 5, 45, 15 };
    // The height is zero and Bottom moves up to Top, which is 5.
    EXPECT_EQ(t.Measure(u"", r), 0);
    EXPECT_EQ(r.Bottom, 5);
    EXPECT_FALSE(t.Ink().has_value());
}

// A button host over two Qt surfaces with the classic colours.
// The test's host: fixed metrics font, classic colours.
class QtHost : public SurfaceHost
{
public:
    QtHost(int w, int h, qreal ratio)
        : SurfaceHost(w, h, ratio, TestFont(), platform::ClassicSysColors::Instance())
    { }
};

// Shows a surface's image the way a host widget does.
class ImageWidget : public QWidget
{
public:
    // Only a reference is kept, so the surface must outlive the widget.
    explicit ImageWidget(const QtSurface& surface)
        : surface_(surface)
    {
        // Qt then does not fill the background before a paint event, so the image has to cover the
        // whole widget, as it does when both have the same size.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), surface_.Image());
    }

private:
    const QtSurface& surface_;
};

TEST(QtSurface, GrabbedButtonShowsItsFace)
{
    QtHost host(75, 20, 1);
    XpB button(host);
    button.SetButtonStyle(3);
    button.SetXPDefaultColors(True);
    button.SetCaption(u"Да");
    button.Resize();

    ImageWidget widget(host.Surface);
    widget.resize(75, 20);
    const QImage grabbed = widget.grab().toImage();
    // Were the grab scaled, the coordinates below would point at other pixels, so the test stops
    // here.
    ASSERT_EQ(grabbed.size(), QSize(75, 20));
    // On the face the grey falls by 2.5 a row from 255, with halves rounded to even: row 1 gives
    // 253, row 2 gives 250, and row 5 gives 255 - 12 = 243.
    const struct
    {
        int X, Y;
        QRgb Colour;
    } pixels[] = {
        { 30, 0, qRgb(64, 64, 64) },
        { 0, 10, qRgb(64, 64, 64) },
        { 1, 1, qRgb(138, 136, 132) },
        { 0, 0, qRgb(212, 208, 200) },
        { 30, 1, qRgb(253, 253, 253) },
        { 30, 2, qRgb(250, 250, 250) },
        { 3, 5, qRgb(243, 243, 243) },
    };
    for (const auto& p : pixels) {
        // Checking the grab and the surface side by side tells a fault in showing the image from
        // one in painting the button.
        EXPECT_EQ(grabbed.pixel(p.X, p.Y), p.Colour) << p.X << "," << p.Y;
        EXPECT_EQ(host.Surface.Image().pixel(p.X, p.Y), p.Colour) << p.X << "," << p.Y;
    }
    // The caption is drawn in the highlight colour inside its box.
    const Rect c = button.Fields().CaptionRect;
    // Only pixels of exactly this colour count, not blended edges of letters, so a lower bound is
    // used instead of a fixed number.
    int highlight = 0;
    for (int y = c.Top; y < c.Bottom; ++y)
        for (int x = c.Left; x < c.Right; ++x)
            highlight += grabbed.pixel(x, y) == qRgb(10, 36, 106);
    EXPECT_GT(highlight, 10);
}

// At 2x a design pixel of a line is two device pixels: the dark frame, the gradient's rows.
TEST(QtSurface, HighDensityLinesAreTwoDevicePixels)
{
    QtHost host(150, 40, 2);
    XpB button(host);
    button.SetButtonStyle(3);
    button.SetCaption(u"");
    button.Resize();
    // 150 x 40 device pixels at ratio 2 are 75 x 20 design pixels.
    EXPECT_EQ(button.Fields().ScaleW, 75);
    EXPECT_EQ(button.Fields().ScaleH, 20);
    const QImage& image = host.Surface.Image();
    EXPECT_EQ(image.pixel(60, 0), qRgb(64, 64, 64));
    EXPECT_EQ(image.pixel(60, 1), qRgb(64, 64, 64));
    // Step 50 / 20: row 1 shifts by -2 (2.5 rounded to even), on device rows 2 and 3.
    EXPECT_EQ(image.pixel(60, 2), qRgb(253, 253, 253));
    EXPECT_EQ(image.pixel(60, 3), qRgb(253, 253, 253));
    EXPECT_EQ(image.pixel(0, 20), qRgb(64, 64, 64));
    EXPECT_EQ(image.pixel(1, 20), qRgb(64, 64, 64));
    // Columns 0 and 1 form the frame's single design pixel; column 2 is the first one inside it.
    EXPECT_NE(image.pixel(2, 20), qRgb(64, 64, 64));
}

} // namespace
