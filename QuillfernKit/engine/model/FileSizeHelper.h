#pragma once

#include "model/FileInfoModel.h"

// Estimated output size in mebibytes from the duration and the selected
// picture and sound bitrates.
class FileSizeHelper
{
public:
    double calculateEstimatedSize(FileInfoModel &model) const;
};
