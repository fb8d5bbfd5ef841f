#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// One stem's row: its label and icon, its volume and its mute switch. Muting
// drops the volume to 0; unmuting restores the last volume recorded as audible.
class AudioMixControlsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the result manager")
    Q_PROPERTY(double lastUnmutedVolume READ lastUnmutedVolume WRITE setLastUnmutedVolume NOTIFY
                   lastUnmutedVolumeChanged)
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(bool isMuted READ isMuted WRITE setIsMuted NOTIFY isMutedChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString iconName READ iconName WRITE setIconName NOTIFY iconNameChanged)

public:
    AudioMixControlsViewModel(const QString &title, const QString &iconName, double volume,
                              QObject *parent = nullptr);

    double lastUnmutedVolume() const { return m_lastUnmutedVolume; }
    void setLastUnmutedVolume(double volume);
    double volume() const { return m_volume; }
    // Only stores the value: the mute switch and the recorded volume stay.
    void setVolume(double volume);
    bool isMuted() const { return m_isMuted; }
    // Every write reapplies the rule, also when the value does not change.
    void setIsMuted(bool muted);
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString iconName() const { return m_iconName; }
    void setIconName(const QString &iconName);

Q_SIGNALS:
    void lastUnmutedVolumeChanged();
    void volumeChanged();
    void isMutedChanged();
    void titleChanged();
    void iconNameChanged();

private:
    double m_lastUnmutedVolume = 1.0;
    double m_volume;
    bool m_isMuted = false;
    QString m_title;
    QString m_iconName;
};

} // namespace QuillfernKit
