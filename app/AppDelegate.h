#pragma once

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

namespace Tarnwick {

// Launch handling and the window rules applied at every activation.
class AppDelegate : public QObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr QSize minimumWindowSize{900, 600};
    static constexpr QSize maximumWindowSize{4000, 3000};

    explicit AppDelegate(QObject *parent = nullptr);

    // Always reports a successful launch.
    bool didFinishLaunching();

    // Runs when a window becomes active: size limits and a visible title.
    // Anything that is not a window is left alone.
    Q_INVOKABLE void applyMacWindowSizing(QObject *activatedObject);

private:
    void observeActivations();
};

} // namespace Tarnwick
