// The render thread must never allocate. While a render call runs, this test
// binary counts every allocation: through operator new and through the C
// allocation functions, which the libraries call themselves (the sanitizers
// bring their own of those, so only operator new is counted under them).
#include "audio/StemDecoder.h"
#include "audio/StemMixGraph.h"
#include "MixerTestStems.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

namespace {

thread_local bool countingAllocations = false;
std::atomic<int> allocations{0};

} // namespace

void *operator new(std::size_t size)
{
    if (countingAllocations) {
        ++allocations;
    }
    if (void *memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void *memory) noexcept
{
    std::free(memory);
}

void operator delete(void *memory, std::size_t) noexcept
{
    std::free(memory);
}

#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *memory, std::size_t size);
void *__libc_memalign(std::size_t alignment, std::size_t size);

void *malloc(std::size_t size)
{
    if (countingAllocations) {
        ++allocations;
    }
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    if (countingAllocations) {
        ++allocations;
    }
    return __libc_calloc(count, size);
}

void *realloc(void *memory, std::size_t size)
{
    if (countingAllocations) {
        ++allocations;
    }
    return __libc_realloc(memory, size);
}

int posix_memalign(void **memory, std::size_t alignment, std::size_t size)
{
    if (countingAllocations) {
        ++allocations;
    }
    *memory = __libc_memalign(alignment, size);
    return *memory ? 0 : ENOMEM;
}
}
#endif

namespace {

using QuillfernKit::StemDecoder;
using QuillfernKit::StemMixGraph;

// Renders `seconds` of the mix, counting the allocations inside render().
void renderCounted(StemMixGraph &graph, double seconds)
{
    std::vector<float> block(StemMixGraph::maxBlockFrames * 2);
    const auto frames = std::lround(seconds * graph.sampleRate());
    for (long done = 0; done < frames;) {
        countingAllocations = true;
        const int rendered = graph.render(block.data(), StemMixGraph::maxBlockFrames);
        countingAllocations = false;
        done += rendered;
        if (rendered < StemMixGraph::maxBlockFrames) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

TEST(RenderAllocationTest, RenderingThroughChangesAndSeeksAllocatesNothing)
{
    TarnwickTest::TempFolder folder;
    MixerTestStems stems(folder.path());
    StemDecoder vocals(stems.bursts("v.wav", MixerTestStems::left, 900, 10.0).string(), 0);
    StemDecoder music(stems.bursts("i.wav", MixerTestStems::right, 700, 10.0, 48000).string(),
                      vocals.nativeSampleRate());
    StemMixGraph graph(vocals, music, vocals.nativeSampleRate());
    graph.schedule(0.0);
    graph.setPlaying(true);
    renderCounted(graph, 0.5);

    allocations = 0;
    graph.setPitchScale(StemMixGraph::vocals, std::exp2(7 / 12.0));
    graph.setPitchScale(StemMixGraph::instruments, std::exp2(-12 / 12.0));
    renderCounted(graph, 0.5);
    graph.setTempo(1.5);
    renderCounted(graph, 0.5);
    graph.schedule(6.0);
    renderCounted(graph, 0.5);
    graph.setTempo(0.5);
    graph.setPitchScale(StemMixGraph::vocals, std::exp2(12 / 12.0));
    renderCounted(graph, 0.5);
    graph.unschedule();
    renderCounted(graph, 0.2);
    graph.schedule(9.8);
    renderCounted(graph, 1.0);
    EXPECT_EQ(allocations.load(), 0);
}

} // namespace
