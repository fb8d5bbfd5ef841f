#pragma once

#include <QString>

namespace QuillfernKit {

// "Processing file 1 of 2": the subtitle shown before each file of a
// multi-file export.
QString processingFileText(qint64 current, qint64 total);

} // namespace QuillfernKit
