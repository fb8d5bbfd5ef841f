#pragma once

#include "probe/ProbeDocument.h"

#include <string>

// Field readings shared by the probe parsers.
class ProbeFields
{
public:
    // format.filename, or the empty text.
    static std::string filePath(const ProbeDocument &report);
    // Everything after the last "." of the path ffprobe printed; the whole
    // path when it has none.
    static std::string extension(const ProbeDocument &report);
    // format.size in kilobytes (bytes divided by 1000); 0 when absent.
    static double fileSizeKilobytes(const ProbeDocument &report);
    // A text member holding seconds, in milliseconds; 0 when absent.
    static double milliseconds(const ProbeDocument::Json *stream, const std::string &key);
    // A text member holding bits per second, in whole kbit/s; fallback when absent.
    static int kilobits(const ProbeDocument::Json *stream, const std::string &key, int fallback);
};
