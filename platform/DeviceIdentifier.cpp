#include "DeviceIdentifier.h"

#include <QSettings>
#include <QUuid>

namespace TarnwickPlatform {

QString DeviceIdentifier::vendorIdentifier()
{
    QSettings settings;
    const QUuid stored(settings.value(QString::fromLatin1(settingsKey)).toString());
    if (!stored.isNull()) {
        return stored.toString(QUuid::WithoutBraces).toUpper();
    }
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    settings.setValue(QString::fromLatin1(settingsKey), made);
    return made;
}

} // namespace TarnwickPlatform
