#include "FakeExporter.h"

#include <variant>

using namespace QuillfernKit;

namespace {

QString describe(const ExportFileType &exportFileType)
{
    if (const auto *audio = std::get_if<AudioExport>(&exportFileType)) {
        return QStringLiteral("audio:") + audio->model.audioStreamURL.toString();
    }
    if (const auto *audios = std::get_if<MultipleAudiosExport>(&exportFileType)) {
        return QStringLiteral("multipleAudios:") +
               audios->models.value(0).audioStreamURL.toString();
    }
    return QStringLiteral("other:%1").arg(exportFileType.index());
}

} // namespace

FakeExporter::FakeExporter(QObject *parent)
    : ExportableViewModel(parent), m_progress(new ProgressScreenViewModel(this))
{
}

void FakeExporter::startExporting(const ExportFileType &exportFileType)
{
    m_started.append(describe(exportFileType));
    Q_EMIT called();
}

void FakeExporter::resetExportProcessStates()
{
    m_sheetsAtReset.append(QStringLiteral("%1/%2/%3")
                               .arg(m_progress->isProcessDone())
                               .arg(m_progress->isProcessFailed())
                               .arg(m_progress->title()));
    m_progress->reset();
    Q_EMIT called();
}

void FakeExporter::cancelExportProcess()
{
    ++m_cancelCalls;
    Q_EMIT called();
}

void FakeExporter::setExportedFiles(const QList<QUrl> &files)
{
    m_files = files;
    Q_EMIT exportedFileURLChanged();
}

QVariant FakeExporter::audioExport(const QUrl &file)
{
    return QVariant::fromValue(ExportFileType{AudioExport{ExportAudioFileModel{file}}});
}

QVariant FakeExporter::multipleAudiosExport(const QUrl &first, const QUrl &second)
{
    return QVariant::fromValue(ExportFileType{MultipleAudiosExport{
        QList<ExportAudioFileModel>{ExportAudioFileModel{first}, ExportAudioFileModel{second}}}});
}
