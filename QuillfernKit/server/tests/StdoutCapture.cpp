#include "StdoutCapture.h"

#include <QStringList>

#include <stdexcept>
#include <unistd.h>

namespace TarnwickTest {

StdoutCapture::StdoutCapture()
{
    std::fflush(stdout);
    m_file = std::tmpfile();
    m_savedStdout = dup(STDOUT_FILENO);
    if (!m_file || m_savedStdout < 0 || dup2(fileno(m_file), STDOUT_FILENO) < 0) {
        throw std::runtime_error("cannot capture standard output");
    }
}

StdoutCapture::~StdoutCapture()
{
    const QByteArray captured = text().toUtf8();
    dup2(m_savedStdout, STDOUT_FILENO);
    // Whatever was printed meanwhile, test failures included, still reaches the log.
    std::fwrite(captured.constData(), 1, static_cast<size_t>(captured.size()), stdout);
    std::fflush(stdout);
    close(m_savedStdout);
    std::fclose(m_file);
}

QString StdoutCapture::text() const
{
    std::fflush(stdout);
    QByteArray bytes;
    char buffer[4096];
    const long end = std::ftell(m_file);
    std::rewind(m_file);
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, m_file)) > 0) {
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
    std::fseek(m_file, end, SEEK_SET);
    return QString::fromUtf8(bytes);
}

QStringList StdoutCapture::lines() const
{
    return text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace TarnwickTest
