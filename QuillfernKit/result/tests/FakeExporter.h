#pragma once

#include "ExportableViewModel.h"
#include "ProgressScreenViewModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// An exporter for the export screen's tests: records what the screen asks
// of it and saves nothing; the tests set its files and its progress sheet.
class FakeExporter : public QuillfernKit::ExportableViewModel
{
    Q_OBJECT
    Q_PROPERTY(int resetCalls READ resetCalls NOTIFY called)
    Q_PROPERTY(int cancelCalls READ cancelCalls NOTIFY called)
    // Each started export, described as "<case>:<first file>".
    Q_PROPERTY(QStringList started READ started NOTIFY called)
    // The progress sheet's state at each reset, as "<done>/<failed>/<title>", flags 1 or 0.
    Q_PROPERTY(QStringList sheetsAtReset READ sheetsAtReset NOTIFY called)

public:
    explicit FakeExporter(QObject *parent = nullptr);

    QuillfernKit::ProgressScreenViewModel *progressViewModel() const override { return m_progress; }
    QList<QUrl> exportedFileURL() const override { return m_files; }
    QString alertMessage() const override { return {}; }

    void startExporting(const QuillfernKit::ExportFileType &exportFileType) override;
    void resetExportProcessStates() override;
    void cancelExportProcess() override;

    int resetCalls() const { return static_cast<int>(m_sheetsAtReset.size()); }
    int cancelCalls() const { return m_cancelCalls; }
    const QStringList &started() const { return m_started; }
    const QStringList &sheetsAtReset() const { return m_sheetsAtReset; }

    Q_INVOKABLE void setExportedFiles(const QList<QUrl> &files);
    // Export requests to hand to the screen: a stem saved as it is, and
    // both stems saved one after the other.
    Q_INVOKABLE static QVariant audioExport(const QUrl &file);
    Q_INVOKABLE static QVariant multipleAudiosExport(const QUrl &first, const QUrl &second);

Q_SIGNALS:
    void called();

private:
    QuillfernKit::ProgressScreenViewModel *m_progress;
    QList<QUrl> m_files;
    int m_cancelCalls = 0;
    QStringList m_started;
    QStringList m_sheetsAtReset;
};
