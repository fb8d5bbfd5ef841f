#pragma once

#include "codes/SettingCodes.h"

// The selected level is kept before the original one.
class EncodingLevel
{
public:
    EncodingLevel(EncodingLevelType selectedEncodingLevel, EncodingLevelType originalEncodingLevel)
        : m_selectedEncodingLevel(selectedEncodingLevel),
          m_originalEncodingLevel(originalEncodingLevel)
    {
    }

    void setSelectedEncodingLevel(EncodingLevelType value) { m_selectedEncodingLevel = value; }
    EncodingLevelType &getSelectedEncodingLevel() { return m_selectedEncodingLevel; }
    const EncodingLevelType &getSelectedEncodingLevel() const { return m_selectedEncodingLevel; }
    void setOriginalEncodingLevel(EncodingLevelType value) { m_originalEncodingLevel = value; }
    EncodingLevelType &getOriginalEncodingLevel() { return m_originalEncodingLevel; }
    const EncodingLevelType &getOriginalEncodingLevel() const { return m_originalEncodingLevel; }

private:
    EncodingLevelType m_selectedEncodingLevel;
    EncodingLevelType m_originalEncodingLevel;
};
