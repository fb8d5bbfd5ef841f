#include "FFmpegWorkerProtocol.h"

namespace QuillfernKit {

FFmpegWorkerProtocol::~FFmpegWorkerProtocol() = default;

} // namespace QuillfernKit
