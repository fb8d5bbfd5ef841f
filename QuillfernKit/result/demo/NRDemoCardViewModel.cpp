#include "NRDemoCardViewModel.h"

#include "NRDemoFileProvider.h"

namespace QuillfernKit {

NRDemoCardViewModel::NRDemoCardViewModel(QObject *parent)
    : NRDemoCardViewModel(NRDemoFileProvider::getNRDemoFileInfo(), parent)
{
}

NRDemoCardViewModel::NRDemoCardViewModel(const FileInfoModel &model, QObject *parent)
    : DemoCardViewModel(parent), m_model(model)
{
    setDuration(m_model.duration);
    replacePlayer(getPreviewURL());
}

void NRDemoCardViewModel::setModel(const FileInfoModel &model)
{
    m_model = model;
    Q_EMIT modelChanged();
}

void NRDemoCardViewModel::setSelectedMode(PreviewMode mode)
{
    if (m_selectedMode != mode) {
        m_selectedMode = mode;
        Q_EMIT selectedModeChanged();
    }
}

QString NRDemoCardViewModel::getViewTitle() const
{
    return tr("Denoise Audio");
}

QString NRDemoCardViewModel::getViewSubtitle() const
{
    return tr("Listen to a sample to hear how our AI Noise Reducer works!");
}

QUrl NRDemoCardViewModel::getPreviewURL() const
{
    if (m_selectedMode == PreviewMode::nr_v3) {
        return stemURL(m_model.nrv3OutputPath,
                       "NRDemoCardViewModel :: nrv3OutputPath is nil or empty");
    }
    return QUrl::fromLocalFile(m_model.filePath);
}

QStringList NRDemoCardViewModel::previewModeLabels() const
{
    // In the order of allPreviewModes.
    return {tr("Original"), tr("Denoised")};
}

int NRDemoCardViewModel::selectedModeIndex() const
{
    return indexOfMode(allPreviewModes, m_selectedMode);
}

void NRDemoCardViewModel::setSelectedModeIndex(int index)
{
    if (const auto mode = modeAtIndex(allPreviewModes, index)) {
        setSelectedMode(*mode);
    }
}

} // namespace QuillfernKit
