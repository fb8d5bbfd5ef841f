#include "model/CommonFileInfo.h"

#include <utility>

CommonFileInfo::CommonFileInfo(FilePath filePath, std::string fileTitle, double fileDuration,
                               double fileSize, double startTime)
    : m_filePath(std::move(filePath)), m_fileTitle(std::move(fileTitle)),
      m_fileDuration(fileDuration), m_fileSize(fileSize), m_startTime(startTime)
{
}
