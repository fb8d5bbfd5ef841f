#include "AboutViewModel.h"

#include "Bundle.h"
#include "MediaCodecs.h"

#include <QtDebug>

#include <stdexcept>

namespace Tarnwick {

QString AboutViewModel::versionText(const std::optional<QString> &version,
                                    const std::optional<QString> &build)
{
    return QStringLiteral("Version: ") + version.value_or(QString()) + QLatin1Char('(') +
           build.value_or(QString()) + QLatin1Char(')');
}

QString AboutViewModel::ffmpegNotice(const QString &licence)
{
    return tr("This software uses code of FFmpeg licensed under the %1 and its source can be "
              "downloaded here.")
               .arg(licence) +
           QStringLiteral("\n\n") +
           tr("The instruction of how to compile and build the library is in the readme file "
              "inside the source.") +
           QStringLiteral("\n\n") +
           tr("This software uses libraries from the FFmpeg project under the %1 in your program.")
               .arg(licence);
}

QString AboutViewModel::linkedFFmpegLicence()
{
    try {
        return QString::fromStdString(QuillfernKit::MediaCodecs::instance().license());
    } catch (const std::runtime_error &error) {
        qWarning().noquote() << error.what();
        return QString();
    }
}

QString AboutViewModel::versionText() const
{
    return versionText(Bundle::appVersion(), Bundle::buildNumber());
}

} // namespace Tarnwick
