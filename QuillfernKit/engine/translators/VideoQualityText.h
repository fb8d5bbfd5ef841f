#pragma once

#include "codes/SettingCodes.h"

#include <string>

// Quality steps of the picture. No text is read: every text gives auto.
VideoQualityType stringToEnum(std::string text);
std::string enumToString(VideoQualityType code);
