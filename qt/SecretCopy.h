#pragma once

#include "platform/Clipboard.h"

#include <QObject>

class QAbstractItemView;
class QLineEdit;

// Sends the copies a user makes from a password field or list (the copy key and the context
// menu's Copy) through the clipboard service, which marks them secret, in place of Qt's own
// unmarked copy. The field's selection, which Qt offers as the X primary selection (double click,
// drag, Ctrl+A), is marked the same way. Lives as long as the control it was installed on.
class SecretCopy : public QObject
{
    Q_OBJECT
public:
    static void Install(QLineEdit& edit, platform::Clipboard& clipboard);
    static void Install(QAbstractItemView& list, platform::Clipboard& clipboard);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SecretCopy(QWidget& control, platform::Clipboard& clipboard);
    // What Qt itself would copy: the edit's selection, the list's current item.
    QString Selection() const;
    void Copy() const;
    void ShowMenu(QLineEdit& edit, const QPoint& global);
    // Replaces the unmarked primary selection Qt has just made of edit's selection with a marked
    // one. Runs inside Qt's own change, before any event: no other client can have read it yet.
    static void MarkSelection(const QLineEdit& edit);

    QWidget& control_;
    platform::Clipboard& clipboard_;
};
