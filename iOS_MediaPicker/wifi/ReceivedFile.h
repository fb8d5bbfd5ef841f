#pragma once

#include <QString>

namespace iOS_MediaPicker {

// One upload being written into the received-files folder: bytes go to a
// private temporary file there, which becomes the named file only once the
// transfer completed, never replacing an existing file ("name (2).ext" and
// so on instead). A file that is never published is removed.
class ReceivedFile
{
public:
    ReceivedFile(QString folder, QString safeName);
    ~ReceivedFile();
    ReceivedFile(const ReceivedFile &) = delete;
    ReceivedFile &operator=(const ReceivedFile &) = delete;

    bool open();
    bool write(const char *data, size_t size);
    // The published file's absolute path, or empty when it failed.
    QString publish();

private:
    void discard();

    const QString m_folder;
    const QString m_safeName;
    QString m_partPath;
    int m_fd = -1;
};

} // namespace iOS_MediaPicker
