#include "URLClipboard.h"

#include "URLEntryValidator.h"

#include <QClipboard>
#include <QGuiApplication>

namespace iOS_MediaPicker {

URLClipboard::URLClipboard(QObject *parent) : QObject(parent) {}

QString URLClipboard::addressText() const
{
    const QString text = QGuiApplication::clipboard()->text();
    return URLEntryValidator::isValidURL(text) ? text : QString();
}

} // namespace iOS_MediaPicker
