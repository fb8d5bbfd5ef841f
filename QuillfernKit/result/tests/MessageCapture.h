#pragma once

#include <QString>
#include <QStringList>

// Collects the program's console lines (qDebug/qWarning) while it exists.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QStringList linesStartingWith(const QString &prefix) const;
};
