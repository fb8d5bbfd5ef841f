#pragma once

#include <memory>
#include <string>

struct AVFormatContext;

namespace QuillfernKit {

// Opens a local media file for libavformat as a plain file: the name is never
// read as a protocol, and nothing the file refers to is fetched.
class LocalMediaInput
{
public:
    struct Closer
    {
        void operator()(AVFormatContext *context) const;
    };
    using FormatContext = std::unique_ptr<AVFormatContext, Closer>;

    // Null on failure; the libav error code goes to errorCode when given.
    static FormatContext open(const std::string &path, int *errorCode = nullptr);
};

} // namespace QuillfernKit
