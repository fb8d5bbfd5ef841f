#include "MixerTestStems.h"

MixerTestStems::MixerTestStems(const std::filesystem::path &folder) : m_media(folder) {}

std::filesystem::path MixerTestStems::tone(const std::string &name, Channel channel,
                                           double frequency, double seconds, int sampleRate) const
{
    return make(name, channel, "0.5*sin(2*PI*" + std::to_string(frequency) + "*t)", seconds,
                sampleRate);
}

std::filesystem::path MixerTestStems::bursts(const std::string &name, Channel channel,
                                             double frequency, double seconds, int sampleRate,
                                             double period) const
{
    const std::string expression = "if(lt(mod(t," + std::to_string(period) +
                                   "),0.02),0.5*sin(2*PI*" + std::to_string(frequency) + "*t),0)";
    return make(name, channel, expression, seconds, sampleRate);
}

std::filesystem::path MixerTestStems::pulses(const std::string &name, Channel channel,
                                             double frequency, double seconds, int sampleRate,
                                             double period) const
{
    const std::string expression = "0.5*sin(2*PI*" + std::to_string(frequency) +
                                   "*t)*exp(-pow(mod(t," + std::to_string(period) +
                                   ")-0.03,2)/0.00005)";
    return make(name, channel, expression, seconds, sampleRate);
}

std::filesystem::path MixerTestStems::make(const std::string &name, Channel channel,
                                           const std::string &expression, double seconds,
                                           int sampleRate) const
{
    const std::string exprs = channel == left ? expression + "|0" : "0|" + expression;
    return m_media.generate({"-f", "lavfi", "-i",
                             "aevalsrc=exprs='" + exprs + "':s=" + std::to_string(sampleRate) +
                                 ":d=" + std::to_string(seconds),
                             "-c:a", "pcm_s16le"},
                            name);
}
