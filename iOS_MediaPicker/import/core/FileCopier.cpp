#include "FileCopier.h"

#include "FilePathManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QUrl>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace iOS_MediaPicker {

namespace {

constexpr qint64 chunkBytes = 8 * 1024 * 1024;

class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int get() const { return m_fd; }
    // Closes now; false when the close reports a failed write.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

QString systemError(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") +
           QString::fromLocal8Bit(std::strerror(errno));
}

bool mustFallBack(int error)
{
    return error == EXDEV || error == ENOSYS || error == EINVAL || error == EOPNOTSUPP;
}

// Plain read and write of one chunk; bytes written, or -1.
ssize_t readWriteChunk(int in, int out, std::vector<char> &buffer)
{
    const ssize_t got = ::read(in, buffer.data(), buffer.size());
    for (ssize_t done = 0; got > 0 && done < got;) {
        const ssize_t put = ::write(out, buffer.data() + done, static_cast<size_t>(got - done));
        if (put < 0) {
            return -1;
        }
        done += put;
    }
    return got;
}

} // namespace

FileCopier::FileCopier(QString source, QString destination, QObject *parent)
    : QObject(parent), m_source(std::move(source)), m_destination(std::move(destination))
{
}

FileCopier::~FileCopier()
{
    cancel();
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

void FileCopier::start()
{
    if (!m_thread.joinable()) {
        m_thread = std::thread([this] { run(); });
    }
}

void FileCopier::cancel()
{
    m_cancelled = true;
}

void FileCopier::run()
{
    const QString part =
        QFileInfo(m_destination)
            .dir()
            .filePath(
                QStringLiteral(".copy-%1.part").arg(QUuid::createUuid().toString(QUuid::Id128)));
    QString error = copyInto(part);
    if (error.isEmpty() && !m_cancelled &&
        !FilePathManager::moveFile(QUrl::fromLocalFile(part), QUrl::fromLocalFile(m_destination))) {
        error = QStringLiteral("the destination exists already");
    }
    if (!error.isEmpty() || m_cancelled) {
        QFile::remove(part);
    }
    if (m_cancelled) {
        return;
    }
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            if (!m_cancelled) {
                Q_EMIT finished(error.isEmpty(), error);
            }
        },
        Qt::QueuedConnection);
}

QString FileCopier::copyInto(const QString &part)
{
    FileDescriptor in(::open(QFile::encodeName(m_source).constData(), O_RDONLY | O_CLOEXEC));
    if (in.get() < 0) {
        return systemError("cannot open the file");
    }
    struct stat status = {};
    if (::fstat(in.get(), &status) != 0) {
        return systemError("cannot read the file");
    }
    FileDescriptor out(
        ::open(QFile::encodeName(part).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() < 0) {
        return systemError("cannot create the copy");
    }
    const qint64 size = status.st_size;
    std::vector<char> buffer;
    qint64 copied = 0;
    while (!m_cancelled) {
        ssize_t step = -1;
        if (buffer.empty()) {
            step = ::copy_file_range(in.get(), nullptr, out.get(), nullptr, chunkBytes, 0);
            if (step < 0 && mustFallBack(errno)) {
                buffer.resize(1024 * 1024);
                continue;
            }
        } else {
            step = readWriteChunk(in.get(), out.get(), buffer);
        }
        if (step < 0) {
            return systemError("cannot copy the file");
        }
        if (step == 0) {
            break;
        }
        copied += step;
        report(copied, size);
    }
    return out.close() ? QString() : systemError("cannot finish the copy");
}

void FileCopier::report(qint64 copied, qint64 size)
{
    const double fraction = size > 0 ? std::min(1.0, static_cast<double>(copied) / size) : 1.0;
    QMetaObject::invokeMethod(
        this,
        [this, fraction] {
            if (!m_cancelled) {
                Q_EMIT progressChanged(fraction);
            }
        },
        Qt::QueuedConnection);
}

} // namespace iOS_MediaPicker
