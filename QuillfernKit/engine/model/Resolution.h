#pragma once

#include "codes/SettingCodes.h"
#include "model/ResolutionModel.h"

class Resolution
{
public:
    Resolution(ResolutionModel originalResolution, ResolutionModel selectedResolution,
               ResolutionType originalResolutionType, ResolutionType selectedResolutionType)
        : m_originalResolution(originalResolution), m_selectedResolution(selectedResolution),
          m_originalResolutionType(originalResolutionType),
          m_selectedResolutionType(selectedResolutionType)
    {
    }

    void setOriginalResolution(ResolutionModel value) { m_originalResolution = value; }
    ResolutionModel &getOriginalResolution() { return m_originalResolution; }
    const ResolutionModel &getOriginalResolution() const { return m_originalResolution; }
    void setSelectedResolution(ResolutionModel value) { m_selectedResolution = value; }
    ResolutionModel &getSelectedResolution() { return m_selectedResolution; }
    const ResolutionModel &getSelectedResolution() const { return m_selectedResolution; }
    void setOriginalResolutionType(ResolutionType value) { m_originalResolutionType = value; }
    ResolutionType &getOriginalResolutionType() { return m_originalResolutionType; }
    const ResolutionType &getOriginalResolutionType() const { return m_originalResolutionType; }
    void setSelectedResolutionType(ResolutionType value) { m_selectedResolutionType = value; }
    ResolutionType &getSelectedResolutionType() { return m_selectedResolutionType; }
    const ResolutionType &getSelectedResolutionType() const { return m_selectedResolutionType; }

private:
    ResolutionModel m_originalResolution;
    ResolutionModel m_selectedResolution;
    ResolutionType m_originalResolutionType;
    ResolutionType m_selectedResolutionType;
};
