#include "qt/SecretCopy.h"

#include "qt/Text.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

SecretCopy::SecretCopy(QWidget& control, platform::Clipboard& clipboard)
    : QObject(&control)
    , control_(control)
    , clipboard_(clipboard)
{
    control.installEventFilter(this);
}

void SecretCopy::Install(QLineEdit& edit, platform::Clipboard& clipboard)
{
    new SecretCopy(edit, clipboard);
}

void SecretCopy::Install(QAbstractItemView& list, platform::Clipboard& clipboard)
{
    new SecretCopy(list, clipboard);
}

QString SecretCopy::Selection() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(&control_))
        return edit->selectedText();
    const QModelIndex current = static_cast<QAbstractItemView&>(control_).currentIndex();
    return current.data(Qt::DisplayRole).toString();
}

void SecretCopy::Copy() const
{
    // Qt copies nothing when nothing is selected; neither does this.
    const QString text = Selection();
    if (!text.isEmpty())
        clipboard_.SetText(ToU16(text));
}

void SecretCopy::ShowMenu(QLineEdit& edit, const QPoint& global)
{
    QMenu* menu = edit.createStandardContextMenu();
    // The menu's Copy is known by its caption (translated as Qt translates it), before the tab
    // that leads to its key.
    const QString caption = QLineEdit::tr("&Copy");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) != caption)
            continue;
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &SecretCopy::Copy);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}

bool SecretCopy::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &control_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            Copy();
            event->accept();
            return true;
        }
        break;
    case QEvent::ContextMenu:
        if (auto* edit = qobject_cast<QLineEdit*>(&control_)) {
            ShowMenu(*edit, static_cast<QContextMenuEvent*>(event)->globalPos());
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}
