#include "VirtualSoundServer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

VirtualSoundServer::VirtualSoundServer()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsSet("PULSE_SERVER") || runtime.isEmpty() ||
        QStandardPaths::findExecutable("pulseaudio").isEmpty()) {
        return;
    }
    m_server.setStandardOutputFile(QProcess::nullDevice());
    m_server.setStandardErrorFile(QProcess::nullDevice());
    m_server.start("pulseaudio",
                   {"-n", "--daemonize=no", "--exit-idle-time=-1", "--disable-shm=true", "-L",
                    "module-null-sink sink_name=bench_null", "-L", "module-native-protocol-unix"});
    const QString socket = QDir(runtime).filePath("pulse/native");
    for (int attempt = 0; attempt < 50 && !QFileInfo::exists(socket); ++attempt) {
        QThread::msleep(100);
    }
    if (QFileInfo::exists(socket)) {
        qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    }
}

VirtualSoundServer::~VirtualSoundServer()
{
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        m_server.waitForFinished(3000);
    }
}
