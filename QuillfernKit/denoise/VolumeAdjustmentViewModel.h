#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The gain the user picks for the denoised sound: 0 is silence, 1 leaves it
// as it is, maxVolume is the most. Only a drag of the slider changes it;
// the result screen sets it back to 1 after a failed boost.
class VolumeAdjustmentViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the noise-reduction result screen.")
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(double maxVolume READ maxVolume CONSTANT)
    // The gain in whole percent, the fraction dropped: "100%", "250%", "33%".
    Q_PROPERTY(QString percentText READ percentText NOTIFY volumeChanged)

public:
    static constexpr double defaultVolume = 1.0;
    static constexpr double largestVolume = 2.5;

    explicit VolumeAdjustmentViewModel(QObject *parent = nullptr);

    double volume() const { return m_volume; }
    void setVolume(double volume);
    double maxVolume() const { return largestVolume; }
    QString percentText() const;

    // A drag at this fraction of the slider's width, unclamped: the gain is
    // the fraction of the largest one, kept within 0 and the largest.
    Q_INVOKABLE void dragTo(double fraction);

Q_SIGNALS:
    void volumeChanged();

private:
    double m_volume = defaultVolume;
};

} // namespace QuillfernKit
