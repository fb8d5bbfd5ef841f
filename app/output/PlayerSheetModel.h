#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

namespace QuillfernKit {
class PlayerViewModel;
}

namespace Tarnwick {

// The player of one player sheet: made for the sheet's file when the sheet
// is made and gone with it. Tells the sheet whether the file plays and
// whether it cannot be played at all.
class PlayerSheetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    // The QuillfernKit::PlayerViewModel: player, currentTime, fileDurationMS,
    // togglePlayPause(), seekTo().
    Q_PROPERTY(QObject *playerViewModel READ playerViewModel NOTIFY sourceChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY stateChanged)

public:
    explicit PlayerSheetModel(QObject *parent = nullptr);

    QUrl source() const { return m_source; }
    // Replaces the player by one for the file; a file that is not there, or
    // is no regular file, fails at once.
    void setSource(const QUrl &source);
    QObject *playerViewModel() const;
    bool playing() const;
    bool failed() const;

Q_SIGNALS:
    void sourceChanged();
    void stateChanged();

private:
    QUrl m_source;
    QuillfernKit::PlayerViewModel *m_player = nullptr;
    bool m_unplayable = false;
};

} // namespace Tarnwick
