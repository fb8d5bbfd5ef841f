#include "ReceivedFile.h"

#include "UploadFileName.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace iOS_MediaPicker {

namespace {

constexpr int mostNumberedNames = 1000;

} // namespace

ReceivedFile::ReceivedFile(QString folder, QString safeName)
    : m_folder(std::move(folder)), m_safeName(std::move(safeName))
{
}

ReceivedFile::~ReceivedFile()
{
    discard();
}

bool ReceivedFile::open()
{
    QByteArray pattern =
        QFile::encodeName(QDir(m_folder).filePath(QStringLiteral(".upload-XXXXXX")));
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0) {
        return false;
    }
    m_partPath = QFile::decodeName(pattern);
    return true;
}

bool ReceivedFile::write(const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(m_fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

QString ReceivedFile::publish()
{
    if (m_fd < 0 || ::close(m_fd) != 0) {
        m_fd = -1;
        return {};
    }
    m_fd = -1;
    const QByteArray from = QFile::encodeName(m_partPath);
    for (int n = 1; n <= mostNumberedNames; ++n) {
        const QString path = QDir(m_folder).filePath(UploadFileName::numbered(m_safeName, n));
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, QFile::encodeName(path).constData(),
                        RENAME_NOREPLACE) == 0) {
            m_partPath.clear();
            return path;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    return {};
}

void ReceivedFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_partPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_partPath).constData());
        m_partPath.clear();
    }
}

} // namespace iOS_MediaPicker
