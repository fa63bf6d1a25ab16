#pragma once

#include "platform/PixelSurface.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

class QFontMetricsF;

// The button's drawing surface in a Qt window: the pixel surface's buffer wrapped in a QImage at
// device resolution, with text laid out and drawn through QPainter. Coordinates are device
// pixels, so lines stay one device pixel thin and nothing is scaled after painting.
class QtSurface : public platform::PixelSurface
{
public:
    QtSurface();

    // width and height in device pixels; the image paints unscaled at devicePixelRatio. The
    // primitives draw in whole device pixels per design pixel (see LinePixels), so Width() and
    // Height() count those. Clears to the background colour.
    void Resize(int width, int height, qreal devicePixelRatio);
    // The buffer as an image (Format_RGB32, its device pixel ratio set); valid until the next
    // Resize.
    const QImage& Image() const { return image_; }
    // The same buffer at ratio 1, for painting pixel for pixel in device coordinates.
    QImage DeviceImage() const
    {
        return QImage(reinterpret_cast<const uchar*>(Bits()), BufferWidth(), BufferHeight(),
            qsizetype { BufferWidth() } * 4, QImage::Format_RGB32);
    }
    qreal DevicePixelRatio() const { return dpr_; }
    // The surface's pixels per logical pixel.
    double Scale() const { return dpr_ / Unit(); }

    void SetFont(const QFont& font) { font_ = font; }
    const QFont& Font() const { return font_; }
    void SetColors(
        std::int32_t foreColor, std::int32_t backColor, const platform::SysColors& colors);

    // Word wrap at blanks (and line breaks) to fit the rectangle less its margins, a word too
    // wide staying on its own line; each line centred; '&' underlines the next character and
    // "&&" shows one. Measuring and drawing break the same way, so the box drawn is the box
    // measured.
    std::int32_t DrawTextEx(const std::u16string& text, platform::Rect& r, std::uint32_t flags,
        platform::TextParams& params) override;

private:
    // One laid-out line: what shows, the same with its access-key marks for drawing, where its
    // first marked character stands (-1 for none), and its width in device pixels.
    struct TextLine
    {
        QString Shown;
        QString Marked;
        int KeyIndex = -1;
        double Width = 0;
        friend bool operator==(const TextLine&, const TextLine&) = default;
    };
    struct ShownChar
    {
        QChar Char;
        bool AccessKey = false;
    };

    static std::vector<std::vector<ShownChar>> Paragraphs(const std::u16string& text);
    std::vector<TextLine> Break(
        const std::vector<std::vector<ShownChar>>& paragraphs, double available) const;
    // Width of a line in device pixels.
    double LineWidth(const QString& shown) const;

    QImage image_;
    // Font metrics come from an image of the same resolution as the one painted on; a font drawn
    // from bitmap strikes is measured at its design size (see DrawStrikeText).
    QImage metricsDevice_;
    QImage designSizeDevice_;
    QFont font_;
    qreal dpr_ = 1;
};
