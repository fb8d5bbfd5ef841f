#include "JsonReader.h"

#include <limits>

namespace QuillfernKit {

namespace {

constexpr qint64 notAnInteger = std::numeric_limits<qint64>::min();

} // namespace

JsonReader::JsonReader(const QJsonValue &value)
{
    if (!value.isObject()) {
        fail(QStringLiteral("expected a JSON object"));
        return;
    }
    m_object = value.toObject();
}

void JsonReader::fail(const QString &reason)
{
    if (m_error.isEmpty()) {
        m_error = reason;
    }
}

bool JsonReader::finish(QString *error) const
{
    if (!ok() && error) {
        *error = m_error;
    }
    return ok();
}

bool JsonReader::present(const QString &key) const
{
    const QJsonValue value = m_object.value(key);
    return !value.isUndefined() && !value.isNull();
}

QJsonValue JsonReader::requiredValue(const QString &key)
{
    if (!present(key)) {
        fail(QStringLiteral("missing member \"%1\"").arg(key));
        return {};
    }
    return m_object.value(key);
}

QString JsonReader::requiredString(const QString &key)
{
    const QJsonValue value = requiredValue(key);
    if (ok() && !value.isString()) {
        fail(QStringLiteral("member \"%1\" is not a text").arg(key));
    }
    return value.toString();
}

std::optional<QString> JsonReader::optionalString(const QString &key)
{
    if (!present(key)) {
        return std::nullopt;
    }
    return requiredString(key);
}

qint64 JsonReader::requiredInt64(const QString &key)
{
    const QJsonValue value = requiredValue(key);
    const qint64 number = value.toInteger(notAnInteger);
    if (ok() && (!value.isDouble() || number == notAnInteger)) {
        fail(QStringLiteral("member \"%1\" is not an integer").arg(key));
    }
    return number;
}

std::optional<qint64> JsonReader::optionalInt64(const QString &key)
{
    if (!present(key)) {
        return std::nullopt;
    }
    return requiredInt64(key);
}

bool JsonReader::requiredBool(const QString &key)
{
    const QJsonValue value = requiredValue(key);
    if (ok() && !value.isBool()) {
        fail(QStringLiteral("member \"%1\" is not a boolean").arg(key));
    }
    return value.toBool();
}

double JsonReader::requiredDouble(const QString &key)
{
    const QJsonValue value = requiredValue(key);
    if (ok() && !value.isDouble()) {
        fail(QStringLiteral("member \"%1\" is not a number").arg(key));
    }
    return value.toDouble();
}

} // namespace QuillfernKit
