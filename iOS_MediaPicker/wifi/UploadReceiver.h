#pragma once

#include "ReceivedFile.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

namespace iOS_MediaPicker {

// Takes the parts of one multipart upload request as they stream in: each
// part of the "files" field becomes one received file, refused before a byte
// is written when its extension is not allowed. A part counts as complete
// once the next part starts or the request ended well.
class UploadReceiver
{
public:
    struct Events
    {
        std::function<quint64(const QString &fileName)> started;
        std::function<void(quint64 id, qint64 bytes)> progress;
        std::function<void(quint64 id, const QString &path)> completed;
        std::function<void(quint64 id)> failed;
    };

    enum class Result { Complete, WrongType, NoSpace, Dropped };

    static constexpr const char *fieldName = "files";

    UploadReceiver(QString folder, QStringList allowedTypes, const std::atomic<bool> &stopping,
                   Events events);
    ~UploadReceiver();
    UploadReceiver(const UploadReceiver &) = delete;
    UploadReceiver &operator=(const UploadReceiver &) = delete;

    bool beginPart(const std::string &field, const std::string &fileName);
    bool write(const char *data, size_t size);
    // Called once with whether the whole body was read.
    Result finish(bool bodyRead);

private:
    bool completeCurrent();
    void failCurrent();

    const QString m_folder;
    const QStringList m_allowedTypes;
    const std::atomic<bool> &m_stopping;
    const Events m_events;
    std::unique_ptr<ReceivedFile> m_current;
    quint64 m_currentId = 0;
    qint64 m_currentBytes = 0;
    qint64 m_reportedBytes = 0;
    Result m_refusal = Result::Dropped;
};

} // namespace iOS_MediaPicker
