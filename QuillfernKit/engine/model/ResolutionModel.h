#pragma once

#include "codes/SettingCodes.h"

// A frame size in pixels.
class ResolutionModel
{
public:
    ResolutionModel(int width, int height) : m_width(width), m_height(height) {}

    void setWidth(int value) { m_width = value; }
    int &getWidth() { return m_width; }
    const int &getWidth() const { return m_width; }
    void setHeight(int value) { m_height = value; }
    int &getHeight() { return m_height; }
    const int &getHeight() const { return m_height; }

private:
    int m_width;
    int m_height;
};
