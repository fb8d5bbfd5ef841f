#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace Tarnwick {

// The program's version and build number, as the build configured them.
class Bundle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString appVersion READ appVersionText CONSTANT)
    Q_PROPERTY(QString buildNumber READ buildNumberText CONSTANT)

public:
    using QObject::QObject;

    // The project's version, e.g. "0.1.0"; absent when the build gave none.
    static std::optional<QString> appVersion();
    static std::optional<QString> buildNumber();

    // The same for QML, empty when absent.
    QString appVersionText() const { return appVersion().value_or(QString()); }
    QString buildNumberText() const { return buildNumber().value_or(QString()); }
};

} // namespace Tarnwick
