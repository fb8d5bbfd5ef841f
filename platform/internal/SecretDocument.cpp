#include "SecretDocument.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace TarnwickPlatform {

namespace {

const QString originKey = QStringLiteral("origin");
const QString secretsKey = QStringLiteral("secrets");
const QString failedKeyringWrite = QStringLiteral("failedKeyringWrite");

QHash<QString, QString> valuesOf(const QJsonObject &object)
{
    QHash<QString, QString> values;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (it.value().isString()) {
            values.insert(it.key(), it.value().toString());
        }
    }
    return values;
}

QJsonObject objectOf(const QHash<QString, QString> &values)
{
    QJsonObject object;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        object.insert(it.key(), it.value());
    }
    return object;
}

} // namespace

std::optional<SecretDocument> SecretDocument::parse(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // Secret values are strings, so only the wrapped form has an object here.
    const QJsonValue wrapped = object.value(secretsKey);
    if (!wrapped.isObject()) {
        return SecretDocument{valuesOf(object), false};
    }
    return SecretDocument{valuesOf(wrapped.toObject()),
                          object.value(originKey).toString() == failedKeyringWrite};
}

QByteArray SecretDocument::toJson() const
{
    QJsonObject object = objectOf(values);
    if (replacesKeyring) {
        object = QJsonObject{{originKey, failedKeyringWrite}, {secretsKey, object}};
    }
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace TarnwickPlatform
