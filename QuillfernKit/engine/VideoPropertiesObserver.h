#pragma once

#include "codes/SettingCodes.h"

#include <cstdint>

// The callbacks by which the engine tells its host about changes. They are
// plain function pointers without a context argument; an absent (null) one is
// not called. The host finds its own state through a reference of its own.
struct VideoPropertiesObserver
{
    void (*updateSegmentModeUI)(bool) = nullptr;
    void (*updateFormatUI)(VideoFileFormatType) = nullptr;
    void (*updateResolutionUI)(ResolutionType) = nullptr;
    void (*updateStartHourUI)(std::int32_t) = nullptr;
    void (*updateStartMinuteUI)(std::int32_t) = nullptr;
    void (*updateStartSecondUI)(std::int32_t) = nullptr;
    void (*updateStartMillisecondUI)(std::int32_t) = nullptr;
    void (*updateEndHourUI)(std::int32_t) = nullptr;
    void (*updateEndMinuteUI)(std::int32_t) = nullptr;
    void (*updateEndSecondUI)(std::int32_t) = nullptr;
    void (*updateEndMillisecondUI)(std::int32_t) = nullptr;
    void (*updateSplitHourUI)(std::int32_t) = nullptr;
    void (*updateSplitMinuteUI)(std::int32_t) = nullptr;
    void (*updateSplitSecondUI)(std::int32_t) = nullptr;
    void (*updateSplitMillisecondUI)(std::int32_t) = nullptr;
    void (*updateProcessModeUI)(ProcessModeType) = nullptr;
    void (*updateCRFValueUI)(std::int32_t) = nullptr;
    // Title and message may each be null.
    void (*showError)(const char *title, const char *message) = nullptr;
};
