// The long one-line field holding 100 MB: a character typed at its start, its undo and redo,
// each to the end of the paint that shows it, paired with the same step in a peer field holding
// 1000 characters. A ratio near 1 shows no step works on the whole text.
// Counters: <step>_x the median ratio huge / small over the pairs, _lo and _hi their spread.

#include "bench/BenchMain.h"
#include "bench/PairedRatios.h"
#include "qt/LongLineEdit.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr qsizetype kUnits = 100'000'000;

QString Text(qsizetype units)
{
    QString text;
    text.reserve(units);
    while (text.size() < units)
        text += QStringLiteral("0123456789OolI|абвгд");
    text.truncate(units);
    return text;
}

void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    w->repaint();
}

// Times a step of the huge field, then of the small one, or the other way round.
double Pair(bool hugeFirst, LongLineEdit& huge, LongLineEdit& small, Qt::Key key,
    Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QElapsedTimer t;
    qint64 ns[2] = {};
    for (int i = 0; i < 2; ++i) {
        const bool doHuge = (i == 0) == hugeFirst;
        t.start();
        Key(doHuge ? &huge : &small, key, modifiers, text);
        ns[doHuge ? 0 : 1] = t.nsecsElapsed();
    }
    return static_cast<double>(ns[0]) / static_cast<double>(std::max<qint64>(ns[1], 1));
}

void BM_TypeUndoRedoAtStartOf100MB(benchmark::State& state)
{
    LongLineEdit huge;
    LongLineEdit small;
    huge.setText(Text(kUnits));
    small.setText(Text(1000));
    for (LongLineEdit* edit : { &huge, &small }) {
        edit->resize(400, 24);
        edit->show();
        Key(edit, Qt::Key_Home, Qt::NoModifier);
    }
    QApplication::processEvents();
    std::vector<double> typed, undone, redone;
    bool hugeFirst = true;
    for (auto _ : state) {
        typed.push_back(
            Pair(hugeFirst, huge, small, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        undone.push_back(Pair(hugeFirst, huge, small, Qt::Key_Z, Qt::ControlModifier));
        redone.push_back(Pair(hugeFirst, huge, small, Qt::Key_Y, Qt::ControlModifier));
        // Back to the start, outside the pairs.
        Key(&huge, Qt::Key_Z, Qt::ControlModifier);
        Key(&small, Qt::Key_Z, Qt::ControlModifier);
        hugeFirst = !hugeFirst;
    }
    if (huge.text().size() != kUnits || small.text().size() != 1000)
        state.SkipWithError("the texts did not come back to their size");
    floorbench::Report(state, "type", typed);
    floorbench::Report(state, "undo", undone);
    floorbench::Report(state, "redo", redone);
}
BENCHMARK(BM_TypeUndoRedoAtStartOf100MB)->Unit(benchmark::kMillisecond)->Iterations(31);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv);
}
