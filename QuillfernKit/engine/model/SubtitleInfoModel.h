#pragma once

#include "codes/SettingCodes.h"

#include <string>
#include <utility>

// A subtitle stream of a file. Getters hand out copies; addAppendText replaces the text.
class SubtitleInfoModel
{
public:
    SubtitleInfoModel(std::string name, SubtitleCodecType codec, bool isSelected,
                      std::string appendText)
        : m_name(std::move(name)), m_codec(codec), m_isSelected(isSelected),
          m_appendText(std::move(appendText))
    {
    }

    void setName(const std::string &value) { m_name = value; }
    std::string getName() const { return m_name; }
    void setCodec(SubtitleCodecType value) { m_codec = value; }
    SubtitleCodecType getCodec() const { return m_codec; }
    void setIsSelected(bool value) { m_isSelected = value; }
    bool getIsSelected() const { return m_isSelected; }
    void addAppendText(const std::string &value) { m_appendText = value; }
    std::string getAppendText() const { return m_appendText; }

private:
    std::string m_name;
    SubtitleCodecType m_codec;
    bool m_isSelected;
    std::string m_appendText;
};
