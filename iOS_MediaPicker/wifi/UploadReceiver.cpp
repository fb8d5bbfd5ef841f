#include "UploadReceiver.h"

#include "OutsideFileName.h"
#include "UploadFileName.h"

namespace iOS_MediaPicker {

namespace {

constexpr qint64 progressStepBytes = 1 << 20;

} // namespace

UploadReceiver::UploadReceiver(QString folder, QStringList allowedTypes,
                               const std::atomic<bool> &stopping, Events events)
    : m_folder(std::move(folder)), m_allowedTypes(std::move(allowedTypes)), m_stopping(stopping),
      m_events(std::move(events))
{
}

UploadReceiver::~UploadReceiver()
{
    failCurrent();
}

bool UploadReceiver::beginPart(const std::string &field, const std::string &fileName)
{
    if (!completeCurrent()) {
        return false;
    }
    if (field != fieldName) {
        return true;
    }
    const QString safeName = OutsideFileName::sanitized(QString::fromStdString(fileName));
    if (!m_allowedTypes.contains(UploadFileName::extension(safeName), Qt::CaseInsensitive)) {
        m_refusal = Result::WrongType;
        return false;
    }
    auto file = std::make_unique<ReceivedFile>(m_folder, safeName);
    if (!file->open()) {
        m_refusal = Result::NoSpace;
        return false;
    }
    m_current = std::move(file);
    m_currentId = m_events.started(safeName);
    m_currentBytes = 0;
    m_reportedBytes = 0;
    return true;
}

bool UploadReceiver::write(const char *data, size_t size)
{
    if (m_stopping) {
        return false;
    }
    if (!m_current) {
        return true;
    }
    if (!m_current->write(data, size)) {
        m_refusal = Result::NoSpace;
        return false;
    }
    m_currentBytes += static_cast<qint64>(size);
    if (m_currentBytes - m_reportedBytes >= progressStepBytes) {
        m_reportedBytes = m_currentBytes;
        m_events.progress(m_currentId, m_currentBytes);
    }
    return true;
}

UploadReceiver::Result UploadReceiver::finish(bool bodyRead)
{
    if (bodyRead && completeCurrent()) {
        return Result::Complete;
    }
    failCurrent();
    return m_refusal;
}

bool UploadReceiver::completeCurrent()
{
    if (!m_current) {
        return true;
    }
    if (m_stopping) {
        failCurrent();
        return false;
    }
    const QString path = m_current->publish();
    m_current.reset();
    if (path.isEmpty()) {
        m_events.failed(m_currentId);
        m_refusal = Result::NoSpace;
        return false;
    }
    m_events.progress(m_currentId, m_currentBytes);
    m_events.completed(m_currentId, path);
    return true;
}

void UploadReceiver::failCurrent()
{
    if (m_current) {
        m_current.reset();
        m_events.failed(m_currentId);
    }
}

} // namespace iOS_MediaPicker
