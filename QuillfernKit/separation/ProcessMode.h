#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace QuillfernKit {

// Whether a job works on an audio file or on the audio track of a video.
enum class ProcessMode { AUDIO, VIDEO };

// Coding of a ProcessMode as an object with one member named after the case
// whose value is an empty object: {"AUDIO":{}} or {"VIDEO":{}}.
class ProcessModeCoding
{
public:
    static QJsonObject encode(ProcessMode mode);
    // Members with other names are ignored; zero or two known members fail
    // with "Invalid number of keys found, expected one.".
    static std::optional<ProcessMode> decode(const QJsonObject &object, QString *error = nullptr);
    static QString name(ProcessMode mode);
};

} // namespace QuillfernKit
