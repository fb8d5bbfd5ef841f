#include "PlayerSheetModel.h"

#include "PlayerViewModel.h"

#include <QFileInfo>

namespace Tarnwick {

PlayerSheetModel::PlayerSheetModel(QObject *parent) : QObject(parent) {}

void PlayerSheetModel::setSource(const QUrl &source)
{
    if (m_source == source && m_player) {
        return;
    }
    m_source = source;
    delete m_player;
    m_player = nullptr;
    // A FIFO or a device would keep the player waiting for ever.
    m_unplayable = !QFileInfo(source.toLocalFile()).isFile();
    if (!m_unplayable) {
        m_player = new QuillfernKit::PlayerViewModel(source, this);
        connect(m_player, &QuillfernKit::PlayerViewModel::playerStateChanged, this,
                &PlayerSheetModel::stateChanged);
    }
    Q_EMIT sourceChanged();
    Q_EMIT stateChanged();
}

QObject *PlayerSheetModel::playerViewModel() const
{
    return m_player;
}

bool PlayerSheetModel::playing() const
{
    return m_player && m_player->playerState() == QuillfernKit::PlayerState::play;
}

bool PlayerSheetModel::failed() const
{
    return m_unplayable ||
           (m_player && m_player->playerState() == QuillfernKit::PlayerState::error);
}

} // namespace Tarnwick
