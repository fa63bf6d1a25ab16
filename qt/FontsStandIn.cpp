#include "qt/FontsStandIn.h"

#include "qt/Fonts.h"
#include "qt/Text.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <limits>
#include <variant>

namespace {

constexpr double TwipsPerPixel = 15;
// The button's content lies this far inside its edges; a picture beside the caption keeps this
// gap to it; the caption's own margins are a pixel a side.
constexpr double ButtonInset = 4;
constexpr double PictureGap = 4;
constexpr double CaptionMargins = 2;
// A frame's caption starts this far in and its line stops this far short of it.
constexpr double FrameCaptionLeft = 8;
constexpr double FrameCaptionGap = 2;

bool StandsInForTahoma(const FontDesign& font)
{
    return font.Face == u"Tahoma" || font.Face == u"MS Sans Serif";
}

std::int32_t StoredInt(const ControlDesign& c, std::u16string_view key, std::int32_t fallback)
{
    for (const StoredProperty& p : c.Properties)
        if (p.Key == key)
            if (const auto* value = std::get_if<std::int32_t>(&p.Value))
                return *value;
    return fallback;
}

QString Shown(const std::u16string& caption)
{
    // "&&" shows one ampersand, a single one marks the access key.
    QString shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += QChar(caption[i]);
    }
    return shown;
}

} // namespace

std::vector<DesignText> StandInTexts(const FormDesign& design)
{
    std::vector<DesignText> texts;
    for (const ControlDesign& c : design.Controls) {
        if (c.Caption.empty())
            continue;
        const double width = c.Rect.Width / TwipsPerPixel;
        if (c.Kind == ControlKind::XpB) {
            // The button's own font.
            const std::int32_t position = StoredInt(c, u"pictureposition", 1);
            const bool beside = !c.Picture.empty() && (position == 1 || position == 2);
            const double picture = beside ? StoredInt(c, u"picturewidth", 32) + PictureGap : 0;
            texts.push_back({ Shown(c.Caption), 8.25, true,
                width - 2 * ButtonInset - CaptionMargins - picture });
            continue;
        }
        if (c.Kind != ControlKind::Label && c.Kind != ControlKind::Frame)
            continue;
        const FontDesign& font = c.Font ? *c.Font : design.Font;
        if (!StandsInForTahoma(font))
            continue;
        const double room = c.Kind == ControlKind::Label
            ? width
            : width - 2 * (FrameCaptionLeft + FrameCaptionGap);
        texts.push_back({ ToQString(c.Caption), font.Points, font.Bold, room });
    }
    return texts;
}

double Overflow(const QString& family, const std::vector<DesignText>& texts)
{
    // Measured at 96 DPI whatever the screen: the rooms are pixels at 96 DPI.
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(3780);
    device.setDotsPerMeterY(3780);
    double worst = 0;
    for (const DesignText& t : texts) {
        const QFontMetricsF metrics(DesignFont(family, t.Points, t.Bold), &device);
        worst = std::max(worst, metrics.horizontalAdvance(t.Text) - t.Room);
    }
    return worst;
}

QString InstalledName(const QString& family, const QStringList& installed)
{
    // Fontconfig lists a family that several foundries make once a foundry: "Nimbus Sans [urw]".
    for (const QString& name : installed) {
        const qsizetype foundry = name.indexOf(QLatin1String(" ["));
        if (name.compare(family, Qt::CaseInsensitive) == 0
            || (foundry > 0 && name.left(foundry).compare(family, Qt::CaseInsensitive) == 0))
            return name;
    }
    return {};
}

QString FittingFamily(const QStringList& candidates, const QStringList& installed,
    const std::vector<DesignText>& texts)
{
    QString least;
    double leastOverflow = std::numeric_limits<double>::infinity();
    for (const QString& candidate : candidates) {
        if (InstalledName(candidate, installed).isEmpty())
            continue;
        const QString& family = candidate;
        const double overflow = Overflow(family, texts);
        if (overflow <= 0)
            return family;
        if (overflow < leastOverflow) {
            leastOverflow = overflow;
            least = family;
        }
    }
    return least;
}
