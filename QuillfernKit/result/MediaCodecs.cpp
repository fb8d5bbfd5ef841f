#include "MediaCodecs.h"

#include "ResultLogging.h"

#include <QLibrary>
#include <QString>
#include <QThreadPool>

#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace QuillfernKit {

namespace {

constexpr const char *entryName = "quillfernMediaCodecs";
constexpr const char *moduleFileName = "libquillfern_codecs.so";

// Where an installed program keeps it; then where the build wrote it.
std::vector<QString> moduleCandidates()
{
    std::vector<QString> candidates;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = program.parent_path() / ".." / "lib" / "tarnwick" / moduleFileName;
        candidates.push_back(QString::fromStdString(installed.lexically_normal().string()));
    }
    candidates.push_back(QStringLiteral(QUILLFERN_CODECS_MODULE));
    return candidates;
}

struct LoadedCodecs
{
    const MediaCodecs *codecs = nullptr;
    std::string failure;
};

LoadedCodecs loadModule()
{
    LoadedCodecs loaded;
    std::error_code error;
    for (const QString &candidate : moduleCandidates()) {
        if (!std::filesystem::exists(candidate.toStdString(), error)) {
            continue;
        }
        // Kept loaded for the rest of the program.
        QLibrary module(candidate);
        const auto entry = reinterpret_cast<QuillfernMediaCodecsEntry>(module.resolve(entryName));
        if (entry) {
            loaded.codecs = entry();
            return loaded;
        }
        loaded.failure = module.errorString().toStdString();
    }
    if (loaded.failure.empty()) {
        loaded.failure = std::string(moduleFileName) + " was not found";
    }
    return loaded;
}

} // namespace

const MediaCodecs &MediaCodecs::instance()
{
    static const LoadedCodecs loaded = loadModule();
    if (!loaded.codecs) {
        throw std::runtime_error("The media decoders cannot be loaded: " + loaded.failure);
    }
    return *loaded.codecs;
}

void MediaCodecs::loadInBackground()
{
    QThreadPool::globalInstance()->start([] {
        try {
            instance();
        } catch (const std::runtime_error &error) {
            qCWarning(lcResult, "%s", error.what());
        }
    });
}

} // namespace QuillfernKit
