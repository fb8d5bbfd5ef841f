#pragma once

#include <QVariant>

namespace TarnwickPlatform {

// One value of the remote configuration, read as the kind the reader needs.
class RemoteConfigValue
{
public:
    RemoteConfigValue() = default;
    explicit RemoteConfigValue(QVariant value) : m_value(std::move(value)) {}

    // A number counts as true unless 0; a text when it is "true", "yes",
    // "on", "y" or "1" (any case). Anything else is false.
    bool boolValue() const;
    // A number as it is; true 1, false 0; a text parsed as a number ("nan"
    // and "inf" included), else 0; anything else 0.
    double numberValue() const;
    const QVariant &variant() const { return m_value; }

private:
    QVariant m_value;
};

} // namespace TarnwickPlatform
