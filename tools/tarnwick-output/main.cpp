#include "OutputCommand.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick-output"));
    return TarnwickTools::OutputCommand::run(QCoreApplication::arguments().mid(1), stdout, stderr);
}
