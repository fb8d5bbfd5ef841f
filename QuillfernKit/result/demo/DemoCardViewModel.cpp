#include "DemoCardViewModel.h"

#include <QtDebug>

namespace QuillfernKit {

DemoCardViewModel::DemoCardViewModel(QObject *parent)
    : QObject(parent), m_playerVM(new PlayerViewModel(std::nullopt, this))
{
}

void DemoCardViewModel::preparePlayer() {}

QString DemoCardViewModel::getViewTitle() const
{
    return {};
}

QString DemoCardViewModel::getViewSubtitle() const
{
    return {};
}

QUrl DemoCardViewModel::getPreviewURL() const
{
    return QUrl::fromLocalFile(QString());
}

QStringList DemoCardViewModel::previewModeLabels() const
{
    return {};
}

int DemoCardViewModel::selectedModeIndex() const
{
    return -1;
}

void DemoCardViewModel::setSelectedModeIndex(int) {}

void DemoCardViewModel::setDuration(double milliseconds)
{
    if (m_duration != milliseconds) {
        m_duration = milliseconds;
        Q_EMIT durationChanged();
    }
}

void DemoCardViewModel::replacePlayer(const QUrl &url)
{
    PlayerViewModel *previous = m_playerVM;
    m_playerVM = new PlayerViewModel(url, this);
    Q_EMIT playerVMChanged();
    previous->deleteLater();
}

QUrl DemoCardViewModel::stemURL(const std::optional<QString> &path, const char *missingMessage)
{
    if (!path || path->isEmpty()) {
        qDebug().noquote() << missingMessage;
        return QUrl::fromLocalFile(QString());
    }
    return QUrl::fromLocalFile(*path);
}

} // namespace QuillfernKit
