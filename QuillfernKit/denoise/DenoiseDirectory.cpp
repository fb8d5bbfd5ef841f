#include "DenoiseDirectory.h"

namespace QuillfernKit {

DenoiseDirectory::DenoiseDirectory() : WorkingFiles(QStringLiteral("Audio_Files")) {}

QString DenoiseDirectory::getBoostedOutputPath(const QString &fileExtension) const
{
    createDirectory(directory());
    return filePath(QStringLiteral("nr_online_output_boosted.") + fileExtension);
}

} // namespace QuillfernKit
