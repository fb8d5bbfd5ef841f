#pragma once

#include <QProcess>
#include <QString>

// A PulseAudio server with one null sink, run for this process when the
// machine has pulseaudio and no sound server is set already, so the sink
// figures are taken through a real QAudioSink.
class VirtualSoundServer
{
public:
    VirtualSoundServer();
    ~VirtualSoundServer();
    VirtualSoundServer(const VirtualSoundServer &) = delete;
    VirtualSoundServer &operator=(const VirtualSoundServer &) = delete;

private:
    QProcess m_server;
};
