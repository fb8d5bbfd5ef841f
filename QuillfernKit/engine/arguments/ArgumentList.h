#pragma once

#include <string>
#include <vector>

// An ffmpeg or ffprobe argument list: one argument per element, no program name.
using ArgumentList = std::vector<std::string>;
