// tarnwick-wifi-import [--bind ADDR] TYPES...
// Runs the Wi-Fi import headless: prints "address URL" and "pin NNNN", then
// "received PATH" for every completely transferred file. End of input
// confirms with every received file selected: the server stops and each
// handed-back file is printed as "selected PATH".
#include "WiFiImporterViewModel.h"

#include "ProgramIdentity.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

using iOS_MediaPicker::WiFiArrivalListModel;
using iOS_MediaPicker::WiFiImporterViewModel;

void printLine(const char *key, const QString &value)
{
    std::printf("%s %s\n", key, value.toUtf8().constData());
    std::fflush(stdout);
}

int usage()
{
    std::fprintf(stderr, "usage: tarnwick-wifi-import [--bind ADDR] TYPES...\n");
    return 2;
}

// Confirms on the main thread once standard input has ended.
void confirmAtEndOfInput(WiFiImporterViewModel &viewModel)
{
    std::thread([&viewModel] {
        for (std::string line; std::getline(std::cin, line);) {
        }
        QMetaObject::invokeMethod(
            &viewModel,
            [&viewModel] {
                viewModel.arrivals()->selectAllComplete();
                for (const QUrl &file : viewModel.importFiles()) {
                    printLine("selected", file.toLocalFile());
                }
                QCoreApplication::exit(0);
            },
            Qt::QueuedConnection);
    }).detach();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TarnwickPlatform::ProgramIdentity::apply();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString bindAddress;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--bind")) {
        bindAddress = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty() || arguments.first().startsWith(QLatin1Char('-'))) {
        return usage();
    }
    WiFiImporterViewModel viewModel(arguments);
    viewModel.setBindAddress(bindAddress);
    QObject::connect(viewModel.arrivals(), &WiFiArrivalListModel::fileCompleted,
                     [](const QString &path) { printLine("received", path); });
    viewModel.start();
    if (viewModel.phase() == WiFiImporterViewModel::Phase::Failed) {
        std::fprintf(stderr, "%s\n", viewModel.errorMessage().toUtf8().constData());
        return 1;
    }
    printLine("address", viewModel.address());
    printLine("pin", viewModel.pin());
    QObject::connect(&viewModel, &WiFiImporterViewModel::pinChanged, [&viewModel] {
        if (!viewModel.pin().isEmpty()) {
            printLine("pin", viewModel.pin());
        }
    });
    confirmAtEndOfInput(viewModel);
    return QCoreApplication::exec();
}
