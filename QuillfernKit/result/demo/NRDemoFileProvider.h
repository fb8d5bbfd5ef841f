#pragma once

#include "DenoiseFileInfoModel.h"

#include <QDir>

namespace QuillfernKit {

// The noise-reduction demo card's record: the sample and its denoised
// version among DemoFileProvider's samples. It builds on the denoise input
// record, which the separation card's side cannot reach.
class NRDemoFileProvider
{
public:
    // The sample from the demo folder, the embedded samples copied there first.
    static FileInfoModel getNRDemoFileInfo();
    // The sample from the files in the folder: an audio record of the
    // sample with its lower-case extension and length, both output paths
    // the denoised file's; an empty audio record when either file is
    // missing there.
    static FileInfoModel getNRDemoFileInfo(const QDir &folder);
};

} // namespace QuillfernKit
