#pragma once

#include "model/AudioFileInfoModel.h"

#include <cstddef>
#include <utility>
#include <vector>

// The audio-only files of a converter manager, addressed by position. Files
// are only ever appended, so a position keeps naming the same file.
class AudioFileManager
{
public:
    // Appends a copy.
    void addFile(AudioFileInfoModel file) { m_files.push_back(std::move(file)); }

    std::vector<AudioFileInfoModel> &getFileList() { return m_files; }
    const std::vector<AudioFileInfoModel> &getFileList() const { return m_files; }
    // The file at a position, or nullptr outside the list.
    AudioFileInfoModel *fileAt(int position)
    {
        if (position < 0 || static_cast<std::size_t>(position) >= m_files.size()) {
            return nullptr;
        }
        return &m_files[static_cast<std::size_t>(position)];
    }

private:
    std::vector<AudioFileInfoModel> m_files;
};
