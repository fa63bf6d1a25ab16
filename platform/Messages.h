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
    // Warning icon, the buttons «Повторить» (the default) and «Не сохранять» (Esc); true when
    // the user chose to try again. Where nobody can answer, it informs and gives up.
    virtual bool AskRetry(const std::u16string& text, const std::u16string& title)
    {
        Information(text, title);
        return false;
    }
};

} // namespace platform
