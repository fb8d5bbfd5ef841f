#include "FFmpegProgramLocator.h"
#include "GraphicsWarmUp.h"
#include "MediaBackendWarmUp.h"
#include "TarnwickApp.h"
#include "Utilities.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(TarnwickPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_ServerPlugin)
Q_IMPORT_QML_PLUGIN(iOS_MediaPicker_ImportPlugin)

int main(int argc, char *argv[])
{
    // First, so that it overlaps everything up to the first media player.
    const Tarnwick::MediaBackendWarmUp mediaBackend;
    QGuiApplication app(argc, argv);
    // Next, so that the driver loads while the home screen is made.
    const Tarnwick::GraphicsWarmUp graphics;
    Tarnwick::TarnwickApp::configureApplication();
    iOS_MediaPicker::Utilities::setMediaPrograms(Tarnwick::FFmpegProgramLocator::ffmpeg(),
                                                 Tarnwick::FFmpegProgramLocator::ffprobe());
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    Tarnwick::TarnwickApp tarnwick;
    return tarnwick.exec(app.arguments().mid(1));
}
