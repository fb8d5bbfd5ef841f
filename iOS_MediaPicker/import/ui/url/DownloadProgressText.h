#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace iOS_MediaPicker {

// The progress screen's numbers for QML: "42%" and "3.52MB".
class DownloadProgressText : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DownloadProgressText(QObject *parent = nullptr);

    Q_INVOKABLE QString percent(double progress) const;
    Q_INVOKABLE QString megabytes(double size) const;
};

} // namespace iOS_MediaPicker
