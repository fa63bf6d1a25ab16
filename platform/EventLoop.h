#pragma once

namespace platform {

class EventLoop
{
public:
    virtual ~EventLoop() = default;
    // Lets pending user-interface events run. Cheap enough to call once per line of a file.
    virtual void Yield() = 0;
};

} // namespace platform
