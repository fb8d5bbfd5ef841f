#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The result screens' small helpers, for QML: colours from hexadecimal text,
// time, progress, pitch and speed texts, and the capsule slider's rules.
class ViewUtilities : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ViewUtilities(QObject *parent = nullptr);

    Q_INVOKABLE QColor color(const QString &hex) const;
    Q_INVOKABLE QString elapsedText(double milliseconds) const;
    Q_INVOKABLE QString remainingText(double milliseconds, double totalMilliseconds) const;
    Q_INVOKABLE QString percentText(double fraction) const;
    Q_INVOKABLE QString pitchText(int semitones) const;
    Q_INVOKABLE QString speedText(int percent) const;
    Q_INVOKABLE double sliderProgressWidth(double value, double lower, double upper,
                                           double width) const;
    Q_INVOKABLE double sliderThumbOffset(double value, double lower, double upper,
                                         double width) const;
    Q_INVOKABLE double sliderDragFraction(double x, double width) const;
    Q_INVOKABLE double sliderTrackHeightWhileDragging(double trackHeight,
                                                      bool shouldScaleThumb) const;
};

} // namespace QuillfernKit
