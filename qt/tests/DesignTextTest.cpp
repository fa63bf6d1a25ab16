// The design's text as the windows show it: Tahoma from its bitmap strikes at ratio 1 (crisp),
// from its outlines at the device size at other ratios, bold visibly bold, no gap inside a word,
// every button's picture and caption on its face, and the frames' lines clear of the boxes inside
// them. Run once at device pixel ratio 1 and once at 2.
#include "qt/DesignColor.h"
#include "qt/Fonts.h"
#include "qt/FormBuilder.h"
#include "qt/FrameWidget.h"
#include "qt/QtSurface.h"
#include "qt/QtSysColors.h"
#include "qt/StrikeText.h"
#include "qt/Text.h"
#include "qt/XpBWidget.h"
#include "windows/InfoLine.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

const QString Sample = QStringLiteral("Установки Выход Копировать Запрещенные символы");

qreal Ratio()
{
    return qApp->devicePixelRatio();
}

// Text drawn black on white as the windows draw it.
QImage Drawn(const QFont& font, const QString& text)
{
    const qreal ratio = Ratio();
    QImage image(static_cast<int>(400 * ratio), static_cast<int>(20 * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawStrikeText(painter, font, QPointF(2, 2), text, -1, Qt::black, ratio);
    return image;
}

// Whether a pixel is ink: the ink itself, or at least half of it over the background where the
// letters are smoothed.
bool IsInk(QRgb pixel, QRgb ink)
{
    const auto near = [](int a, int b) { return std::abs(a - b) < 128; };
    return near(qRed(pixel), qRed(ink)) && near(qGreen(pixel), qGreen(ink))
        && near(qBlue(pixel), qBlue(ink));
}

// Mean length of the horizontal runs of ink: the stroke width of the vertical stems.
double StrokeWidth(const QImage& image, QRgb ink)
{
    int runs = 0;
    int pixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool inRun = false;
        for (int x = 0; x < image.width(); ++x) {
            const bool on = IsInk(image.pixel(x, y), ink);
            if (on && !inRun)
                ++runs;
            pixels += on ? 1 : 0;
            inRun = on;
        }
    }
    return runs ? static_cast<double>(pixels) / runs : 0;
}

class DesignText : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetUpFonts();
        main_ = new QWidget;
        mainForm_ = new BuiltForm(FormBuilder(colors_).Build(frmMainDesign(), *main_, {}));
        mainForm_->Get<QLabel>(QStringLiteral("lbInfo"))->setText(ToQString(InfoLine(1, 6)));
        mainForm_->Get<QLabel>(QStringLiteral("lbInfo"))->adjustSize();
        setup_ = new QDialog;
        setupForm_ = new BuiltForm(FormBuilder(colors_).Build(frmSetupDesign(), *setup_, {}));
        for (QWidget* w : { main_, static_cast<QWidget*>(setup_) }) {
            w->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        }
    }
    static void TearDownTestSuite()
    {
        delete mainForm_;
        delete setupForm_;
        delete main_;
        delete setup_;
    }
    void SetUp() override
    {
        if (ResolvedFamily(QStringLiteral("Tahoma"), 8.25, true) != QStringLiteral("Tahoma"))
            GTEST_SKIP() << "Tahoma (fonts-wine) is not installed";
    }
    static std::vector<XpBWidget*> Buttons()
    {
        auto buttons = main_->findChildren<XpBWidget*>();
        buttons.append(setup_->findChildren<XpBWidget*>());
        return { buttons.begin(), buttons.end() };
    }

    static QtSysColors colors_;
    static QWidget* main_;
    static QDialog* setup_;
    static BuiltForm* mainForm_;
    static BuiltForm* setupForm_;
};

QtSysColors DesignText::colors_;
QWidget* DesignText::main_ = nullptr;
QDialog* DesignText::setup_ = nullptr;
BuiltForm* DesignText::mainForm_ = nullptr;
BuiltForm* DesignText::setupForm_ = nullptr;

TEST_F(DesignText, EveryTahomaOfTheWindowsDrawsFromItsStrikes)
{
    ASSERT_EQ(Buttons().size(), 7u);
    for (XpBWidget* b : Buttons()) {
        const auto& surface = dynamic_cast<const QtSurface&>(b->DrawingSurface());
        EXPECT_TRUE(DrawsFromStrikes(surface.Font())) << b->objectName().toStdString();
    }
    for (const char* name : { "lbInfo", "fr1" })
        EXPECT_TRUE(DrawsFromStrikes(mainForm_->Control(QString::fromLatin1(name))->font()))
            << name;
    for (const char* name : { "fr2", "fr3", "fr4", "Label1", "Label2" })
        EXPECT_TRUE(DrawsFromStrikes(setupForm_->Control(QString::fromLatin1(name))->font()))
            << name;
}

TEST_F(DesignText, BoldStrokesAreWiderThanRegularAndCrispAtTheDesignSize)
{
    const QImage regular = Drawn(DesignFont(QStringLiteral("Tahoma"), 8.25, false), Sample);
    const QImage bold = Drawn(DesignFont(QStringLiteral("Tahoma"), 8.25, true), Sample);
    if (Ratio() == 1) {
        for (const QImage* image : { &regular, &bold })
            for (int y = 0; y < image->height(); ++y)
                for (int x = 0; x < image->width(); ++x) {
                    const QRgb p = image->pixel(x, y);
                    ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255))
                        << "a smoothed pixel at " << x << ", " << y;
                }
    }
    const double regularStroke = StrokeWidth(regular, qRgb(0, 0, 0));
    const double boldStroke = StrokeWidth(bold, qRgb(0, 0, 0));
    // Wine's outlines give both weights the same stroke; its bold strike has two-pixel stems, and
    // the outline is emboldened where the strikes do not serve.
    EXPECT_GE(boldStroke, (Ratio() == 1 ? 1.5 : 1.35) * regularStroke)
        << regularStroke << " vs " << boldStroke;
    EXPECT_GE(regularStroke, Ratio());
}

// Blank column runs inside the ink of a caption: each is a letter space (no wider than the widest
// blank a letter of its word carries) or a word space (at least a blank's advance).
void ExpectNoGapInsideWords(const QImage& image, QRect area, QRgb ink, const QFont& font,
    const QString& text, const std::string& what)
{
    const QImage designSize(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &designSize);
    int letterSpace = 0;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
        letterSpace = std::max(letterSpace, WidestLetterSpace(metrics, word));
    const int scale = static_cast<int>(std::lround(Ratio()));
    const int wordSpace = metrics.horizontalAdvance(u' ') * scale;
    area = area.intersected(image.rect());
    std::vector<bool> columns;
    for (int x = area.left(); x <= area.right(); ++x) {
        bool on = false;
        for (int y = area.top(); y <= area.bottom() && !on; ++y)
            on = IsInk(image.pixel(x, y), ink);
        columns.push_back(on);
    }
    const auto first = std::find(columns.begin(), columns.end(), true);
    const auto last = std::find(columns.rbegin(), columns.rend(), true).base();
    ASSERT_TRUE(first < last) << what << ": no ink";
    int run = 0;
    for (auto it = first; it != last; ++it) {
        if (!*it) {
            ++run;
            continue;
        }
        // From the outlines (ratios other than 1) the letters keep the outline's own shapes in
        // the strikes' cells: a gap inside a word must only stay narrower than a blank.
        const int widestInside = Ratio() == 1 ? letterSpace * scale : wordSpace - 1;
        EXPECT_TRUE(run <= widestInside || run >= wordSpace)
            << what << ": a gap of " << run << " pixels inside a word";
        run = 0;
    }
}

TEST_F(DesignText, NoCaptionOrLabelHasAGapInsideAWord)
{
    for (XpBWidget* b : Buttons()) {
        const auto& surface = dynamic_cast<const QtSurface&>(b->DrawingSurface());
        const platform::Rect r = b->Button().Fields().CaptionRect;
        const int unit = surface.Unit();
        ExpectNoGapInsideWords(surface.Image(),
            QRect(QPoint(r.Left * unit, r.Top * unit),
                QPoint(r.Right * unit - 1, r.Bottom * unit - 1)),
            surface.ToPixel(surface.TextColor()), surface.Font(), ToQString(b->Button().Caption()),
            b->objectName().toStdString());
    }
    std::vector<QWidget*> texts { mainForm_->Control(QStringLiteral("lbInfo")) };
    for (const char* name : { "fr2", "fr3", "fr4", "Label1", "Label2" })
        texts.push_back(setupForm_->Control(QString::fromLatin1(name)));
    for (QWidget* w : texts) {
        const QImage image = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb ink = w->palette().color(QPalette::WindowText).rgb();
        const auto* frame = qobject_cast<FrameWidget*>(w);
        const QString text = frame ? frame->title() : qobject_cast<QLabel*>(w)->text();
        QRect area = image.rect();
        if (frame) {
            // A frame's caption lies above its line's middle rows, in the break of its line: the
            // line itself, as dark as some inks, is no letter.
            const QRgb shadow = DesignColor(static_cast<std::int32_t>(0x80000010u), colors_).rgb();
            const int line = frame->LineTop() * static_cast<int>(std::lround(Ratio()));
            int left = 0;
            while (left < image.width() && image.pixel(left, line) == shadow)
                ++left;
            int right = left;
            while (right < image.width() && image.pixel(right, line) != shadow)
                ++right;
            area = QRect(left, 0, right - left, image.height() / 2);
        }
        ExpectNoGapInsideWords(image, area, ink, w->font(), text, w->objectName().toStdString());
    }
}

TEST_F(DesignText, EveryPictureAndCaptionLiesOnItsButtonsFace)
{
    for (XpBWidget* b : Buttons()) {
        const XpBFields& f = b->Button().Fields();
        // Inside the one-pixel border.
        for (const platform::Rect& r : { f.PictureRect, f.CaptionRect }) {
            EXPECT_GE(r.Left, 1) << b->objectName().toStdString();
            EXPECT_GE(r.Top, 1) << b->objectName().toStdString();
            EXPECT_LE(r.Right, f.ScaleW - 1) << b->objectName().toStdString();
            EXPECT_LE(r.Bottom, f.ScaleH - 1) << b->objectName().toStdString();
        }
        const QRect picture(QPoint(f.PictureRect.Left, f.PictureRect.Top),
            QPoint(f.PictureRect.Right - 1, f.PictureRect.Bottom - 1));
        const QRect caption(QPoint(f.CaptionRect.Left, f.CaptionRect.Top),
            QPoint(f.CaptionRect.Right - 1, f.CaptionRect.Bottom - 1));
        EXPECT_FALSE(picture.intersects(caption)) << b->objectName().toStdString();
    }
}

TEST_F(DesignText, NoBoxCoversTheLineOfItsFrame)
{
    setup_->repaint();
    const QImage image = setup_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb shadow = DesignColor(static_cast<std::int32_t>(0x80000010u), colors_).rgb();
    const int scale = static_cast<int>(std::lround(Ratio()));
    for (const char* name : { "fr2", "fr3", "fr4" }) {
        auto* frame = qobject_cast<FrameWidget*>(setupForm_->Control(QString::fromLatin1(name)));
        ASSERT_NE(frame, nullptr) << name;
        const QPoint at = frame->mapTo(setup_, QPoint(0, frame->LineTop())) * scale;
        // Past every caption, up to the right column.
        const int to = at.x() + (frame->width() - 2) * scale;
        for (int x = to - 24 * scale; x < to; ++x)
            EXPECT_EQ(QColor(image.pixel(x, at.y())).name().toStdString(),
                QColor(shadow).name().toStdString())
                << name << " at x " << x;
        for (QWidget* box : frame->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(box) || qobject_cast<QPlainTextEdit*>(box)) {
                EXPECT_GT(box->y(), frame->LineTop() + 1)
                    << box->objectName().toStdString() << " covers " << name << "'s line";
            }
    }
}

TEST_F(DesignText, TheAccessKeyIsUnderlinedBelowItsLetterOnly)
{
    const qreal ratio = Ratio();
    const int scale = static_cast<int>(std::lround(ratio));
    const QFont font = DesignFont(QStringLiteral("Tahoma"), 8.25, true);
    const auto drawn = [&](const std::u16string& caption) {
        QtSurface s;
        s.SetColors(0, 0x00FFFFFF, colors_);
        s.Resize(100 * scale, 20 * scale, ratio);
        s.SetFont(font);
        s.SetTextColor(0);
        platform::TextParams params { 20, 1, 1, 1, 0 };
        platform::Rect r { 0, 0, 100 * scale, 20 * scale };
        s.DrawTextEx(caption, r, 0x415, params);
        s.DrawTextEx(caption, r, 0x15, params);
        return std::make_pair(s.Image().copy(), r);
    };
    const auto [marked, box] = drawn(u"&Выход");
    const auto [plain, plainBox] = drawn(u"Выход");
    ASSERT_EQ(box.Right, plainBox.Right);
    const QImage designSize(1, 1, QImage::Format_RGB32);
    const QFontMetrics metrics(font, &designSize);
    const StrikeLayout layout = LayOutStrikeText(metrics, QStringLiteral("Выход"));
    // The line starts a margin in, as wide as the first letter's advance.
    const int left = (1 + layout.X[0]) * scale;
    const int right = (1 + layout.X[1]) * scale;
    int changed = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y)) {
                ++changed;
                EXPECT_TRUE(x >= left && x < right && y >= metrics.ascent() * scale)
                    << "changed at " << x << ", " << y;
            }
    EXPECT_GT(changed, 0);
}

} // namespace
