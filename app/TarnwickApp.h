#pragma once

#include "AppDelegate.h"
#include "SignInManager.h"

#include <QColor>
#include <QGuiApplication>
#include <QQmlApplicationEngine>

namespace Tarnwick {

// The program: sets up the shared appearance, the application delegate and
// the one window, then hands control to the event loop.
class TarnwickApp
{
public:
    // The blue of every button inside an alert.
    static constexpr QColor alertTint{0x00, 0x7A, 0xFF};

    // Names the program for settings, folders and the title bar.
    static void configureApplication();

    static constexpr std::uint8_t startUpGuestRetries = 5;

    TarnwickApp();
    // Starts and runs the program; arguments are the command line's after
    // the program's name.
    int exec(const QStringList &arguments = {});
    // Launch handling, then the window, then what the command line asks
    // for; false when the window could not be made.
    bool start(const QStringList &arguments);
    // The window, once started.
    QObject *window() const;

    // Logs in as a new guest when no usable server token is stored (an
    // empty one is removed first); runs once per start.
    void ensureGuestAccount();

private:
    // Opens the command line's file on the home screen, or says why not.
    void openRequestedFile(const QStringList &arguments);

    QuillfernKit::SignInManager m_signInManager;
    AppDelegate m_delegate;
    QQmlApplicationEngine m_engine;
};

} // namespace Tarnwick
