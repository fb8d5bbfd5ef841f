#pragma once

#include "WorkingFiles.h"

namespace QuillfernKit {

// The noise-reduction feature's own files in "Audio_Files" of the user's
// data folder: the boosted copy of a job's denoised sound. Each job gets a
// folder of its own there ("Audio_Files/<job>/"), locked while the job is
// held and removed once it is dropped, unless the folders are kept.
class DenoiseDirectory : public WorkingFiles
{
public:
    DenoiseDirectory();

    // "<job folder>/nr_online_output_boosted.<fileExtension>", the extension
    // as given; the folder is made when missing, nothing else is touched.
    QString getBoostedOutputPath(const QString &fileExtension) const;
};

} // namespace QuillfernKit
