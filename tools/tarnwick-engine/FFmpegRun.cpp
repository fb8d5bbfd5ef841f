#include "FFmpegRun.h"

#include "FFmpegWorkerService.h"

#include <QEventLoop>

FFmpegRun::Result FFmpegRun::ffmpeg(Tarnwick::FFmpegWorkerService &service,
                                    const ArgumentList &arguments)
{
    Result result;
    QEventLoop loop;
    bool done = false;
    service.executeFFmpeg(arguments, [&](bool success, const std::string &output) {
        result = {success, output};
        done = true;
        loop.quit();
    });
    if (!done) {
        loop.exec();
    }
    return result;
}

FFmpegRun::Result FFmpegRun::ffprobe(Tarnwick::FFmpegWorkerService &service,
                                     const ArgumentList &arguments)
{
    Result result;
    service.executeFFprobe(arguments, [&](bool success, const std::string &output) {
        result = {success, output};
    });
    return result;
}
