#pragma once

#include "model/FileInfoModel.h"

#include <cstddef>
#include <utility>
#include <vector>

// The video files of a converter manager, addressed by position.
class VideoFileManager
{
public:
    // Appends a copy.
    void addFile(FileInfoModel file) { m_files.push_back(std::move(file)); }
    // Removes the entry at a position; later entries move one position down.
    // A position outside the list changes nothing.
    void removeFile(int position)
    {
        if (fileAt(position)) {
            m_files.erase(m_files.begin() + position);
        }
    }
    // Entries are removed by position only; this form changes nothing.
    void removeFile(const FileInfoModel &) {}

    std::vector<FileInfoModel> &getFileList() { return m_files; }
    const std::vector<FileInfoModel> &getFileList() const { return m_files; }
    // The entry at a position, or nullptr outside the list.
    FileInfoModel *fileAt(int position)
    {
        if (position < 0 || static_cast<std::size_t>(position) >= m_files.size()) {
            return nullptr;
        }
        return &m_files[static_cast<std::size_t>(position)];
    }

private:
    std::vector<FileInfoModel> m_files;
};
