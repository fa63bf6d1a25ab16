#include "qt/XpBAccessible.h"

#include "qt/XpBWidget.h"
#include "xpbutton/Caption.h"

#include <QAccessible>

namespace {

QAccessibleInterface* Create(const QString& className, QObject* object)
{
    // Asked once per class of the object's ancestry, most derived first.
    if (className != QLatin1StringView(XpBWidget::staticMetaObject.className()))
        return nullptr;
    auto* button = qobject_cast<XpBWidget*>(object);
    return button ? new XpBAccessible(button) : nullptr;
}

} // namespace

XpBAccessible::XpBAccessible(XpBWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Button)
{ }

void XpBAccessible::Install()
{
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&Create);
        return true;
    }();
}

QString XpBAccessible::ShownCaption(const std::u16string& caption)
{
    QString shown;
    for (const CaptionChar& c : ParseCaption(caption))
        shown += c.LineBreak ? QChar(u' ') : QChar(c.Char);
    return shown;
}

XpBWidget* XpBAccessible::Button() const
{
    return static_cast<XpBWidget*>(widget());
}

QStringList XpBAccessible::AccessKeys() const
{
    QStringList keys;
    for (const QKeySequence& key : Button()->AccessKeySequences())
        keys << key.toString(QKeySequence::NativeText);
    return keys;
}

QString XpBAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!widget()->accessibleName().isEmpty())
            return widget()->accessibleName();
        return ShownCaption(Button()->Button().Caption());
    case QAccessible::Accelerator:
        return AccessKeys().join(QLatin1StringView(", "));
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessible::State XpBAccessible::state() const
{
    // Focusable, focused, disabled and invisible come from the widget; the rest from the face.
    QAccessible::State s = QAccessibleWidget::state();
    const XpBFields& f = Button()->Button().Fields();
    s.pressed = f.IsDown != 0;
    s.hotTracked = f.IsOver != 0;
    return s;
}

QStringList XpBAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void XpBAccessible::doAction(const QString& actionName)
{
    // The access key's path, not the Qt signal: it clicks only when enabled and reaches the
    // button's own listeners. Its character argument is not used. Queued, as Qt's own buttons
    // do: a Click that opens a modal dialog would otherwise hold the assistive tool's request
    // until the dialog closes. A button gone by then takes the queued call with it.
    if (actionName == pressAction())
        QMetaObject::invokeMethod(
            Button(), [button = Button()] { button->Button().AccessKeyPress(0); },
            Qt::QueuedConnection);
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList XpBAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return AccessKeys();
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
