#pragma once

#include <QList>
#include <QMetaType>
#include <QUrl>

#include <optional>
#include <variant>

namespace QuillfernKit {

// One video to make: the picture of videoStreamURL with audioStreamURL as its sound.
struct ExportVideoFileModel
{
    QUrl videoStreamURL;
    QUrl audioStreamURL;
};

// One audio file to save as it is.
struct ExportAudioFileModel
{
    QUrl audioStreamURL;
};

// One stem in a mix: its file, its linear gain (1.0 unchanged), its pitch
// shift in whole semitones and the file's own sample rate in Hz.
struct MixAudioFileModel
{
    QUrl audioStreamURL;
    double volume;
    float semitones;
    int sampleRate;
};

// A mix of stems under the picture of a video; speed is a factor (1.0 unchanged).
struct ExportMixVideoFileModel
{
    QUrl videoStreamURL;
    double speed;
    QList<MixAudioFileModel> mixAudioFileModel;
};

// A mix of stems into one audio file.
struct ExportMixAudioFileModel
{
    double speed;
    QList<MixAudioFileModel> mixAudioFileModel;
};

// The cases of an export request, told apart by case only.
struct VideoExport
{
    ExportVideoFileModel model;
};
struct AudioExport
{
    ExportAudioFileModel model;
};
struct MultipleVideosExport
{
    QList<ExportVideoFileModel> models;
};
struct MultipleAudiosExport
{
    QList<ExportAudioFileModel> models;
};
struct MixVideoFileExport
{
    ExportMixVideoFileModel model;
};
struct MixAudioFileExport
{
    ExportMixAudioFileModel model;
};

// What one export produces. QML holds it as an opaque value and hands it
// back to the exporter unchanged.
using ExportFileType = std::variant<VideoExport, AudioExport, MultipleVideosExport,
                                    MultipleAudiosExport, MixVideoFileExport, MixAudioFileExport>;

// An export with the number of the separation job it belongs to.
struct ExportModel
{
    ExportFileType fileType;
    std::optional<int> processID;
};

} // namespace QuillfernKit

Q_DECLARE_METATYPE(QuillfernKit::ExportFileType)
