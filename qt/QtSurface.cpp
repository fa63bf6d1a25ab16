#include "qt/QtSurface.h"

#include "qt/DevicePixels.h"
#include "qt/Fonts.h"
#include "qt/StrikeText.h"
#include "xpbutton/Caption.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Rounds up, ignoring the last bits of error of a sum of advances (40.0000000001 is 40).
double Ceil(double value)
{
    return std::ceil(value - 1e-9);
}

QString MarkedText(const std::vector<QChar>& chars, const std::vector<bool>& keys)
{
    QString marked;
    for (std::size_t i = 0; i < chars.size(); ++i) {
        if (chars[i] == u'&')
            marked += QStringLiteral("&&");
        else {
            if (keys[i])
                marked += u'&';
            marked += chars[i];
        }
    }
    return marked;
}

} // namespace

QtSurface::QtSurface()
    : metricsDevice_(1, 1, QImage::Format_RGB32)
    , designSizeDevice_(1, 1, QImage::Format_RGB32)
{ }

void QtSurface::Resize(int width, int height, qreal devicePixelRatio)
{
    dpr_ = devicePixelRatio > 0 ? devicePixelRatio : 1;
    // A design pixel of the button's lines is whole device pixels; text and pictures use every
    // device pixel.
    SetUnit(LinePixels(dpr_));
    SetPictureScale(dpr_ / Unit());
    SetSize(width, height);
    if (BufferWidth() > 0 && BufferHeight() > 0) {
        image_ = QImage(reinterpret_cast<uchar*>(Bits()), BufferWidth(), BufferHeight(),
            qsizetype { BufferWidth() } * 4, QImage::Format_RGB32);
        image_.setDevicePixelRatio(dpr_);
    } else {
        image_ = QImage();
    }
    metricsDevice_.setDevicePixelRatio(dpr_);
}

void QtSurface::SetColors(
    std::int32_t foreColor, std::int32_t backColor, const platform::SysColors& colors)
{
    SetForeColor(foreColor);
    SetBackColor(backColor);
    SetSysColors(colors);
}

std::vector<std::vector<QtSurface::ShownChar>> QtSurface::Paragraphs(const std::u16string& text)
{
    std::vector<std::vector<ShownChar>> paragraphs;
    if (text.empty())
        return paragraphs;
    paragraphs.emplace_back();
    for (const CaptionChar& c : ParseCaption(text)) {
        if (c.LineBreak)
            paragraphs.emplace_back();
        else
            paragraphs.back().push_back({ QChar(c.Char), c.Marked });
    }
    return paragraphs;
}

double QtSurface::LineWidth(const QString& shown) const
{
    if (DrawsFromStrikes(font_))
        return LayOutStrikeText(QFontMetrics(font_, &designSizeDevice_), shown).Width * Scale();
    return QFontMetricsF(font_, &metricsDevice_).horizontalAdvance(shown) * Scale();
}

std::vector<QtSurface::TextLine> QtSurface::Break(
    const std::vector<std::vector<ShownChar>>& paragraphs, double available) const
{
    std::vector<TextLine> lines;
    for (const auto& paragraph : paragraphs) {
        std::vector<QChar> chars;
        std::vector<bool> keys;
        // The candidate line grows word by word; committed holds the part known to fit.
        std::size_t committed = 0;
        const auto widthOf = [&](std::size_t n) {
            QString shown;
            for (std::size_t i = 0; i < n; ++i)
                shown += chars[i];
            return LineWidth(shown);
        };
        const auto finishLine = [&](std::size_t n) {
            std::size_t end = n;
            while (end > 0 && chars[end - 1] == u' ')
                --end;
            const std::vector<QChar> lineChars(
                chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(end));
            const std::vector<bool> lineKeys(
                keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(end));
            QString shown;
            for (QChar c : lineChars)
                shown += c;
            const auto key = std::find(lineKeys.begin(), lineKeys.end(), true);
            lines.push_back({ shown, MarkedText(lineChars, lineKeys),
                key == lineKeys.end() ? -1 : static_cast<int>(key - lineKeys.begin()),
                LineWidth(shown) });
            // The blanks at the break belong to neither line.
            std::size_t next = n;
            chars.erase(chars.begin(), chars.begin() + static_cast<std::ptrdiff_t>(next));
            keys.erase(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(next));
            while (!chars.empty() && chars.front() == u' ') {
                chars.erase(chars.begin());
                keys.erase(keys.begin());
            }
        };

        std::size_t i = 0;
        while (i < paragraph.size()) {
            // One word with the blanks before it.
            std::size_t end = i;
            while (end < paragraph.size() && paragraph[end].Char == u' ')
                ++end;
            while (end < paragraph.size() && paragraph[end].Char != u' ')
                ++end;
            for (std::size_t k = i; k < end; ++k) {
                chars.push_back(paragraph[k].Char);
                keys.push_back(paragraph[k].AccessKey);
            }
            i = end;
            if (committed > 0 && widthOf(chars.size()) > available) {
                finishLine(committed);
                committed = chars.size();
            } else {
                committed = chars.size();
            }
        }
        finishLine(chars.size());
    }
    return lines;
}

std::int32_t QtSurface::DrawTextEx(const std::u16string& text, platform::Rect& r,
    std::uint32_t flags, platform::TextParams& params)
{
    const bool strikes = DrawsFromStrikes(font_);
    // Strikes are set at the design size and scaled by whole pixels, so their sizes are the
    // design size's times the ratio.
    const QFontMetricsF metrics(font_, strikes ? &designSizeDevice_ : &metricsDevice_);
    // The margins count pixels of the design scale, as the classic text layout applies them: the
    // design's captions fit their buttons only so ("Установки" fills its 62-pixel content to the
    // pixel, and one average character width a side would push "Копировать"'s picture past the
    // border with any measure of that width).
    const double marginUnit = Scale();
    const auto leftMargin = static_cast<std::int64_t>(std::lround(params.iLeftMargin * marginUnit));
    const auto rightMargin
        = static_cast<std::int64_t>(std::lround(params.iRightMargin * marginUnit));
    const auto lineHeight = static_cast<std::int64_t>(Ceil(metrics.height() * Scale()));
    const auto paragraphs = Paragraphs(text);

    double available
        = static_cast<double>(std::int64_t { r.Right } - r.Left - leftMargin - rightMargin);
    std::vector<TextLine> lines = Break(paragraphs, available);
    const auto widest = [&lines] {
        double w = 0;
        for (const TextLine& line : lines)
            w = std::max(w, line.Width);
        return Ceil(w);
    };
    if (flags & platform::DT_CALCRECT) {
        // Drawing breaks at the measured width. When every line fits, breaking at the widest
        // line gives the same lines; a word wider than the rectangle widens the box, so break
        // again at that width until the lines settle.
        for (std::size_t guard = 0; guard <= text.size(); ++guard) {
            const double settled = widest();
            if (settled <= available)
                break;
            std::vector<TextLine> again = Break(paragraphs, settled);
            available = settled;
            if (again == lines)
                break;
            lines = std::move(again);
        }
        const auto height = static_cast<std::int64_t>(lines.size()) * lineHeight;
        r.Right = static_cast<std::int32_t>(
            r.Left + leftMargin + static_cast<std::int64_t>(widest()) + rightMargin);
        r.Bottom = static_cast<std::int32_t>(r.Top + height);
        params.uiLengthDrawn = static_cast<std::uint32_t>(text.size());
        return static_cast<std::int32_t>(height);
    }

    const auto height = static_cast<std::int64_t>(lines.size()) * lineHeight;
    params.uiLengthDrawn = static_cast<std::uint32_t>(text.size());
    if (image_.isNull() || lines.empty())
        return static_cast<std::int32_t>(height);

    // A wrapper of our own for the painter: should the host keep a copy of Image(), painting
    // on that shared image would detach it onto a private buffer. The painter works in logical
    // pixels of the image; the rectangle is in the surface's pixels.
    QImage target(reinterpret_cast<uchar*>(Bits()), BufferWidth(), BufferHeight(),
        qsizetype { BufferWidth() } * 4, QImage::Format_RGB32);
    target.setDevicePixelRatio(dpr_);
    QPainter painter(&target);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(ToPixel(TextColor())));
    const double left = static_cast<double>(r.Left + leftMargin);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const double x = left + (available - lines[n].Width) / 2;
        const double y
            = static_cast<double>(r.Top) + static_cast<double>(n) * static_cast<double>(lineHeight);
        if (strikes) {
            DrawStrikeText(painter, font_, QPointF(std::round(x) / Scale(), y / Scale()),
                lines[n].Shown, lines[n].KeyIndex, painter.pen().color(), dpr_);
            continue;
        }
        const QRectF box(x / Scale(), y / Scale(),
            (lines[n].Width + metrics.maxWidth() * Scale()) / Scale(),
            static_cast<double>(lineHeight) / Scale());
        painter.drawText(box,
            Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine
                | Qt::TextDontClip,
            lines[n].Marked);
    }
    return static_cast<std::int32_t>(height);
}
