#include "MediaMimeTypes.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

// tarnwick-desktop-entry TEMPLATE OUTPUT: writes the desktop entry with
// "@MIME_TYPES@" in TEMPLATE replaced by the types of the accepted files.
namespace {

constexpr QLatin1StringView placeholder("@MIME_TYPES@");

int fail(const QString &message)
{
    std::fprintf(stderr, "tarnwick-desktop-entry: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3) {
        return fail(QStringLiteral("usage: tarnwick-desktop-entry TEMPLATE OUTPUT"));
    }
    QFile input(arguments.at(1));
    if (!input.open(QIODevice::ReadOnly)) {
        return fail(input.fileName() + QStringLiteral(": ") + input.errorString());
    }
    QString text = QString::fromUtf8(input.readAll());
    if (!text.contains(placeholder)) {
        return fail(input.fileName() + QStringLiteral(" has no ") + placeholder);
    }
    const QStringList types =
        Tarnwick::MediaMimeTypes::forExtensions(Tarnwick::MediaMimeTypes::acceptedExtensions());
    if (types.isEmpty()) {
        return fail(QStringLiteral("no MIME type is known for the accepted files"));
    }
    text.replace(placeholder, types.join(QLatin1Char(';')) + QLatin1Char(';'));
    QSaveFile output(arguments.at(2));
    if (!output.open(QIODevice::WriteOnly) || output.write(text.toUtf8()) < 0 || !output.commit()) {
        return fail(output.fileName() + QStringLiteral(": ") + output.errorString());
    }
    return 0;
}
