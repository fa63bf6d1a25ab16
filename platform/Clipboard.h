#pragma once

#include <string>

namespace platform {

class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual void Clear() = 0;
    // Plain text, marked as secret so that clipboard managers keep no history of it.
    virtual void SetText(const std::u16string& text) = 0;
};

} // namespace platform
