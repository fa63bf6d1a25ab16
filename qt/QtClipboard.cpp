#include "qt/QtClipboard.h"

#include "qt/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void QtClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::SetText(const std::u16string& text)
{
    auto* data = new QMimeData;
    data->setText(ToQString(text));
    data->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(data); // takes ownership
}
