#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <QVariantList>

#include <optional>

namespace Tarnwick {

// The card's actions, in the order of its action menu.
class FileActionEnum : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList allCases READ allCasesList CONSTANT)

public:
    enum Value { PLAY, SHARE, DELETE };
    Q_ENUM(Value)

    using QObject::QObject;

    static QList<Value> allCases() { return {PLAY, SHARE, DELETE}; }
    // Exactly "PLAY", "SHARE" or "DELETE"; anything else gives none.
    static std::optional<Value> fromRawValue(const QString &text);
    static QString rawValueOf(Value value);

    QVariantList allCasesList() const;
    Q_INVOKABLE QString rawValue(FileActionEnum::Value value) const { return rawValueOf(value); }
    // The menu entry: "Play", "Share", "Delete".
    Q_INVOKABLE QString title(FileActionEnum::Value value) const;
};

} // namespace Tarnwick
