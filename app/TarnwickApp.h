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
    int exec();

    // Logs in as a new guest when no server token is stored; runs once per start.
    void ensureGuestAccount();

private:
    QuillfernKit::SignInManager m_signInManager;
    AppDelegate m_delegate;
    QQmlApplicationEngine m_engine;
};

} // namespace Tarnwick
