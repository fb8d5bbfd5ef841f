#pragma once

#include <QColor>
#include <QList>
#include <QString>

namespace Tarnwick {

// A row the settings screen can show, with its title, symbol and colour.
class SettingsItem
{
public:
    enum class Case {
        SEND_FEEDBACK,
        REQUEST_FEATURE,
        RATE_US,
        SHARE_APP,
        MORE_FROM_US,
        ABOUT,
        DELETE_ACCOUNT,
        LOGOUT,
    };

    // Every case, SEND_FEEDBACK first and LOGOUT last.
    static QList<Case> allCases();
    // The rows the home screen hands the settings screen.
    static QList<Case> majorItems();
    static QList<Case> nonMajorItems();

    static QString title(Case item);
    // The symbol's name; the settings screen maps it to its own icon.
    static QString icon(Case item);
    static QColor color(Case item);
};

} // namespace Tarnwick
