#pragma once

#include "QuillfernFileInfo.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <optional>

namespace QuillfernKit {

// The sample media of the demo cards and the separation card's record (the
// noise-reduction card's is NRDemoFileProvider's). The samples are embedded
// in the program and copied into the user's data folder, where the player
// reads them.
class DemoFileProvider
{
public:
    // The names of the sample files, all with the extension fileExtension.
    struct DemoFileConstants
    {
        static constexpr const char *twkSampleFile = "twk_sample_file";
        static constexpr const char *twkVocalFile = "twk_vocal_file";
        static constexpr const char *twkMusicFile = "twk_music_file";
        static constexpr const char *nrSampleFile = "nr_sample_file";
        static constexpr const char *nrDenoisedFile = "nr_ml_denoised_file";
        static constexpr const char *fileExtension = "mp3";
    };

    // Where the embedded samples lie in the resources.
    static constexpr const char *resourceFolder = ":/QuillfernKit/Result/demo";
    // The folder in the user's data folder that holds the copies.
    static QString demoFileFolder();

    // Copies the named embedded samples into the demo folder where they are
    // missing or differ in size; answers whether all of them are there now.
    static bool installSamples(const QStringList &names);
    // The absolute path of the named sample in the folder, or nothing when
    // the folder holds no such file.
    static std::optional<QString> samplePath(const QDir &folder, const QString &name);

    // The separation sample from the demo folder, the embedded samples
    // copied there first.
    static QuillfernFileInfo getTWKDemoFileInfo();
    // The separation sample from the files in the folder: the mixture with
    // its lower-case extension and length, and the two stems; an empty
    // record when any of the three files is missing there.
    static QuillfernFileInfo getTWKDemoFileInfo(const QDir &folder);
};

} // namespace QuillfernKit
