#pragma once

#include "codes/SettingCodes.h"

#include <string>
#include <utility>

// One audio stream of a file that has several. Getters hand out copies; addAppendText replaces the
// text.
class AudioStreamInfoModel
{
public:
    AudioStreamInfoModel(std::string name, AudioCodecType codec, bool isSelected,
                         std::string appendText)
        : m_name(std::move(name)), m_codec(codec), m_isSelected(isSelected),
          m_appendText(std::move(appendText))
    {
    }

    void setName(const std::string &value) { m_name = value; }
    std::string getName() const { return m_name; }
    void setCodec(AudioCodecType value) { m_codec = value; }
    AudioCodecType getCodec() const { return m_codec; }
    void setIsSelected(bool value) { m_isSelected = value; }
    bool getIsSelected() const { return m_isSelected; }
    void addAppendText(const std::string &value) { m_appendText = value; }
    std::string getAppendText() const { return m_appendText; }

private:
    std::string m_name;
    AudioCodecType m_codec;
    bool m_isSelected;
    std::string m_appendText;
};
