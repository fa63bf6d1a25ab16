/*
 * Rate-limits Qt event processing by a steady clock.
 */
#include "qt/QtEventLoop.h"

#include <QCoreApplication>

QtEventLoop::QtEventLoop(std::chrono::milliseconds interval)
    : interval_(interval)
{ }

void QtEventLoop::Yield()
{
    const auto now = std::chrono::steady_clock::now();
    if (yielded_ && now - last_ < interval_)
        return;
    // Recorded before events run, so a handler that yields within the interval returns at once.
    yielded_ = true;
    last_ = now;
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
