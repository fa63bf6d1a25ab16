/*
 * Stands as an event filter between a control and its own copying: the copy key and, for a line
 * edit, the context menu's Copy both end in Copy(), which hands the text of Selection() to the
 * clipboard service. The primary selection takes another path: Qt publishes it first, and
 * MarkSelection then puts marked data in its place.
 */
#include "qt/SecretCopy.h"

#include "qt/QtClipboard.h"
#include "qt/Text.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

SecretCopy::SecretCopy(QWidget& control, platform::Clipboard& clipboard)
    : QObject(&control)
    , control_(control)
    , clipboard_(clipboard)
{
    control.installEventFilter(this);
}

void SecretCopy::Install(QLineEdit& edit, platform::Clipboard& clipboard)
{
    // The control is the new object's QObject parent and so deletes it. As the context of the
    // connection below, it also takes that connection with it.
    auto* copy = new SecretCopy(edit, clipboard);
    QClipboard* system = QGuiApplication::clipboard();
    if (system->supportsSelection())
        connect(system, &QClipboard::selectionChanged, copy, [&edit] { MarkSelection(edit); });
}

void SecretCopy::MarkSelection(const QLineEdit& edit)
{
    QClipboard* system = QGuiApplication::clipboard();
    const QMimeData* data = system->mimeData(QClipboard::Selection);
    if (!system->ownsSelection() || !data || QtClipboard::IsSecret(*data))
        return;
    const QString text = edit.selectedText();
    // The signal tells of every change of the primary selection, another field's too; equal text
    // is what ties the data to this edit.
    if (text.isEmpty() || data->text() != text)
        return;
    // Emits this very signal again, which then finds the mark and stops.
    system->setMimeData(QtClipboard::SecretData(text), QClipboard::Selection);
}

void SecretCopy::Install(QAbstractItemView& list, platform::Clipboard& clipboard)
{
    new SecretCopy(list, clipboard);
}

QString SecretCopy::Selection() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(&control_))
        return edit->selectedText();
    // The cast holds because the two Install overloads admit only line edits and item views. With
    // no current item the index is invalid and its data converts to an empty string, so Copy does
    // nothing.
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
        // A text of "&Copy\tCtrl+C" is compared as "&Copy".
        if (action->text().section(u'\t', 0, 0) != caption)
            continue;
        // Drops every receiver of triggered, the edit's own copy among them, which would otherwise
        // still run beside this one.
        QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this, &SecretCopy::Copy);
    }
    // popup() returns at once, so the menu has to delete itself when it closes.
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
            // Returning true keeps the key from the control, whose own handling would copy
            // unmarked.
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
