// One full repaint of a 368 x 26 style 0 button with caption and 16 x 16 icon into its Qt
// surface, interleaved with painting a QPushButton of the same size into an image.

#include "bench/BenchMain.h"
#include "bench/PairedRatios.h"
#include "qt/Fonts.h"
#include "qt/QtSurface.h"
#include "qt/QtSysColors.h"
#include "qt/Text.h"
#include "tests/support/SurfaceHost.h"
#include "xpbutton/Colors.h"
#include "xpbutton/XpB.h"
#include "xpbutton/XpBStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int Width = 368;
constexpr int Height = 26;
const char16_t* const Caption = u"&Генерировать";

// The button's own font, from Tahoma's bitmap strikes where Wine's fonts are installed.
QFont ButtonFont()
{
    return DesignFont(QStringLiteral("Tahoma"), 8.25, true);
}

// A 16 x 16 icon: a filled disc on transparency.
platform::PicturePtr Disc()
{
    auto picture = std::make_shared<platform::Picture>();
    picture->Type = platform::Picture::Icon;
    picture->Width = 16;
    picture->Height = 16;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture->Pixels.push_back(
                (x - 8) * (x - 8) + (y - 8) * (y - 8) < 50 ? 0xFF2060C0u : 0u);
    return picture;
}

// Each iteration paints the XpB 50 times and the QPushButton 50 times, in alternating order, and
// takes the ratio of the two: ratio_x is the median over the iterations (goal: at most 1),
// ratio_lo and ratio_hi the extremes; xpb_us and qt_us the medians of one paint of each.
void BM_XpBRefreshVsQPushButtonRenderInterleaved(benchmark::State& state)
{
    const QtSysColors colors;
    SurfaceHost host(Width, Height, 1, ButtonFont(), colors);
    XpB button(host);
    button.SetButtonStyle(XpBStyle::Border3D);
    button.SetPicturePosition(1);
    button.SetCaption(Caption);
    button.SetPicture(Disc());
    button.Resize();

    QPushButton push(ToQString(Caption));
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    push.setIcon(QIcon(icon));
    push.setFont(ButtonFont());
    push.resize(Width, Height);
    QImage image(Width, Height, QImage::Format_RGB32);

    constexpr int kPaints = 50;
    const auto time = [](auto&& paint) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPaints; ++i)
            paint();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                   .count()
            / kPaints;
    };
    const auto ours = [&] {
        button.Refresh();
        benchmark::DoNotOptimize(host.DrawingSurface().GetPixel(0, 0));
    };
    const auto theirs = [&] {
        push.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    };
    std::vector<double> ratios, xpb, qt;
    bool oursFirst = true;
    for (auto _ : state) {
        double a = 0;
        double b = 0;
        if (oursFirst) {
            a = time(ours);
            b = time(theirs);
        } else {
            b = time(theirs);
            a = time(ours);
        }
        oursFirst = !oursFirst;
        ratios.push_back(a / b);
        xpb.push_back(a);
        qt.push_back(b);
    }
    floorbench::Report(state, "ratio", ratios);
    state.counters["xpb_us"] = floorbench::Median(xpb);
    state.counters["qt_us"] = floorbench::Median(qt);
}
BENCHMARK(BM_XpBRefreshVsQPushButtonRenderInterleaved)->Iterations(201);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
