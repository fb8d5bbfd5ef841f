#include "FirstPictureWatch.h"

namespace QuillfernKit {

FirstPictureWatch::FirstPictureWatch(QObject *parent) : QObject(parent)
{
    m_due.setSingleShot(true);
    m_due.setInterval(pictureDueMilliseconds);
    connect(&m_due, &QTimer::timeout, this, [this] {
        if (m_awaiting) {
            Q_EMIT pictureMissing();
        }
    });
}

void FirstPictureWatch::itemLoading(bool toSink)
{
    m_awaiting = toSink;
    m_due.stop();
}

void FirstPictureWatch::itemLoaded(bool withPicture)
{
    if (!withPicture) {
        m_awaiting = false;
    }
    if (m_awaiting && !m_due.isActive()) {
        m_due.start();
    }
}

void FirstPictureWatch::pictureDelivered()
{
    m_awaiting = false;
    m_due.stop();
}

} // namespace QuillfernKit
