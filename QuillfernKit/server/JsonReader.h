#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace QuillfernKit {

// Strict reading of one JSON object for the server records: a required
// member that is missing, null or of the wrong type, or an optional member of
// the wrong type, marks the whole read as failed with a short reason. Members
// nobody asks for are ignored.
class JsonReader
{
public:
    explicit JsonReader(const QJsonValue &value);

    QString requiredString(const QString &key);
    std::optional<QString> optionalString(const QString &key);
    qint64 requiredInt64(const QString &key);
    std::optional<qint64> optionalInt64(const QString &key);
    bool requiredBool(const QString &key);
    double requiredDouble(const QString &key);
    QJsonValue requiredValue(const QString &key);

    bool ok() const { return m_error.isEmpty(); }
    const QString &error() const { return m_error; }
    // Records a failure found by the caller (the first one wins).
    void fail(const QString &reason);
    // Copies the reason into *error when the read failed and error is given.
    bool finish(QString *error) const;

private:
    bool present(const QString &key) const;

    QJsonObject m_object;
    QString m_error;
};

} // namespace QuillfernKit
