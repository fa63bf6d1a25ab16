#pragma once

#include "platform/Clipboard.h"

class QMimeData;
class QString;

// The system clipboard. Text goes out marked as a secret, so clipboard managers keep no history.
class QtClipboard : public platform::Clipboard
{
public:
    void Clear() override;
    void SetText(const std::u16string& text) override;

    // Plain text with the mark that tells clipboard managers to keep no copy of it; for the
    // clipboard or the primary selection.
    static QMimeData* SecretData(const QString& text);
    static bool IsSecret(const QMimeData& data);
};
