#include "SettingsItem.h"

#include <QObject>

namespace Tarnwick {

namespace {

struct Row
{
    const char *title;
    const char *icon;
    QColor color;
};

// The standard named colours the rows use.
constexpr QColor orange{0xFF, 0x95, 0x00};
constexpr QColor cyan{0x32, 0xAD, 0xE6};
constexpr QColor yellow{0xFF, 0xCC, 0x00};
constexpr QColor purple{0xAF, 0x52, 0xDE};
constexpr QColor black{0x00, 0x00, 0x00};
constexpr QColor blue{0x00, 0x7A, 0xFF};
constexpr QColor red{0xFF, 0x3B, 0x30};

Row rowOf(SettingsItem::Case item)
{
    using C = SettingsItem::Case;
    switch (item) {
    case C::SEND_FEEDBACK:
        return {QT_TR_NOOP("Send Feedback"), "envelope.fill", orange};
    case C::REQUEST_FEATURE:
        return {QT_TR_NOOP("Request Feature"), "plus.app.fill", cyan};
    case C::RATE_US:
        return {QT_TR_NOOP("Rate Us"), "star.fill", yellow};
    case C::SHARE_APP:
        return {QT_TR_NOOP("Share App"), "square.and.arrow.up", purple};
    case C::MORE_FROM_US:
        return {QT_TR_NOOP("More From Us"), "apple.logo", black};
    case C::ABOUT:
        return {QT_TR_NOOP("About"), "info.circle.fill", blue};
    case C::DELETE_ACCOUNT:
        return {QT_TR_NOOP("Delete Account"), "person.fill.xmark", red};
    case C::LOGOUT:
        return {QT_TR_NOOP("Log Out"), "rectangle.portrait.and.arrow.right", orange};
    }
    return {"", "", black};
}

} // namespace

QList<SettingsItem::Case> SettingsItem::allCases()
{
    return {Case::SEND_FEEDBACK, Case::REQUEST_FEATURE, Case::RATE_US,        Case::SHARE_APP,
            Case::MORE_FROM_US,  Case::ABOUT,           Case::DELETE_ACCOUNT, Case::LOGOUT};
}

QList<SettingsItem::Case> SettingsItem::majorItems()
{
    return {Case::SEND_FEEDBACK, Case::REQUEST_FEATURE, Case::RATE_US};
}

QList<SettingsItem::Case> SettingsItem::nonMajorItems()
{
    return {Case::MORE_FROM_US, Case::ABOUT};
}

QString SettingsItem::title(Case item)
{
    return QObject::tr(rowOf(item).title);
}

QString SettingsItem::icon(Case item)
{
    return QString::fromLatin1(rowOf(item).icon);
}

QColor SettingsItem::color(Case item)
{
    return rowOf(item).color;
}

} // namespace Tarnwick
