#pragma once

#include "audio/VoiceStretcherFactory.h"

#include <array>
#include <memory>
#include <vector>

// Two Rubber Band stretchers made as the mixer's voices make theirs, each fed
// its stem from memory: the stretching the mixer does, without the mixer.
class BareStretchers
{
public:
    static constexpr int stems = 2;

    // One interleaved stereo stem each, at `sampleRate`; `blockFrames` is
    // the most frames fed or taken at a time.
    BareStretchers(const std::array<std::vector<float>, stems> &interleaved, int sampleRate,
                   int blockFrames);

    // Fresh stretchers at `tempo`, each stem at its pitch scale.
    void start(double tempo, const std::array<double, stems> &pitchScales);
    // Takes `outputFrames` frames out of each stretcher from the stems'
    // first frame on, block by block, the two stems in turn as the mixer's
    // render does.
    void stretch(long outputFrames);

private:
    using Stretcher = QuillfernKit::VoiceStretcherFactory::Stretcher;
    static constexpr int channels = QuillfernKit::VoiceStretcherFactory::channels;

    struct Stem
    {
        std::array<std::vector<float>, channels> planes;
        std::unique_ptr<Stretcher> stretcher;
        long fed = 0;
    };

    void pull(Stem &stem, int frames);

    std::array<Stem, stems> m_stems;
    int m_sampleRate;
    int m_blockFrames;
    std::array<std::vector<float>, channels> m_output;
};
