#include "BareStretchers.h"

#include <algorithm>

using QuillfernKit::VoiceStretcherFactory;

BareStretchers::BareStretchers(const std::array<std::vector<float>, stems> &interleaved,
                               int sampleRate, int blockFrames)
    : m_sampleRate(sampleRate), m_blockFrames(blockFrames)
{
    for (int stem = 0; stem < stems; ++stem) {
        const std::size_t frames = interleaved[stem].size() / channels;
        for (int channel = 0; channel < channels; ++channel) {
            std::vector<float> &plane = m_stems[stem].planes[channel];
            plane.resize(frames);
            for (std::size_t frame = 0; frame < frames; ++frame) {
                plane[frame] = interleaved[stem][frame * channels + channel];
            }
        }
    }
    for (std::vector<float> &plane : m_output) {
        plane.assign(static_cast<std::size_t>(blockFrames), 0.0f);
    }
}

void BareStretchers::start(double tempo, const std::array<double, stems> &pitchScales)
{
    for (int stem = 0; stem < stems; ++stem) {
        Stem &each = m_stems[stem];
        each.stretcher = VoiceStretcherFactory::create(m_sampleRate, m_blockFrames, false);
        VoiceStretcherFactory::setRatios(*each.stretcher, 1.0 / tempo, pitchScales[stem]);
        each.fed = 0;
    }
}

void BareStretchers::stretch(long outputFrames)
{
    for (long done = 0; done < outputFrames; done += m_blockFrames) {
        const auto frames = static_cast<int>(std::min<long>(m_blockFrames, outputFrames - done));
        for (Stem &stem : m_stems) {
            pull(stem, frames);
        }
    }
}

// Feeds the stem until the stretcher has given `frames` frames; less once
// the stem has been fed whole.
void BareStretchers::pull(Stem &stem, int frames)
{
    std::array<float *, channels> output{m_output[0].data(), m_output[1].data()};
    const auto length = static_cast<long>(stem.planes[0].size());
    for (int taken = 0; taken < frames;) {
        if (const int available = stem.stretcher->available(); available > 0) {
            const int wanted = std::min(available, frames - taken);
            taken += static_cast<int>(
                stem.stretcher->retrieve(output.data(), static_cast<size_t>(wanted)));
            continue;
        }
        const auto block = static_cast<int>(std::min<long>(m_blockFrames, length - stem.fed));
        if (block <= 0) {
            return;
        }
        const std::array<const float *, channels> input{stem.planes[0].data() + stem.fed,
                                                        stem.planes[1].data() + stem.fed};
        stem.stretcher->process(input.data(), static_cast<size_t>(block), false);
        stem.fed += block;
    }
}
