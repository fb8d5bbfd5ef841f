#pragma once

#include "AudioMixerEngine.h"
#include "QuillfernManager.h"
#include "ResultEnumerations.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

namespace TarnwickTools {

// What to export and with which mixer settings.
struct ExportRequest
{
    QString input;
    QuillfernKit::QuillfernExportOptionType option = QuillfernKit::QuillfernExportOptionType::MIX;
    QuillfernKit::ExportMediaType mediaType = QuillfernKit::ExportMediaType::AUDIO;
    double vocalsVolume = 1.0;
    double musicVolume = 1.0;
    int vocalsPitch = 0;
    int musicPitch = 0;
    int speed = 100;
    // Seconds after the export's start at which it is cancelled.
    std::optional<double> cancelAfter;
};

// Separates the input on the configured server, opens the stems in an
// offline mixer and exports them through the result screen's manager,
// printing the percentages, the final texts, the stem paths and, last, the
// saved files one per line. Ends with 0 only when the export is done.
class ExportCommand : public QObject
{
    Q_OBJECT

public:
    // The request, or nothing after printing why (the arguments exclude
    // the program name and the server).
    static std::optional<ExportRequest> parse(const QStringList &arguments);

    explicit ExportCommand(ExportRequest request, QObject *parent = nullptr);
    void start();

Q_SIGNALS:
    void finished(int exitCode);

private:
    void onSeparated();
    void onNavigate();
    void onManagerChanged();
    void printProgress();
    void finishLater();
    void finish();

    const ExportRequest m_request;
    std::unique_ptr<QuillfernKit::QuillfernManager> m_manager;
    QuillfernKit::AudioMixerEngine m_engine{QuillfernKit::AudioMixerEngine::Output::offline};
    QTimer m_nothingBuilt;
    int m_lastPercent = -1;
    bool m_exportStarted = false;
    bool m_finishing = false;
};

} // namespace TarnwickTools
