#pragma once

#include "AppDelegate.h"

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

    TarnwickApp();
    int exec();

private:
    AppDelegate m_delegate;
    QQmlApplicationEngine m_engine;
};

} // namespace Tarnwick
