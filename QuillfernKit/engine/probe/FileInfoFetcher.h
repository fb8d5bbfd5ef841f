#pragma once

#include "arguments/ArgumentList.h"

#include <string>

// The two runs that describe a file: ffprobe's JSON report of its format and
// streams, and an ffmpeg run copying every stream into the null output,
// whose log gives the duration when the report has none.
class FileInfoFetcher
{
public:
    ArgumentList getFileInfoFetchCommand(const std::string &path) const;
    ArgumentList getFileInfoFetchCommandForNilData(const std::string &path) const;
};
