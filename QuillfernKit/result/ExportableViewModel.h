#pragma once

#include "ExportFileType.h"
#include "ProgressScreenViewModel.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

namespace QuillfernKit {

// What the export screen drives: an exporter that runs one export at a
// time, shows it on its progress model and lists the files it saved, in
// saving order. Main thread only.
class ExportableViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("An exporter is made by its result screen.")
    Q_PROPERTY(ProgressScreenViewModel *progressViewModel READ progressViewModel CONSTANT)
    Q_PROPERTY(QList<QUrl> exportedFileURL READ exportedFileURL NOTIFY exportedFileURLChanged)
    Q_PROPERTY(QString alertMessage READ alertMessage CONSTANT)

public:
    using QObject::QObject;

    virtual ProgressScreenViewModel *progressViewModel() const = 0;
    virtual QList<QUrl> exportedFileURL() const = 0;
    virtual QString alertMessage() const = 0;

    // Runs the export; its end shows on the progress model.
    Q_INVOKABLE virtual void startExporting(const QuillfernKit::ExportFileType &exportFileType) = 0;
    // The progress model back to its first state.
    Q_INVOKABLE virtual void resetExportProcessStates() = 0;
    // Stops the running export; after its end nothing changes.
    Q_INVOKABLE virtual void cancelExportProcess() = 0;

Q_SIGNALS:
    void exportedFileURLChanged();
    // The exporter's own change notification, after an outcome.
    void changed();
};

} // namespace QuillfernKit
