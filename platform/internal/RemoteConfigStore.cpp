#include "RemoteConfigStore.h"

#include "PlatformLog.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>

namespace TarnwickPlatform {

namespace {

const QString timeKey = QStringLiteral("RemoteConfig/lastFetchTime");
const QString versionKey = QStringLiteral("RemoteConfig/fetchedVersion");
const QString fetchedKey = QStringLiteral("RemoteConfig/fetchedValues");
const QString activatedKey = QStringLiteral("RemoteConfig/activatedValues");

QVariantMap mapAt(const QString &key)
{
    const QByteArray json = QSettings().value(key).toString().toUtf8();
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

void syncOrSay(QSettings &settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        qCWarning(lcPlatform).noquote()
            << "Remote configuration: could not keep its state in" << settings.fileName();
    }
}

QString jsonText(const QVariantMap &values)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Compact));
}

} // namespace

std::optional<QDateTime> RemoteConfigStore::lastFetchTime() const
{
    const QDateTime time =
        QDateTime::fromString(QSettings().value(timeKey).toString(), Qt::ISODateWithMs);
    if (!time.isValid()) {
        return std::nullopt;
    }
    return time;
}

qint64 RemoteConfigStore::fetchedVersion() const
{
    return QSettings().value(versionKey, 0).toLongLong();
}

QVariantMap RemoteConfigStore::fetchedValues() const
{
    return mapAt(fetchedKey);
}

QVariantMap RemoteConfigStore::activatedValues() const
{
    return mapAt(activatedKey);
}

void RemoteConfigStore::saveFetch(const QDateTime &time, qint64 version, const QVariantMap &values)
{
    QSettings settings;
    settings.setValue(timeKey, time.toUTC().toString(Qt::ISODateWithMs));
    settings.setValue(versionKey, version);
    settings.setValue(fetchedKey, jsonText(values));
    syncOrSay(settings);
}

void RemoteConfigStore::saveActivated(const QVariantMap &values)
{
    QSettings settings;
    settings.setValue(activatedKey, jsonText(values));
    syncOrSay(settings);
}

} // namespace TarnwickPlatform
