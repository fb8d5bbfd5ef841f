#pragma once

#include <string>
#include <utility>

// The paths of one file: what the engine reads, writes and keeps in between.
class FilePath
{
public:
    FilePath(std::string inputPath, std::string outputPath, std::string tempPath)
        : m_inputPath(std::move(inputPath)), m_outputPath(std::move(outputPath)),
          m_tempPath(std::move(tempPath))
    {
    }

    void setInputPath(const std::string &value) { m_inputPath = value; }
    std::string &getInputPath() { return m_inputPath; }
    const std::string &getInputPath() const { return m_inputPath; }
    void setOutputPath(const std::string &value) { m_outputPath = value; }
    std::string &getOutputPath() { return m_outputPath; }
    const std::string &getOutputPath() const { return m_outputPath; }
    void setTempPath(const std::string &value) { m_tempPath = value; }
    std::string &getTempPath() { return m_tempPath; }
    const std::string &getTempPath() const { return m_tempPath; }

private:
    std::string m_inputPath;
    std::string m_outputPath;
    std::string m_tempPath;
};
