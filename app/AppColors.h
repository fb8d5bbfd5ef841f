#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tarnwick {

// The program's two named colours.
class AppColors : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor appPrimary READ appPrimaryColor CONSTANT)
    Q_PROPERTY(QColor secondaryBackground READ secondaryBackgroundColor CONSTANT)

public:
    // The accent: the standard pink.
    static constexpr QColor appPrimary{0xFF, 0x2D, 0x55};
    // Behind the about screen.
    static constexpr QColor secondaryBackground{0xF2, 0xF2, 0xF7};

    using QObject::QObject;

    QColor appPrimaryColor() const { return appPrimary; }
    QColor secondaryBackgroundColor() const { return secondaryBackground; }
};

} // namespace Tarnwick
