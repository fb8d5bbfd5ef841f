#include "FloatWavWriter.h"

#include <array>
#include <bit>
#include <stdexcept>

namespace TarnwickTools {

namespace {

constexpr std::uint16_t channels = 2;
constexpr std::uint16_t bytesPerSample = 4;
constexpr std::uint16_t ieeeFloat = 3;

void put16(std::ofstream &file, std::uint16_t value)
{
    const std::array<char, 2> bytes{static_cast<char>(value & 0xff), static_cast<char>(value >> 8)};
    file.write(bytes.data(), bytes.size());
}

void put32(std::ofstream &file, std::uint32_t value)
{
    put16(file, static_cast<std::uint16_t>(value & 0xffff));
    put16(file, static_cast<std::uint16_t>(value >> 16));
}

} // namespace

FloatWavWriter::FloatWavWriter(const std::string &path, int sampleRate)
    : m_file(path, std::ios::binary | std::ios::trunc), m_path(path), m_sampleRate(sampleRate)
{
    if (!m_file) {
        throw std::runtime_error("cannot create " + path);
    }
    writeHeader();
}

// RIFF header, a float "fmt " chunk, the "fact" chunk float data needs and
// the "data" chunk's header.
void FloatWavWriter::writeHeader()
{
    const std::uint32_t dataBytes = m_frames * channels * bytesPerSample;
    m_file.write("RIFF", 4);
    put32(m_file, 4 + (8 + 18) + (8 + 4) + (8 + dataBytes));
    m_file.write("WAVEfmt ", 8);
    put32(m_file, 18);
    put16(m_file, ieeeFloat);
    put16(m_file, channels);
    put32(m_file, static_cast<std::uint32_t>(m_sampleRate));
    put32(m_file, static_cast<std::uint32_t>(m_sampleRate) * channels * bytesPerSample);
    put16(m_file, channels * bytesPerSample);
    put16(m_file, bytesPerSample * 8);
    put16(m_file, 0);
    m_file.write("fact", 4);
    put32(m_file, 4);
    put32(m_file, m_frames);
    m_file.write("data", 4);
    put32(m_file, dataBytes);
}

void FloatWavWriter::write(const float *interleaved, std::size_t frames)
{
    // WAV samples are little-endian, as are the floats of this machine.
    static_assert(std::endian::native == std::endian::little);
    m_file.write(reinterpret_cast<const char *>(interleaved),
                 static_cast<std::streamsize>(frames * channels * bytesPerSample));
    m_frames += static_cast<std::uint32_t>(frames);
}

void FloatWavWriter::finish()
{
    m_file.seekp(0);
    writeHeader();
    m_file.flush();
    if (!m_file) {
        throw std::runtime_error("cannot write " + m_path);
    }
}

} // namespace TarnwickTools
