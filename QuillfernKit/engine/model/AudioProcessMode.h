#pragma once

#include "codes/SettingCodes.h"

class AudioProcessMode
{
public:
    AudioProcessMode(ProcessModeType selectedProcessMode)
        : m_selectedProcessMode(selectedProcessMode)
    {
    }

    void setSelectedProcessMode(ProcessModeType value) { m_selectedProcessMode = value; }
    ProcessModeType &getSelectedProcessMode() { return m_selectedProcessMode; }
    const ProcessModeType &getSelectedProcessMode() const { return m_selectedProcessMode; }

private:
    ProcessModeType m_selectedProcessMode;
};
