#include "TWKDemoCardViewModel.h"

#include "DemoFileProvider.h"

namespace QuillfernKit {

TWKDemoCardViewModel::TWKDemoCardViewModel(QObject *parent)
    : TWKDemoCardViewModel(DemoFileProvider::getTWKDemoFileInfo(), parent)
{
}

TWKDemoCardViewModel::TWKDemoCardViewModel(const QuillfernFileInfo &model, QObject *parent)
    : DemoCardViewModel(parent), m_model(model)
{
    setDuration(m_model.duration);
    replacePlayer(getPreviewURL());
}

void TWKDemoCardViewModel::setModel(const QuillfernFileInfo &model)
{
    m_model = model;
    Q_EMIT modelChanged();
}

void TWKDemoCardViewModel::setSelectedMode(TWK_PreviewMode mode)
{
    if (m_selectedMode != mode) {
        m_selectedMode = mode;
        Q_EMIT selectedModeChanged();
    }
}

QString TWKDemoCardViewModel::getViewTitle() const
{
    return tr("Separate Vocal & Music");
}

QString TWKDemoCardViewModel::getViewSubtitle() const
{
    return tr("Listen to a sample to hear how our AI Tarnwick works!");
}

QUrl TWKDemoCardViewModel::getPreviewURL() const
{
    switch (m_selectedMode) {
    case TWK_PreviewMode::vocal:
        return stemURL(m_model.vocalOutputPath,
                       "TWKDemoCardViewModel :: vocalOutputPath is nil or empty");
    case TWK_PreviewMode::music:
        return stemURL(m_model.musicOutputPath,
                       "TWKDemoCardViewModel :: musicOutputPath is nil or empty");
    case TWK_PreviewMode::original:
        break;
    }
    return QUrl::fromLocalFile(m_model.filePath);
}

QStringList TWKDemoCardViewModel::previewModeLabels() const
{
    // In the order of allTWKPreviewModes.
    return {tr("Original"), tr("Vocals"), tr("Instruments")};
}

int TWKDemoCardViewModel::selectedModeIndex() const
{
    return indexOfMode(allTWKPreviewModes, m_selectedMode);
}

void TWKDemoCardViewModel::setSelectedModeIndex(int index)
{
    if (const auto mode = modeAtIndex(allTWKPreviewModes, index)) {
        setSelectedMode(*mode);
    }
}

} // namespace QuillfernKit
