// One full repaint of a 368 x 26 style 0 button with caption and 16 x 16 icon into its Qt
// surface, against painting a QPushButton of the same size into an image. The ratio of the two
// is printed at the end (goal: at most 1).

#include "qt/Fonts.h"
#include "qt/QtSurface.h"
#include "qt/QtSysColors.h"
#include "qt/tests/SurfaceHost.h"
#include "xpbutton/Colors.h"
#include "xpbutton/XpB.h"
#include "xpbutton/XpBStyle.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <memory>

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

void XpBRefresh(benchmark::State& state)
{
    const QtSysColors colors;
    SurfaceHost host(Width, Height, 1, ButtonFont(), colors);
    XpB button(host);
    button.SetButtonStyle(XpBStyle::Border3D);
    button.SetPicturePosition(1);
    button.SetCaption(Caption);
    button.SetPicture(Disc());
    button.Resize();
    for (auto _ : state) {
        button.Refresh();
        benchmark::DoNotOptimize(host.DrawingSurface().GetPixel(0, 0));
    }
}
BENCHMARK(XpBRefresh);

void QPushButtonRender(benchmark::State& state)
{
    QPushButton button(QString::fromStdU16String(Caption));
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    button.setIcon(QIcon(icon));
    button.setFont(ButtonFont());
    button.resize(Width, Height);
    QImage image(Width, Height, QImage::Format_RGB32);
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(QPushButtonRender);

// The console report, and the ratio of the two mean times once both have run.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // With repetitions the mean stands for the benchmark; without, its one run.
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "mean")
                means_[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration)
                times_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const auto time = [this](const std::string& name) {
            const auto mean = means_.find(name);
            if (mean != means_.end())
                return mean->second;
            const auto one = times_.find(name);
            return one != times_.end() ? one->second : 0.0;
        };
        const double ours = time("XpBRefresh");
        const double qt = time("QPushButtonRender");
        if (ours > 0 && qt > 0)
            std::cout << "XpB Refresh / QPushButton render = " << ours / qt << '\n';
    }

private:
    std::map<std::string, double> times_;
    std::map<std::string, double> means_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpFonts();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
