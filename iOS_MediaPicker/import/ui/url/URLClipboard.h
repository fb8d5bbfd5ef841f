#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace iOS_MediaPicker {

// What the address field may take from the clipboard: its text only when it
// is an http(s) address that passes the entry's check, so nothing else the
// user copied (a password, say) ever shows on screen.
class URLClipboard : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit URLClipboard(QObject *parent = nullptr);

    // The clipboard's address, or an empty text.
    Q_INVOKABLE QString addressText() const;
};

} // namespace iOS_MediaPicker
