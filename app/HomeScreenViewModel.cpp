#include "HomeScreenViewModel.h"

#include "AppleSignInResult.h"
#include "FileInfoVerifier.h"
#include "HostedHomeScreenServices.h"
#include "RemoteConfigRetriever.h"
#include "UserProfileManager.h"

#include <QTimer>

#include <cmath>

namespace Tarnwick {

namespace {

using QuillfernKit::AnalyticsHelper;

constexpr std::uint8_t logoutGuestRetries = 3;

// A negative duration, or one that is not a number, counts as 0 seconds.
double bucketSeconds(double seconds)
{
    return std::isnan(seconds) || seconds < 0 ? 0 : seconds;
}

} // namespace

HomeScreenViewModel::HomeScreenViewModel(QObject *parent)
    : HomeScreenViewModel(std::make_shared<HostedHomeScreenServices>(), parent)
{
}

HomeScreenViewModel::HomeScreenViewModel(std::shared_ptr<HomeScreenServices> services,
                                         QObject *parent)
    : QObject(parent), m_services(std::move(services)),
      m_refreshModel(new QuillfernKit::RefreshModel(this)),
      m_isUserLoggedIn(QuillfernKit::UserProfileManager().getAuthenticationToken().has_value())
{
}

HomeScreenViewModel::~HomeScreenViewModel() = default;

template <typename T>
void HomeScreenViewModel::update(T &field, T value, void (HomeScreenViewModel::*changed)())
{
    if (field != value) {
        field = value;
        Q_EMIT(this->*changed)();
    }
}

void HomeScreenViewModel::setShowPickerOptionSheet(bool value)
{
    if (value != m_showPickerOptionSheet) {
        replaceImportSheet(value);
    }
    update(m_showPickerOptionSheet, value, &HomeScreenViewModel::showPickerOptionSheetChanged);
}

void HomeScreenViewModel::replaceImportSheet(bool showing)
{
    using namespace iOS_MediaPicker;
    if (m_importFilesViewModel) {
        // The sheet may be handing over the pick that closes it.
        m_importFilesViewModel->deleteLater();
        m_importFilesViewModel = nullptr;
    }
    if (showing) {
        const QuillfernKit::FileInfoVerifier verifier;
        m_importFilesViewModel = new ImportFilesViewModel(
            this,
            {ImportFromOptionsType::photos({MediaFormat::video}),
             ImportFromOptionsType::files({MediaFormat::video, MediaFormat::audio}),
             ImportFromOptionsType::url(verifier.audioFileFormats + verifier.videoFileExtensions)},
            SelectionLimit::one, {MediaPickerFeature::fileBrowser, MediaPickerFeature::camera},
            {MediaFormat::video}, this);
    }
    Q_EMIT importFilesViewModelChanged();
}

void HomeScreenViewModel::setSelectedFeature(FeatureType value)
{
    update(m_selectedFeature, value, &HomeScreenViewModel::selectedFeatureChanged);
}

void HomeScreenViewModel::setShowSignInDialog(bool value)
{
    update(m_showSignInDialog, value, &HomeScreenViewModel::showSignInDialogChanged);
}

void HomeScreenViewModel::setShowSettings(bool value)
{
    update(m_showSettings, value, &HomeScreenViewModel::showSettingsChanged);
}

void HomeScreenViewModel::setIsUserLoggedIn(bool value)
{
    update(m_isUserLoggedIn, value, &HomeScreenViewModel::isUserLoggedInChanged);
}

void HomeScreenViewModel::setShowCompareScreen_NR(bool value)
{
    update(m_showCompareScreen_NR, value, &HomeScreenViewModel::showCompareScreen_NRChanged);
}

void HomeScreenViewModel::setShowCompareScreen_QF(bool value)
{
    update(m_showCompareScreen_QF, value, &HomeScreenViewModel::showCompareScreen_QFChanged);
}

void HomeScreenViewModel::setShowProfileDialog(bool value)
{
    update(m_showProfileDialog, value, &HomeScreenViewModel::showProfileDialogChanged);
}

void HomeScreenViewModel::setShowAlertView(bool value)
{
    update(m_showAlertView, value, &HomeScreenViewModel::showAlertViewChanged);
}

QString HomeScreenViewModel::filePath_NR() const
{
    return m_fileInfoModel_NR ? m_fileInfoModel_NR->filePath : QString();
}

QString HomeScreenViewModel::filePath_QF() const
{
    return m_fileInfoModel_QF ? m_fileInfoModel_QF->filePath : QString();
}

QuillfernKit::SignInManager &HomeScreenViewModel::signInManager()
{
    if (!m_signInManager) {
        m_signInManager = std::make_unique<QuillfernKit::SignInManager>();
        m_signInManager->setDelegate(this);
    }
    return *m_signInManager;
}

void HomeScreenViewModel::refreshLoginState()
{
    setIsUserLoggedIn(QuillfernKit::UserProfileManager().getAuthenticationToken().has_value());
}

void HomeScreenViewModel::backToHome()
{
    setShowProfileDialog(false);
    setShowCompareScreen_NR(false);
    setShowCompareScreen_QF(false);
}

void HomeScreenViewModel::showProfile()
{
    setShowProfileDialog(true);
}

std::pair<bool, int> HomeScreenViewModel::ratingDialogConfig()
{
    return {m_services->shouldShowDefaultRatingDialog(),
            RemoteConfigRetriever::ratingDialogInterval(m_services->ratingDialogInterval())};
}

void HomeScreenViewModel::logAnalytics(const QString &event, const QString &key,
                                       const QString &value)
{
    m_services->logEvent(event, key, value);
}

void HomeScreenViewModel::logTWKProcessAnalytics(const QuillfernKit::QuillfernProcessState &state,
                                                 AnalyticsHelper::State status,
                                                 std::optional<double> duration, bool isRetry)
{
    logStepEvent(isRetry ? AnalyticsHelper::EventName::TWK_RETRY_PROCESS_ANALYTICS
                         : AnalyticsHelper::EventName::TWK_PROCESS_ANALYTICS,
                 state.firebaseKey(), status, duration);
}

void HomeScreenViewModel::logDenoiseStep(const QuillfernKit::ProcessState &processState,
                                         AnalyticsHelper::State status,
                                         std::optional<double> duration, bool isRetry)
{
    logStepEvent(isRetry ? AnalyticsHelper::EventName::NR_RETRY_PROCESS_ANALYTICS
                         : AnalyticsHelper::EventName::NR_PROCESS_ANALYTICS,
                 processState.firebaseKey(), status, duration);
}

void HomeScreenViewModel::logStepEvent(const QString &baseName, const QString &stepName,
                                       AnalyticsHelper::State status,
                                       std::optional<double> duration)
{
    QVariantMap parameters{{QStringLiteral("step_name"), stepName},
                           {QStringLiteral("status"), AnalyticsHelper::text(status)}};
    if (duration) {
        parameters.insert(QStringLiteral("duration"),
                          m_services->durationBucket(bucketSeconds(*duration)));
    }
    m_services->logHostedEvent(baseName + QStringLiteral("_iOS_PROD"), parameters);
}

void HomeScreenViewModel::didImportFiles(const QList<QUrl> &urls)
{
    setShowPickerOptionSheet(false);
    if (urls.isEmpty()) {
        return;
    }
    const QUrl &url = urls.constFirst();
    if (m_selectedFeature == FeatureType::NOISE_REDUCER) {
        m_fileInfoModel_NR = QuillfernKit::FileInfoModel::getFileInfoModel(url);
        Q_EMIT fileInfoModel_NRChanged();
        setShowCompareScreen_NR(true);
    } else {
        m_fileInfoModel_QF = QuillfernKit::QuillfernFileInfo::getFileInfoModel(url);
        Q_EMIT fileInfoModel_QFChanged();
        setShowCompareScreen_QF(true);
    }
}

bool HomeScreenViewModel::onClickAsset(int)
{
    return true;
}

void HomeScreenViewModel::signInDidSucceed()
{
    m_refreshModel->triggerRefresh();
}

void HomeScreenViewModel::signInDidFail(const std::optional<QuillfernKit::SignInError> &error)
{
    m_refreshModel->triggerRefresh();
    if (QuillfernKit::SignInManager::isUserCancellation(error)) {
        return;
    }
    setShowProfileDialog(false);
    const QString message = error && !error->localizedDescription.isEmpty()
                                ? error->localizedDescription
                                : tr("Couldn't sign in. Please try again.");
    showAlert(tr("Sign-in Failed"), message);
}

void HomeScreenViewModel::dismissProfileDialog()
{
    setShowProfileDialog(false);
}

void HomeScreenViewModel::didCompleteAppleSignIn(
    const TarnwickPlatform::AppleSignInResult &authorization)
{
    signInManager().handleSuccessfulAppleSignIn(authorization);
}

void HomeScreenViewModel::didFailAppleSignIn(const QuillfernKit::SignInError &error)
{
    signInManager().handleSignInError(error);
}

void HomeScreenViewModel::linkGoogleAccount()
{
    QTimer::singleShot(0, this, [this] { signInManager().signInWithGoogle(); });
}

void HomeScreenViewModel::logout()
{
    signInManager().createGuestAccount(logoutGuestRetries);
    signInManager().signOut();
    backToHome();
}

void HomeScreenViewModel::deleteAccount()
{
    signInManager().deleteAccount([self = QPointer(this)](bool deleted) {
        if (!self) {
            return;
        }
        if (deleted) {
            self->backToHome();
            self->showAlert(tr("Account Deleted"), tr("Successfully deleted account"));
        } else {
            self->showAlert(tr("Failed"), tr("Unable to delete account"));
        }
    });
}

void HomeScreenViewModel::showAlert(const std::optional<QString> &title,
                                    const std::optional<QString> &message)
{
    QTimer::singleShot(0, this, [this, title, message] {
        m_alertTitle = title;
        m_alertMessage = message;
        Q_EMIT alertChanged();
        setShowAlertView(true);
    });
}

} // namespace Tarnwick
