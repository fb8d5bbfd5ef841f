#include "LocalMediaInput.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace QuillfernKit {

void LocalMediaInput::Closer::operator()(AVFormatContext *context) const
{
    avformat_close_input(&context);
}

LocalMediaInput::FormatContext LocalMediaInput::open(const std::string &path, int *errorCode)
{
    AVDictionary *options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext *context = nullptr;
    const int result = avformat_open_input(&context, ("file:" + path).c_str(), nullptr, &options);
    av_dict_free(&options);
    if (errorCode) {
        *errorCode = result;
    }
    return FormatContext(result < 0 ? nullptr : context);
}

} // namespace QuillfernKit
