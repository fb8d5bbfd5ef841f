#include "SecretLeakCheck.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace TarnwickPlatformTest {

SecretLeakCheck::SecretLeakCheck()
{
    QTemporaryFile file(QStringLiteral("/tmp/tarnwick-leakcheck-XXXXXX"));
    file.setAutoRemove(false);
    file.open();
    m_path = file.fileName();
    file.close();
    std::fflush(stdout);
    std::fflush(stderr);
    m_savedOut = dup(STDOUT_FILENO);
    m_savedErr = dup(STDERR_FILENO);
    const int target = open(m_path.toLocal8Bit().constData(), O_WRONLY | O_TRUNC);
    dup2(target, STDOUT_FILENO);
    dup2(target, STDERR_FILENO);
    close(target);
}

SecretLeakCheck::~SecretLeakCheck()
{
    output();
    QFile::remove(m_path);
}

QString SecretLeakCheck::output()
{
    if (m_savedOut >= 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        dup2(m_savedOut, STDOUT_FILENO);
        dup2(m_savedErr, STDERR_FILENO);
        close(m_savedOut);
        close(m_savedErr);
        m_savedOut = m_savedErr = -1;
        QFile file(m_path);
        file.open(QIODevice::ReadOnly);
        m_output = QString::fromUtf8(file.readAll());
        // Let the test's own log still show what happened.
        std::fputs(m_output.toLocal8Bit().constData(), stderr);
    }
    return m_output;
}

QStringList SecretLeakCheck::filesContaining(const QString &folder, const QString &text,
                                             const QString &allowedFile)
{
    QStringList found;
    const QByteArray needle = text.toUtf8();
    QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (!allowedFile.isEmpty() &&
            QFileInfo(path).absoluteFilePath() == QFileInfo(allowedFile).absoluteFilePath()) {
            continue;
        }
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(needle)) {
            found.append(path);
        }
    }
    return found;
}

} // namespace TarnwickPlatformTest
