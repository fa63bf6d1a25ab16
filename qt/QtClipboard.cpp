/*
 * Places text on the system clipboard together with a secrecy mark, and recognises that mark in
 * clipboard data.
 */
#include "qt/QtClipboard.h"

#include "qt/Text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void QtClipboard::Clear()
{
    QGuiApplication::clipboard()->clear();
}

namespace {

const QString kHint = QStringLiteral("x-kde-passwordManagerHint");

} // namespace

QMimeData* QtClipboard::SecretData(const QString& text)
{
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kHint, QByteArrayLiteral("secret"));
    return data;
}

bool QtClipboard::IsSecret(const QMimeData& data)
{
    // Data lacking this format yields an empty array, so unmarked text compares unequal and counts
    // as not secret.
    return data.data(kHint) == "secret";
}

void QtClipboard::SetText(const std::u16string& text)
{
    QGuiApplication::clipboard()->setMimeData(SecretData(ToQString(text))); // takes ownership
}
