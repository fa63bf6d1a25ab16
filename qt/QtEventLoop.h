#pragma once

#include "platform/EventLoop.h"

#include <chrono>

// Runs pending events at most once per interval, so a caller may yield once per line of a file
// with millions of lines without the yielding costing more than the reading.
class QtEventLoop final : public platform::EventLoop
{
public:
    explicit QtEventLoop(std::chrono::milliseconds interval = std::chrono::milliseconds(15));
    void Yield() override;

private:
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point last_ {}; // of the last real yield
    bool yielded_ = false;
};
