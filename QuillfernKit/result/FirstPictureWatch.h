#pragma once

#include <QObject>
#include <QTimer>

namespace QuillfernKit {

// Tells when a loaded video's first picture does not reach its sink. The
// back end's renderer gives up starting when the GUI thread does not answer
// it within a second, as when the window draws a slow first frame on a busy
// machine; the video then stays black until it is loaded again.
class FirstPictureWatch : public QObject
{
    Q_OBJECT

public:
    // How long after its media has loaded the first picture may take.
    static constexpr int pictureDueMilliseconds = 1500;

    explicit FirstPictureWatch(QObject *parent = nullptr);

    // A new item is loading; toSink tells whether its pictures go to a sink.
    void itemLoading(bool toSink);
    // The item's media has loaded; withPicture tells whether it has a
    // picture, that is a video stream and a sink for it.
    void itemLoaded(bool withPicture);
    void pictureDelivered();
    // Between a load with a sink and its first picture.
    bool awaitingFirstPicture() const { return m_awaiting; }

Q_SIGNALS:
    // The media has loaded and its first picture is overdue.
    void pictureMissing();

private:
    bool m_awaiting = false;
    QTimer m_due;
};

} // namespace QuillfernKit
