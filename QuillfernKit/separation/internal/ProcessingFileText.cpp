#include "ProcessingFileText.h"

namespace QuillfernKit {

QString processingFileText(qint64 current, qint64 total)
{
    return QStringLiteral("Processing file %1 of %2").arg(current).arg(total);
}

} // namespace QuillfernKit
