// The long one-line field holding 100 MB: a character typed at its start, its undo and redo,
// each to the end of the paint that shows it, paired with the same insert or remove at the start
// of a plain QString of that size (the floor: the field must move the whole text too).
// Counters: <step>_x the median ratio field / floor over the pairs, _lo and _hi their spread.

#include "bench/PairedRatios.h"
#include "qt/Fonts.h"
#include "qt/LongLineEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr qsizetype kUnits = 100'000'000;

QString HugeText()
{
    QString text;
    text.reserve(kUnits);
    while (text.size() < kUnits)
        text += QStringLiteral("0123456789OolI|абвгд");
    text.truncate(kUnits);
    return text;
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    w->repaint();
}

// Times a step of the field, then its floor, or the other way round.
template <typename Field, typename Floor> double Pair(bool fieldFirst, Field field, Floor floor)
{
    QElapsedTimer t;
    qint64 fieldNs = 0;
    qint64 floorNs = 0;
    for (int i = 0; i < 2; ++i) {
        const bool doField = (i == 0) == fieldFirst;
        t.start();
        doField ? field() : floor();
        (doField ? fieldNs : floorNs) = t.nsecsElapsed();
    }
    return static_cast<double>(fieldNs) / static_cast<double>(std::max<qint64>(floorNs, 1));
}

void BM_TypeUndoRedoAtStartOf100MB(benchmark::State& state)
{
    LongLineEdit edit;
    edit.resize(400, 24);
    edit.setText(HugeText());
    edit.show();
    edit.setFocus();
    QApplication::processEvents();
    Key(&edit, Qt::Key_Home, Qt::NoModifier);
    QString peer = HugeText();
    std::vector<double> typed, undone, redone;
    bool fieldFirst = true;
    for (auto _ : state) {
        typed.push_back(Pair(
            fieldFirst, [&] { Key(&edit, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")); },
            [&] { peer.insert(0, u'x'); }));
        undone.push_back(Pair(
            fieldFirst, [&] { Key(&edit, Qt::Key_Z, Qt::ControlModifier); },
            [&] { peer.remove(0, 1); }));
        redone.push_back(Pair(
            fieldFirst, [&] { Key(&edit, Qt::Key_Y, Qt::ControlModifier); },
            [&] { peer.insert(0, u'x'); }));
        // Back to the start, outside the pairs.
        Key(&edit, Qt::Key_Z, Qt::ControlModifier);
        peer.remove(0, 1);
        fieldFirst = !fieldFirst;
    }
    if (edit.text().size() != kUnits || peer.size() != kUnits)
        state.SkipWithError("the texts did not come back to their size");
    floorbench::Report(state, "type", typed);
    floorbench::Report(state, "undo", undone);
    floorbench::Report(state, "redo", redone);
}
BENCHMARK(BM_TypeUndoRedoAtStartOf100MB)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetUpFonts();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
