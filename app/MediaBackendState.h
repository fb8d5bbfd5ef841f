#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

namespace Tarnwick {

// Whether the media back end is set up, so that a media player can be made
// without holding up the GUI thread. Ready at once in a program that does not
// set the back end up early (tests); else once MediaBackendWarmUp has ended.
class MediaBackendState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    static MediaBackendState *create(QQmlEngine *, QJSEngine *);
    ~MediaBackendState() override;

    bool ready() const;

    // Both callable from any thread.
    static void settingUpStarted();
    static void settingUpEnded();

Q_SIGNALS:
    void readyChanged();

private:
    MediaBackendState();
};

} // namespace Tarnwick
