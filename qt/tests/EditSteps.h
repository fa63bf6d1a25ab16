#pragma once

// The steps of the differential tables of the set fields: keys, typing, pastes, drops and
// clicks, given alike to a Qt editor (the reference) and to the field it is compared with.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>

#include <functional>
#include <variant>

namespace editsteps {

struct Key
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// Text typed key by key, non-Latin letters included.
struct Type
{
    QString text;
};
// A paste of the clipboard holding given; the set field's filter leaves kept of it, which is
// what the reference gets.
struct Paste
{
    QString given;
    QString kept;
};
// A drop of given (kept for the reference) on the character at.
struct Drop
{
    int at;
    QString given;
    QString kept;
};
// One, two or three clicks in a row on the character at.
struct Click
{
    int at;
    int count = 1;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Step = std::variant<Key, Type, Paste, Drop, Click>;

// Gives step to a field: keys to keys, the pointer's events to mouse at the point of a character.
inline void Apply(QWidget& keys, QWidget& mouse, const Step& step, bool reference,
    const std::function<QPoint(int)>& pointOf)
{
    if (const auto* k = std::get_if<Key>(&step)) {
        QTest::keyClick(&keys, k->key, k->modifiers);
    } else if (const auto* t = std::get_if<Type>(&step)) {
        for (QChar c : t->text)
            QTest::sendKeyEvent(
                QTest::KeyAction::Click, &keys, Qt::Key_unknown, QString(c), Qt::NoModifier);
    } else if (const auto* p = std::get_if<Paste>(&step)) {
        QGuiApplication::clipboard()->setText(reference ? p->kept : p->given);
        QTest::keyClick(&keys, Qt::Key_V, Qt::ControlModifier);
    } else if (const auto* d = std::get_if<Drop>(&step)) {
        QMimeData data;
        data.setText(reference ? d->kept : d->given);
        const QPoint at = pointOf(d->at);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mouse, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mouse, &move);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&mouse, &drop);
    } else if (const auto* c = std::get_if<Click>(&step)) {
        const QPoint at = pointOf(c->at);
        if (c->count >= 2)
            QTest::mouseDClick(&mouse, Qt::LeftButton, c->modifiers, at);
        if (c->count != 2)
            QTest::mouseClick(&mouse, Qt::LeftButton, c->modifiers, at);
    }
}

} // namespace editsteps
