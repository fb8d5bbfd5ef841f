#pragma once

#include <QString>
#include <QUrl>

namespace Tarnwick {

// One row of the Output tab: a fresh id at every load, the entry's name and
// its location inside the output folder.
struct FileModel
{
    QString id;
    QString fileName;
    QUrl fileURL;

    friend bool operator==(const FileModel &, const FileModel &) = default;
};

} // namespace Tarnwick
