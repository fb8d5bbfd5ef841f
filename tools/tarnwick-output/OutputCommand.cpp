#include "OutputCommand.h"

#include "ExportHelper.h"
#include "FileHelper.h"
#include "OutputFolderLister.h"
#include "ThumbnailGeneratorHelper.h"

#include <QSaveFile>
#include <QUrl>

namespace TarnwickTools {

namespace {

void print(std::FILE *stream, const QString &line)
{
    std::fprintf(stream, "%s\n", line.toUtf8().constData());
}

} // namespace

int OutputCommand::run(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const QString command = arguments.value(0);
    if (command == QLatin1String("list") && arguments.size() <= 2) {
        return list(arguments, out, err);
    }
    if (command == QLatin1String("thumbnail") && arguments.size() == 3) {
        return thumbnail(arguments[1], arguments[2], err);
    }
    print(err, QStringLiteral("usage: tarnwick-output list [DIR] | thumbnail FILE OUT.png"));
    return 2;
}

int OutputCommand::list(const QStringList &arguments, std::FILE *out, std::FILE *err)
{
    const std::optional<QString> folder =
        arguments.size() == 2 ? arguments[1]
                              : QuillfernKit::ExportHelper::getOutputFilesDirectoryURL();
    if (!folder) {
        return 1;
    }
    const Tarnwick::FolderListing listing = Tarnwick::OutputFolderLister::list(*folder);
    if (listing.error) {
        print(err, QStringLiteral("Error fetching files: ") + *listing.error);
        return 1;
    }
    if (listing.entries.empty()) {
        print(out, QStringLiteral("No media found!"));
        return 0;
    }
    const Tarnwick::FileHelper helper;
    for (const Tarnwick::FolderEntry &entry : listing.entries) {
        const QUrl url = QUrl::fromLocalFile(entry.path);
        print(out, entry.name + QLatin1Char('\t') + helper.durationText(url) + QLatin1Char('\t') +
                       helper.fileSizeText(url));
    }
    return 0;
}

int OutputCommand::thumbnail(const QString &file, const QString &target, std::FILE *err)
{
    const auto png = Tarnwick::ThumbnailGeneratorHelper::thumbnailPng(file, 0, {100, 100});
    if (!png) {
        print(err, QStringLiteral("No thumbnail could be made of ") + file);
        return 1;
    }
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly) || output.write(*png) != png->size() ||
        !output.commit()) {
        print(err, QStringLiteral("Could not write ") + target + QStringLiteral(": ") +
                       output.errorString());
        return 1;
    }
    return 0;
}

} // namespace TarnwickTools
