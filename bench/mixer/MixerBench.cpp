// Figures of the live mixer: render speed of the full chain and against its
// bare stretchers, peak memory with hour-long stems, the delay of volume and
// pitch changes through the sound device, and the waveform sampling time
// against a plain decode.
#include "audio/AudioOutput.h"
#include "audio/StemDecoder.h"
#include "audio/StemDecoding.h"
#include "audio/StemMixGraph.h"
#include "AudioMixerEngine.h"
#include "BareStretchers.h"
#include "ChangeProbe.h"
#include "ChildProcess.h"
#include "ProcessMemory.h"
#include "TestMedia.h"
#include "VirtualSoundServer.h"
#include "WaveformSampler.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace QuillfernKit;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

namespace {

constexpr int rate = 44100;
// The pitch and speed of the render figures.
constexpr double renderTempo = 1.25;
const std::array<double, 2> renderPitchScales{std::exp2(3 / 12.0), std::exp2(-2 / 12.0)};
constexpr double renderInputSeconds = 20.0;

double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

fs::path stereoMp3(const TarnwickTest::TestMedia &media, const std::string &name, double frequency,
                   double seconds, const std::string &bitrate)
{
    return media.generate(
        {"-f", "lavfi", "-i",
         "sine=frequency=" + std::to_string(frequency) + ":duration=" + std::to_string(seconds),
         "-ac", "2", "-c:a", "libmp3lame", "-b:a", bitrate, "-compression_level", "9"},
        name);
}

QUrl url(const fs::path &path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

// Two hour-long stems through the null output, 30 s from each of three points.
void peakMemory(const TarnwickTest::TestMedia &media)
{
    auto vocals = std::async(std::launch::async,
                             [&] { return stereoMp3(media, "hour-vocals.mp3", 440, 3600, "96k"); });
    const fs::path music = stereoMp3(media, "hour-music.mp3", 330, 3600, "96k");
    const fs::path vocalsPath = vocals.get();
    {
        AudioMixerEngine engine(AudioMixerEngine::Output::nullOutput);
        engine.loadTracks(url(vocalsPath), url(music));
        engine.setInstrumentsVolume(1.0f);
        for (const double minute : {0.0, 25.0, 55.0}) {
            engine.seek(minute * 60'000);
            engine.play();
            QTest::qWait(30'000);
            engine.pause();
        }
    }
    std::printf("mixer_peak_rss_mb_60min = %ld\n",
                TarnwickTest::ProcessMemory::peakResidentMegabytes());
    fs::remove(vocalsPath);
    fs::remove(music);
}

// Render-thread CPU seconds for `inputSeconds` of input from the start.
double renderCpuSeconds(StemMixGraph &graph, double inputSeconds, double tempo)
{
    graph.schedule(0.0);
    std::vector<float> block(1024 * 2);
    const auto outputFrames = static_cast<long>(inputSeconds / tempo * rate);
    double cpu = 0.0;
    for (long done = 0; done < outputFrames;) {
        const double before = threadCpuSeconds();
        const int rendered = graph.render(block.data(), 1024);
        cpu += threadCpuSeconds() - before;
        done += rendered;
        if (rendered < 1024) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return cpu;
}

void setUpRenderGraph(StemMixGraph &graph)
{
    graph.setPitchScale(StemMixGraph::vocals, renderPitchScales[StemMixGraph::vocals]);
    graph.setPitchScale(StemMixGraph::instruments, renderPitchScales[StemMixGraph::instruments]);
    graph.setTempo(renderTempo);
    graph.setPlaying(true);
}

// Input seconds the render thread mixes per second of its own CPU time, in
// the fastest of five passes: other work on a shared machine only ever slows
// a pass down, and by several times the spread of quiet passes.
void renderSpeed(const fs::path &vocalsPath, const fs::path &musicPath)
{
    StemDecoder vocals(vocalsPath.string(), 0);
    StemDecoder music(musicPath.string(), vocals.nativeSampleRate());
    StemMixGraph graph(vocals, music, vocals.nativeSampleRate());
    setUpRenderGraph(graph);
    double fastest = 0.0;
    for (int pass = 0; pass < 5; ++pass) {
        fastest = std::max(fastest, renderInputSeconds /
                                        renderCpuSeconds(graph, renderInputSeconds, renderTempo));
    }
    std::printf("mixer_render_x_realtime = %.1f\n", fastest);
}

// The whole stem, decoded before anything is timed.
std::vector<float> decodedStem(const fs::path &path, int sampleRate)
{
    const auto decoding = StemDecoding::open(path.string(), sampleRate);
    std::vector<float> frames;
    while (decoding->decodeMore(frames)) {
    }
    return frames;
}

// CPU seconds of one thread for two bare stretchers doing what the mixer's
// do in renderCpuSeconds: the same pitch and tempo on the same input.
double bareCpuSeconds(BareStretchers &bare, double inputSeconds, double tempo)
{
    bare.start(tempo, renderPitchScales);
    const double before = threadCpuSeconds();
    bare.stretch(static_cast<long>(inputSeconds / tempo * rate));
    return threadCpuSeconds() - before;
}

// The mixer's render time over that of its two stretchers alone, measured
// in turn in the same thread; the median of five pairs.
void renderVersusBareStretchers(const fs::path &vocalsPath, const fs::path &musicPath)
{
    StemDecoder vocals(vocalsPath.string(), 0);
    StemDecoder music(musicPath.string(), vocals.nativeSampleRate());
    StemMixGraph graph(vocals, music, vocals.nativeSampleRate());
    setUpRenderGraph(graph);
    BareStretchers bare({decodedStem(vocalsPath, vocals.nativeSampleRate()),
                         decodedStem(musicPath, vocals.nativeSampleRate())},
                        vocals.nativeSampleRate(), StemMixGraph::maxBlockFrames);
    std::vector<double> ratios;
    for (int pass = 0; pass < 5; ++pass) {
        const double mixer = renderCpuSeconds(graph, renderInputSeconds, renderTempo);
        ratios.push_back(mixer / bareCpuSeconds(bare, renderInputSeconds, renderTempo));
    }
    std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
    std::printf("mixer_render_vs_bare_stretchers = %.2f\n", ratios[ratios.size() / 2]);
}

// Median time from a change to the first frame that carries it leaving the
// graph, plus the whole of the sink's buffer, over several changes. The
// median keeps a trial that other processes delayed out of the figure.
double medianLatencyMs(StemMixGraph &graph, ChangeProbe &probe, const AudioOutput &output,
                       ChangeProbe::Watch watch, const std::function<void(bool)> &change)
{
    std::vector<double> latencies;
    for (int trial = 0; trial < 12; ++trial) {
        change(false);
        QTest::qWait(150 + 17 * trial % 40);
        probe.watch(watch);
        const auto start = Clock::now();
        change(true);
        Clock::time_point seen;
        bool carried = false;
        while (!(carried = probe.seen(seen)) && secondsSince(start) < 2.0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        probe.watch(ChangeProbe::Watch::nothing);
        if (carried) {
            latencies.push_back(std::chrono::duration<double, std::milli>(seen - start).count());
        }
    }
    graph.setPlaying(true);
    if (latencies.empty()) {
        return -1;
    }
    const double buffer = 1000.0 * output.bufferFrames() / rate;
    std::nth_element(latencies.begin(), latencies.begin() + latencies.size() / 2, latencies.end());
    return latencies[latencies.size() / 2] + buffer;
}

void changeLatency(const fs::path &vocalsPath, const fs::path &musicPath)
{
    StemDecoder vocals(vocalsPath.string(), 0);
    StemDecoder music(musicPath.string(), vocals.nativeSampleRate());
    StemMixGraph graph(vocals, music, vocals.nativeSampleRate());
    ChangeProbe probe(graph, rate);
    auto output = AudioOutput::open(probe, rate);
    graph.setVolume(StemMixGraph::instruments, 0.0f);
    graph.schedule(0.0);
    graph.setPlaying(true);
    output->resume();
    QTest::qWait(300);

    const double volume =
        medianLatencyMs(graph, probe, *output, ChangeProbe::Watch::sound,
                        [&](bool on) { graph.setVolume(StemMixGraph::vocals, on ? 1.0f : 0.0f); });
    const double pitch =
        medianLatencyMs(graph, probe, *output, ChangeProbe::Watch::octaveUp, [&](bool on) {
            graph.setPitchScale(StemMixGraph::vocals, on ? 2.0 : 1.0);
        });
    output->suspend();
    std::printf("mixer_volume_latency_ms = %.1f\n", volume);
    std::printf("mixer_pitch_latency_ms = %.1f\n", pitch);
    std::printf("mixer_sink_buffer_ms = %.1f\n", 1000.0 * output->bufferFrames() / rate);
    std::printf("mixer_sink_is_device = %d\n", output->isDevice() ? 1 : 0);
}

// Waveform sampling of a 5-minute MP3 against ffmpeg decoding it to nothing.
void waveformRatio(const TarnwickTest::TestMedia &media)
{
    const fs::path song = stereoMp3(media, "five-minutes.mp3", 440, 300, "192k");
    auto start = Clock::now();
    const auto result = TarnwickTest::ChildProcess::run(
        {"ffmpeg", "-hide_banner", "-nostdin", "-i", song.string(), "-f", "null", "-"});
    const double decode = secondsSince(start);
    start = Clock::now();
    const auto samples = WaveformSampler::readSamples(song.string(), 10000);
    const double sampling = secondsSince(start);
    if (result.exitCode != 0 || samples.empty()) {
        std::fprintf(stderr, "bench_mixer: the 5-minute file did not decode\n");
        return;
    }
    std::printf("waveform_vs_decode_ratio = %.2f\n", sampling / decode);
}

} // namespace

int main(int argc, char **argv)
{
    VirtualSoundServer soundServer;
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    TarnwickTest::TestMedia media(folder.path().toStdString());
    try {
        peakMemory(media);
        const fs::path vocals = media.wavTone("vocals.wav", {.frequency = 440, .seconds = 60});
        const fs::path music = media.wavTone("music.wav", {.frequency = 330, .seconds = 60});
        renderSpeed(vocals, music);
        renderVersusBareStretchers(vocals, music);
        changeLatency(vocals, music);
        waveformRatio(media);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_mixer: %s\n", error.what());
        return 1;
    }
    return 0;
}
