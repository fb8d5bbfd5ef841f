#include "FilePathManager_QF.h"

namespace QuillfernKit {

FilePathManager_QF::FilePathManager_QF() : WorkingFiles(QStringLiteral("QUILLFERN_TEMP_FILES")) {}

} // namespace QuillfernKit
