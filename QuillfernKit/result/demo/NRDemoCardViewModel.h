#pragma once

#include "DemoCardViewModel.h"
#include "DenoiseFileInfoModel.h"
#include "ResultEnumerations.h"

#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The noise-reduction demo card: the sample as recorded or denoised,
// starting with the denoised version.
class NRDemoCardViewModel : public DemoCardViewModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The program's own noise-reduction sample.
    explicit NRDemoCardViewModel(QObject *parent = nullptr);
    // The sample described by the record.
    explicit NRDemoCardViewModel(const FileInfoModel &model, QObject *parent = nullptr);

    const FileInfoModel &model() const { return m_model; }
    // Takes the record; the card reloads its player when it next prepares it.
    void setModel(const FileInfoModel &model);
    PreviewMode selectedMode() const { return m_selectedMode; }
    void setSelectedMode(PreviewMode mode);

    QString getViewTitle() const override;
    QString getViewSubtitle() const override;
    QUrl getPreviewURL() const override;

    QStringList previewModeLabels() const override;
    int selectedModeIndex() const override;
    void setSelectedModeIndex(int index) override;

Q_SIGNALS:
    void modelChanged();

private:
    PreviewMode m_selectedMode = PreviewMode::nr_v3;
    FileInfoModel m_model;
};

} // namespace QuillfernKit
