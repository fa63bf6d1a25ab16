#pragma once

#include <QAccessibleWidget>

#include <string>

class XpBWidget;

// What assistive tools see of an owner-drawn button: a push button named by its caption as
// drawn, whose press takes the control's own access-key path, so that it clicks only when the
// button is enabled and every listener of Click hears it.
class XpBAccessible : public QAccessibleWidget
{
public:
    explicit XpBAccessible(XpBWidget* widget);

    // Registers the interface for XpBWidget objects with QAccessible, once per process.
    static void Install();
    // The caption as the button draws it: "&&" is one ampersand, other markers vanish and line
    // breaks read as spaces.
    static QString ShownCaption(const std::u16string& caption);

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    XpBWidget* Button() const;
    QStringList AccessKeys() const;
};
