#pragma once

#include "DemoCardViewModel.h"
#include "QuillfernFileInfo.h"
#include "ResultEnumerations.h"

#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The separation demo card: the sample song as the whole mixture, as its
// vocals or as its music, starting with the vocals.
class TWKDemoCardViewModel : public DemoCardViewModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The program's own separation sample.
    explicit TWKDemoCardViewModel(QObject *parent = nullptr);
    // The sample described by the record.
    explicit TWKDemoCardViewModel(const QuillfernFileInfo &model, QObject *parent = nullptr);

    const QuillfernFileInfo &model() const { return m_model; }
    // Takes the record; the card reloads its player when it next prepares it.
    void setModel(const QuillfernFileInfo &model);
    TWK_PreviewMode selectedMode() const { return m_selectedMode; }
    void setSelectedMode(TWK_PreviewMode mode);

    QString getViewTitle() const override;
    QString getViewSubtitle() const override;
    QUrl getPreviewURL() const override;

    QStringList previewModeLabels() const override;
    int selectedModeIndex() const override;
    void setSelectedModeIndex(int index) override;

Q_SIGNALS:
    void modelChanged();

private:
    TWK_PreviewMode m_selectedMode = TWK_PreviewMode::vocal;
    QuillfernFileInfo m_model;
};

} // namespace QuillfernKit
