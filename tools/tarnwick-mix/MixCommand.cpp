#include "MixCommand.h"

#include "AudioMixerEngine.h"
#include "FloatWavWriter.h"

#include <QCommandLineParser>
#include <QLocale>
#include <QUrl>

#include <cmath>
#include <cstdio>
#include <stdexcept>

using QuillfernKit::AudioMixerEngine;

namespace TarnwickTools {

namespace {

constexpr qint64 chunkFrames = 65536;

void complain(const QString &message)
{
    std::fprintf(stderr, "tarnwick-mix: %s\n", message.toUtf8().constData());
}

bool readInt(const QCommandLineParser &parser, const QString &name, int low, int high, int &value)
{
    if (!parser.isSet(name)) {
        return true;
    }
    bool ok = false;
    value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        complain(
            QStringLiteral("--%1 takes a whole number from %2 to %3").arg(name).arg(low).arg(high));
        return false;
    }
    return true;
}

bool readVolume(const QCommandLineParser &parser, const QString &name, float &value)
{
    if (!parser.isSet(name)) {
        return true;
    }
    bool ok = false;
    value = QLocale::c().toFloat(parser.value(name), &ok);
    if (!ok || !std::isfinite(value) || value < 0.0f) {
        complain(QStringLiteral("--%1 takes a gain of 0 or more").arg(name));
        return false;
    }
    return true;
}

} // namespace

std::optional<MixRequest> MixCommand::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Mixes a vocal and a music stem with the live mixer's engine into a 32-bit float WAV "
        "file as long as the vocal stem divided by the speed. The stems are summed as they are.");
    parser.addHelpOption();
    parser.addOptions({
        {"vocals", "The vocal stem.", "file"},
        {"music", "The music stem.", "file"},
        {"vocals-pitch", "Vocal pitch shift in semitones (default 0).", "n"},
        {"music-pitch", "Music pitch shift in semitones (default 0).", "n"},
        {"vocals-volume", "Vocal gain (default 1).", "x"},
        {"music-volume", "Music gain (default 1).", "x"},
        {"speed", "Speed in percent (default 100).", "p"},
        {"out", "The WAV file to write.", "file"},
    });
    parser.process(arguments);
    MixRequest request;
    request.vocals = parser.value("vocals");
    request.music = parser.value("music");
    request.out = parser.value("out");
    if (request.vocals.isEmpty() || request.music.isEmpty() || request.out.isEmpty()) {
        complain("--vocals, --music and --out are needed");
        return std::nullopt;
    }
    const int maxPitch = AudioMixerEngine::stretcherMaxPitch;
    if (!readInt(parser, "vocals-pitch", -maxPitch, maxPitch, request.vocalsPitch) ||
        !readInt(parser, "music-pitch", -maxPitch, maxPitch, request.musicPitch) ||
        !readInt(parser, "speed", AudioMixerEngine::stretcherMinSpeed,
                 AudioMixerEngine::stretcherMaxSpeed, request.speed) ||
        !readVolume(parser, "vocals-volume", request.vocalsVolume) ||
        !readVolume(parser, "music-volume", request.musicVolume)) {
        return std::nullopt;
    }
    return request;
}

int MixCommand::run(const MixRequest &request)
{
    AudioMixerEngine engine(AudioMixerEngine::Output::offline);
    engine.loadTracks(QUrl::fromLocalFile(request.vocals), QUrl::fromLocalFile(request.music));
    if (!engine.isVocalsOpen() || !engine.isInstrumentsOpen()) {
        complain("cannot read the stems");
        return 1;
    }
    engine.setVocalsVolume(request.vocalsVolume);
    engine.setInstrumentsVolume(request.musicVolume);
    engine.setVocalsPitch(request.vocalsPitch);
    engine.setInstrumentsPitch(request.musicPitch);
    engine.setSpeed(request.speed);
    // Applies the values as given, past the live controls' limits.
    engine.prepareAndStart(true);
    engine.play();

    const double seconds = engine.fileDuration() / 1000.0 / (request.speed / 100.0);
    const auto frames = std::llround(seconds * engine.outputSampleRate());
    try {
        FloatWavWriter writer(request.out.toStdString(), engine.outputSampleRate());
        for (qint64 done = 0; done < frames; done += chunkFrames) {
            const auto mix = engine.render(std::min(chunkFrames, frames - done));
            writer.write(mix.data(), mix.size() / 2);
        }
        writer.finish();
    } catch (const std::runtime_error &error) {
        complain(QString::fromStdString(error.what()));
        return 1;
    }
    return 0;
}

} // namespace TarnwickTools
