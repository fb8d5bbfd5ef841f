#include "ProcessMode.h"

namespace QuillfernKit {

QString ProcessModeCoding::name(ProcessMode mode)
{
    return mode == ProcessMode::AUDIO ? QStringLiteral("AUDIO") : QStringLiteral("VIDEO");
}

QJsonObject ProcessModeCoding::encode(ProcessMode mode)
{
    return QJsonObject{{name(mode), QJsonObject()}};
}

std::optional<ProcessMode> ProcessModeCoding::decode(const QJsonObject &object, QString *error)
{
    const bool audio = object.contains(name(ProcessMode::AUDIO));
    const bool video = object.contains(name(ProcessMode::VIDEO));
    if (audio == video) {
        if (error) {
            *error = QStringLiteral("Invalid number of keys found, expected one.");
        }
        return std::nullopt;
    }
    const ProcessMode mode = audio ? ProcessMode::AUDIO : ProcessMode::VIDEO;
    if (!object.value(name(mode)).isObject()) {
        if (error) {
            *error = QStringLiteral("Expected an object for \"%1\".").arg(name(mode));
        }
        return std::nullopt;
    }
    return mode;
}

} // namespace QuillfernKit
