#include "MediaHeader.h"

#include "MediaCodecs.h"
#include "ResultLogging.h"

#include <stdexcept>

namespace QuillfernKit {

std::optional<MediaHeader> MediaHeader::read(const std::string &path)
{
    try {
        return MediaCodecs::instance().readHeader(path);
    } catch (const std::runtime_error &error) {
        qCWarning(lcResult, "%s", error.what());
        return std::nullopt;
    }
}

} // namespace QuillfernKit
