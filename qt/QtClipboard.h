#pragma once

#include "platform/Clipboard.h"

// The system clipboard. Text goes out marked as a secret, so clipboard managers keep no history.
class QtClipboard : public platform::Clipboard
{
public:
    void Clear() override;
    void SetText(const std::u16string& text) override;
};
