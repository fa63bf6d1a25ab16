#pragma once

#include <string>

namespace platform {

// Modal message boxes.
class Messages
{
public:
    virtual ~Messages() = default;
    // Information icon, one OK button; returns when the user has dismissed it.
    virtual void Information(const std::u16string& text, const std::u16string& title) = 0;
};

} // namespace platform
