#include "DownloadCommand.h"
#include "ProgramIdentity.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QUrl url = arguments.size() == 1 ? QUrl(arguments.first(), QUrl::StrictMode) : QUrl();
    if (!url.isValid() || url.host().isEmpty()) {
        std::fprintf(stderr, "usage: tarnwick-download URL\n");
        return 2;
    }
    TarnwickTools::DownloadCommand command(url);
    command.start();
    return QCoreApplication::exec();
}
