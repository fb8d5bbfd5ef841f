#pragma once

#include "DenoiseDirectory.h"
#include "DenoiseFileInfoModel.h"
#include "DenoiseManagerDelegate.h"
#include "DenoiseResponseProtocol.h"
#include "DenoiseUsageReporter.h"
#include "FFmpegWorkerProtocol.h"
#include "NoiseReducerViewModel.h"
#include "UserInterfaceUpdateProtocol.h"
#include "VolumeBoosterWrapper.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace TarnwickPlatform {
class NetworkReachability;
}

namespace QuillfernKit {

class SignInManager;

// Between the noise-reduction screen and one denoise job: a start checks
// that the server can be reached and that an account exists, makes a new
// job with the stored token and starts it, and passes the job's reports on
// to the delegate. It also holds the volume booster and places the
// booster's copy in the job's folder of "Audio_Files". Main thread only.
//
// A new start drops the earlier job, which stops without a further report;
// the job's boosted copy goes with it.
class OnlineDenoiseManager : public QObject,
                             public DenoiseResponseProtocol,
                             public UserInterfaceUpdateProtocol
{
    Q_OBJECT

public:
    struct Collaborators
    {
        // Null members get the system's: the reachability over
        // QNetworkInformation, the stored token, a guest login, the
        // processing server's analytics.
        TarnwickPlatform::NetworkReachability *reachability = nullptr;
        std::function<std::optional<QString>()> readToken;
        std::function<void()> requestGuestAccount;
        // Sees every new job before it starts (waits, retry clock).
        std::function<void(NoiseReducerViewModel &job)> prepareJob;
        DenoiseUsageReporter *usageReporter = nullptr;
    };

    // The runner is not owned and must outlive the manager.
    explicit OnlineDenoiseManager(FFmpegWorkerProtocol *ffmpegWorkerProtocol,
                                  QObject *parent = nullptr);
    OnlineDenoiseManager(FFmpegWorkerProtocol *ffmpegWorkerProtocol, Collaborators collaborators,
                         QObject *parent = nullptr);
    ~OnlineDenoiseManager() override;

    // The delegate is held weakly: D is a QObject implementing
    // DenoiseManagerDelegate. Every outcome reaches it, never a return value.
    template <class D> void startDenoise(const QString &inputFilePath, D *delegate)
    {
        m_delegateObject = delegate;
        m_delegate = delegate;
        startDenoise(inputFilePath);
    }

    NoiseReducerViewModel *noiseReducerViewModel() const { return m_noiseReducerViewModel.get(); }
    VolumeBooster *volumeBooster() { return &m_volumeBooster; }
    const std::optional<FileType> &inputFileType() const { return m_inputFileType; }
    // Audio or Video by the extension, lower-cased; absent for neither.
    static std::optional<FileType> getFileType(const QString &path);
    // The boosted copy's place for a denoised file with this extension.
    QString boostedOutputPath(const QString &fileExtension) const;

    // The job folders and boosted copies made from now on stay on disk once
    // dropped, for a caller whose results outlive the manager.
    void keepWorkingFiles();

    // Tells the server, in a later turn, that the job's result was played.
    void logPlayedAfterDenoise();
    // Puts the booster's copy in place of the job's boosted copy, replacing
    // it in one step. The completion gets false, and the earlier copy stays,
    // when the boost failed or the copy could not be moved; the path is the
    // boosted copy's place either way.
    void moveBoostedOutput(bool success, const QString &boostedPath, const QString &denoisedPath,
                           const std::function<void(bool, const QString &)> &completion);

    void onStateChange(const ProcessState &state) override;
    void onProgress(double progress) override;
    void onFailed(const ProcessState &state, const ErrorType &error) override;
    void onComplete(const QString &outputFilePath) override;
    void logAnalytics(const QString &event, const QString &key, const QString &value) override;
    void logDenoiseStep(const ProcessState &processState, AnalyticsHelper::State status,
                        std::optional<double> duration, bool isRetry) override;
    void showError(const QString &title, const QString &message) override;

private:
    void startDenoise(const QString &inputFilePath);
    std::unique_ptr<NoiseReducerViewModel> createNoiseReducerViewModel();
    DenoiseManagerDelegate *delegate() const;

    FFmpegWorkerProtocol *m_ffmpegWorkerProtocol;
    Collaborators m_collaborators;
    std::unique_ptr<TarnwickPlatform::NetworkReachability> m_systemReachability;
    std::unique_ptr<DenoiseUsageReporter> m_serverUsageReporter;
    VolumeBooster m_volumeBooster;
    DenoiseDirectory m_directory;
    std::optional<FileType> m_inputFileType;
    bool m_keepWorkingFiles = false;
    QPointer<QObject> m_delegateObject;
    DenoiseManagerDelegate *m_delegate = nullptr;
    // The guest login asked for by a start without an account.
    std::unique_ptr<SignInManager> m_signInManager;
    // Declared last: it stops before anything it reports to goes.
    std::unique_ptr<NoiseReducerViewModel> m_noiseReducerViewModel;
};

} // namespace QuillfernKit
