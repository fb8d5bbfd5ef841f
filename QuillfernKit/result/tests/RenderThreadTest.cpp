// The control calls and the render thread meet only through atomics and the
// stretcher pool: changes made from one thread while another renders must
// all land, and the last one must be what plays.
#include "audio/StemDecoder.h"
#include "audio/StemMixGraph.h"
#include "MixerTestStems.h"
#include "MixSignal.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using QuillfernKit::StemDecoder;
using QuillfernKit::StemMixGraph;
using namespace std::chrono_literals;

// Renders on its own thread at about ten times real time until stopped,
// keeping what it renders while asked to.
class RenderThread
{
public:
    explicit RenderThread(StemMixGraph &graph) : m_graph(graph), m_thread([this] { run(); }) {}
    ~RenderThread()
    {
        m_stop = true;
        m_thread.join();
    }

    std::vector<float> capture(int frames)
    {
        {
            std::lock_guard lock(m_mutex);
            m_kept.clear();
            m_wanted = frames;
        }
        while (true) {
            std::this_thread::sleep_for(5ms);
            std::lock_guard lock(m_mutex);
            if (static_cast<int>(m_kept.size() / 2) >= m_wanted) {
                m_wanted = 0;
                return m_kept;
            }
        }
    }

private:
    void run()
    {
        std::vector<float> block(StemMixGraph::maxBlockFrames * 2);
        while (!m_stop) {
            const int rendered = m_graph.render(block.data(), StemMixGraph::maxBlockFrames);
            {
                std::lock_guard lock(m_mutex);
                if (static_cast<int>(m_kept.size() / 2) < m_wanted) {
                    m_kept.insert(m_kept.end(), block.begin(), block.begin() + rendered * 2);
                }
            }
            std::this_thread::sleep_for(2ms);
        }
    }

    StemMixGraph &m_graph;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::vector<float> m_kept;
    int m_wanted = 0;
    std::thread m_thread;
};

TEST(RenderThreadTest, ChangesFromTheControlThreadLandAndTheLastOnePlays)
{
    TarnwickTest::TempFolder folder;
    MixerTestStems stems(folder.path());
    StemDecoder vocals(stems.tone("v.wav", MixerTestStems::left, 440, 30.0).string(), 0);
    StemDecoder music(stems.tone("i.wav", MixerTestStems::right, 330, 30.0).string(),
                      vocals.nativeSampleRate());
    StemMixGraph graph(vocals, music, vocals.nativeSampleRate());
    graph.schedule(0.0);
    graph.setPlaying(true);
    RenderThread render(graph);

    std::mt19937 random(7);
    std::uniform_int_distribution<int> semitones(-12, 12);
    std::uniform_int_distribution<int> percent(50, 200);
    for (int change = 0; change < 150; ++change) {
        switch (change % 4) {
        case 0:
            graph.setPitchScale(StemMixGraph::vocals, std::exp2(semitones(random) / 12.0));
            break;
        case 1:
            graph.setPitchScale(StemMixGraph::instruments, std::exp2(semitones(random) / 12.0));
            break;
        case 2:
            graph.setTempo(percent(random) / 100.0);
            break;
        default:
            graph.schedule(change % 20 * 0.5);
        }
        std::this_thread::sleep_for(1ms);
    }
    graph.setPitchScale(StemMixGraph::vocals, std::exp2(7 / 12.0));
    graph.setPitchScale(StemMixGraph::instruments, std::exp2(-5 / 12.0));
    graph.setTempo(1.25);
    graph.schedule(2.0);
    // The last schedule is taken up with the settings made before it.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (graph.playedFrames() == 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_GT(graph.playedFrames(), 0);

    const MixSignal mix(render.capture(graph.sampleRate()), graph.sampleRate());
    EXPECT_NEAR(mix.frequency(MixerTestStems::left, 0.1, 0.9), 440 * std::exp2(7 / 12.0), 6.6);
    EXPECT_NEAR(mix.frequency(MixerTestStems::right, 0.1, 0.9), 330 * std::exp2(-5 / 12.0), 5.0);
}

} // namespace
