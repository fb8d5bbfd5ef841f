#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace TarnwickTools {

// Writes interleaved stereo 32-bit float samples as a WAV file; the header's
// sizes are filled in by finish().
class FloatWavWriter
{
public:
    // Throws std::runtime_error when the file cannot be created.
    FloatWavWriter(const std::string &path, int sampleRate);

    void write(const float *interleaved, std::size_t frames);
    // Completes the header; throws std::runtime_error when writing failed.
    void finish();

private:
    void writeHeader();

    std::ofstream m_file;
    std::string m_path;
    int m_sampleRate;
    std::uint32_t m_frames = 0;
};

} // namespace TarnwickTools
