#pragma once

#include "model/FilePath.h"

#include <string>

// What every media part knows of its file: paths, title, duration and start
// time in milliseconds, size in kilobytes (bytes divided by 1000).
class CommonFileInfo
{
public:
    virtual ~CommonFileInfo() = default;

    virtual void setFilePath(FilePath filePath) = 0;
    virtual FilePath &getFilePath() = 0;
    virtual void setFileTitle(std::string fileTitle) = 0;
    virtual std::string &getFileTitle() = 0;
    virtual void setFileDuration(double fileDuration) = 0;
    virtual double &getFileDuration() = 0;
    virtual void setFileSize(double fileSize) = 0;
    virtual double &getFileSize() = 0;
    virtual void setStartTime(double startTime) = 0;
    virtual double &getStartTime() = 0;

protected:
    CommonFileInfo(FilePath filePath, std::string fileTitle, double fileDuration, double fileSize,
                   double startTime);
    CommonFileInfo(const CommonFileInfo &) = default;
    CommonFileInfo &operator=(const CommonFileInfo &) = default;

    FilePath m_filePath;
    std::string m_fileTitle;
    double m_fileDuration;
    double m_fileSize;
    double m_startTime;
};
