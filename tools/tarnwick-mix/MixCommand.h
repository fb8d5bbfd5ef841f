#pragma once

#include <QString>

#include <optional>

namespace TarnwickTools {

// One offline mix of two stems through the live mixer's engine.
struct MixRequest
{
    QString vocals;
    QString music;
    int vocalsPitch = 0;
    int musicPitch = 0;
    float vocalsVolume = 1.0f;
    float musicVolume = 1.0f;
    int speed = 100;
    QString out;
};

class MixCommand
{
public:
    // The request from the command line, or absent after printing why not.
    static std::optional<MixRequest> parse(const QStringList &arguments);
    // Renders the mix into the output file; returns the exit code.
    static int run(const MixRequest &request);
};

} // namespace TarnwickTools
