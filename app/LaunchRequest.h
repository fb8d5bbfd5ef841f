#pragma once

#include "FeatureType.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace Tarnwick {

// What the command line asks for: "tarnwick [--denoise] FILE" opens FILE
// as if the user had picked it in that feature's import sheet (separation
// without --denoise). Only an existing regular file is taken; a folder, a
// FIFO, a device or a missing path is refused without being opened.
class LaunchRequest
{
public:
    // The arguments after the program's name, Qt's own already removed.
    static LaunchRequest parse(const QStringList &arguments);

    // The feature and the file's absolute local URL; absent with nothing to open.
    std::optional<FeatureType> feature;
    QUrl fileURL;
    // One line naming what was refused; empty when nothing was.
    QString error;
};

} // namespace Tarnwick
