#pragma once

#include "codes/SettingCodes.h"

// The selected profile is kept before the original one.
class EncodingProfile
{
public:
    EncodingProfile(EncodingProfileType selectedEncodingProfile,
                    EncodingProfileType originalEncodingProfile)
        : m_selectedEncodingProfile(selectedEncodingProfile),
          m_originalEncodingProfile(originalEncodingProfile)
    {
    }

    void setSelectedEncodingProfile(EncodingProfileType value)
    {
        m_selectedEncodingProfile = value;
    }
    EncodingProfileType &getSelectedEncodingProfile() { return m_selectedEncodingProfile; }
    const EncodingProfileType &getSelectedEncodingProfile() const
    {
        return m_selectedEncodingProfile;
    }
    void setOriginalEncodingProfile(EncodingProfileType value)
    {
        m_originalEncodingProfile = value;
    }
    EncodingProfileType &getOriginalEncodingProfile() { return m_originalEncodingProfile; }
    const EncodingProfileType &getOriginalEncodingProfile() const
    {
        return m_originalEncodingProfile;
    }

private:
    EncodingProfileType m_selectedEncodingProfile;
    EncodingProfileType m_originalEncodingProfile;
};
