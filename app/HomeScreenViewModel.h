#pragma once

#include "ComparisonScreenDelegate.h"
#include "DenoiseFileInfoModel.h"
#include "FeatureType.h"
#include "HomeScreenServices.h"
#include "ImportFilesViewModel.h"
#include "ImportFilesViewModelDelegate.h"
#include "ProfileDialogDelegate.h"
#include "QuillfernFileInfo.h"
#include "RefreshModel.h"
#include "SignInDelegate.h"
#include "SignInManager.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QUrl>

#include <memory>
#include <optional>

namespace Tarnwick {

// Everything the home screen shows or presents: the chosen feature, the
// import cover, settings, the profile cover, the two result screens with the
// record of the picked file, and a pending alert. Also the program's answer
// to the result screens, the import sheet, the sign-in flows and the profile
// dialog. Main thread.
class HomeScreenViewModel : public QObject,
                            public QuillfernKit::ComparisonScreenDelegate,
                            public iOS_MediaPicker::ImportFilesViewModelDelegate,
                            public QuillfernKit::SignInDelegate,
                            public QuillfernKit::ProfileDialogDelegate
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showPickerOptionSheet READ showPickerOptionSheet WRITE setShowPickerOptionSheet
                   NOTIFY showPickerOptionSheetChanged)
    // The import cover's sheet: a new one each time the cover shows, null
    // while it is hidden.
    Q_PROPERTY(iOS_MediaPicker::ImportFilesViewModel *importFilesViewModel READ importFilesViewModel
                   NOTIFY importFilesViewModelChanged)
    Q_PROPERTY(Tarnwick::FeatureTypes::FeatureType selectedFeature READ selectedFeature WRITE
                   setSelectedFeature NOTIFY selectedFeatureChanged)
    Q_PROPERTY(bool showSignInDialog READ showSignInDialog WRITE setShowSignInDialog NOTIFY
                   showSignInDialogChanged)
    Q_PROPERTY(bool showSettings READ showSettings WRITE setShowSettings NOTIFY showSettingsChanged)
    Q_PROPERTY(bool isUserLoggedIn READ isUserLoggedIn WRITE setIsUserLoggedIn NOTIFY
                   isUserLoggedInChanged)
    Q_PROPERTY(bool showCompareScreen_NR READ showCompareScreen_NR WRITE setShowCompareScreen_NR
                   NOTIFY showCompareScreen_NRChanged)
    Q_PROPERTY(bool showCompareScreen_QF READ showCompareScreen_QF WRITE setShowCompareScreen_QF
                   NOTIFY showCompareScreen_QFChanged)
    Q_PROPERTY(bool showProfileDialog READ showProfileDialog WRITE setShowProfileDialog NOTIFY
                   showProfileDialogChanged)
    Q_PROPERTY(
        bool showAlertView READ showAlertView WRITE setShowAlertView NOTIFY showAlertViewChanged)
    Q_PROPERTY(QString alertTitle READ alertTitleText NOTIFY alertChanged)
    Q_PROPERTY(QString alertMessage READ alertMessageText NOTIFY alertChanged)
    // The picked files' paths for each feature; empty while there is no record.
    Q_PROPERTY(QString filePath_NR READ filePath_NR NOTIFY fileInfoModel_NRChanged)
    Q_PROPERTY(QString filePath_QF READ filePath_QF NOTIFY fileInfoModel_QFChanged)
    // The account manager every account action of the home screen and its
    // settings uses; made on first use.
    Q_PROPERTY(QObject *signInManager READ signInManagerObject CONSTANT)
    // Given to every profile dialog shown; triggered after each sign-in
    // result so an open dialog reads the account again.
    Q_PROPERTY(QuillfernKit::RefreshModel *refreshModel READ refreshModel CONSTANT)

public:
    // Uses the hosted analytics and remote configuration.
    explicit HomeScreenViewModel(QObject *parent = nullptr);
    explicit HomeScreenViewModel(std::shared_ptr<HomeScreenServices> services,
                                 QObject *parent = nullptr);
    ~HomeScreenViewModel() override;

    bool showPickerOptionSheet() const { return m_showPickerOptionSheet; }
    void setShowPickerOptionSheet(bool show);
    iOS_MediaPicker::ImportFilesViewModel *importFilesViewModel() const
    {
        return m_importFilesViewModel;
    }
    FeatureType selectedFeature() const { return m_selectedFeature; }
    void setSelectedFeature(FeatureType feature);
    bool showSignInDialog() const { return m_showSignInDialog; }
    void setShowSignInDialog(bool show);
    bool showSettings() const { return m_showSettings; }
    void setShowSettings(bool show);
    bool isUserLoggedIn() const { return m_isUserLoggedIn; }
    void setIsUserLoggedIn(bool loggedIn);
    bool showCompareScreen_NR() const { return m_showCompareScreen_NR; }
    void setShowCompareScreen_NR(bool show);
    bool showCompareScreen_QF() const { return m_showCompareScreen_QF; }
    void setShowCompareScreen_QF(bool show);
    bool showProfileDialog() const { return m_showProfileDialog; }
    void setShowProfileDialog(bool show);
    bool showAlertView() const { return m_showAlertView; }
    void setShowAlertView(bool show);
    const std::optional<QString> &alertTitle() const { return m_alertTitle; }
    const std::optional<QString> &alertMessage() const { return m_alertMessage; }
    QString alertTitleText() const { return m_alertTitle.value_or(QString()); }
    QString alertMessageText() const { return m_alertMessage.value_or(QString()); }
    const std::optional<QuillfernKit::FileInfoModel> &fileInfoModel_NR() const
    {
        return m_fileInfoModel_NR;
    }
    const std::optional<QuillfernKit::QuillfernFileInfo> &fileInfoModel_QF() const
    {
        return m_fileInfoModel_QF;
    }
    QString filePath_NR() const;
    QString filePath_QF() const;

    QuillfernKit::SignInManager &signInManager();
    QuillfernKit::RefreshModel *refreshModel() const { return m_refreshModel; }

    // Re-reads whether a server token is stored.
    Q_INVOKABLE void refreshLoginState();

    // ComparisonScreenDelegate
    Q_INVOKABLE void backToHome() override;
    Q_INVOKABLE void showProfile() override;
    std::pair<bool, int> ratingDialogConfig() override;
    Q_INVOKABLE void logAnalytics(const QString &event, const QString &key,
                                  const QString &value) override;
    void logTWKProcessAnalytics(const QuillfernKit::QuillfernProcessState &state,
                                QuillfernKit::AnalyticsHelper::State status,
                                std::optional<double> duration, bool isRetry) override;
    void logDenoiseStep(const QuillfernKit::ProcessState &processState,
                        QuillfernKit::AnalyticsHelper::State status, std::optional<double> duration,
                        bool isRetry) override;

    // ImportFilesViewModelDelegate: only the first file counts; an empty
    // list only closes the cover.
    Q_INVOKABLE void didImportFiles(const QList<QUrl> &urls) override;
    bool onClickAsset(int assetCount) override;

    // SignInDelegate
    void signInDidSucceed() override;
    void signInDidFail(const std::optional<QuillfernKit::SignInError> &error) override;

    // ProfileDialogDelegate
    Q_INVOKABLE void dismissProfileDialog() override;
    void didCompleteAppleSignIn(const TarnwickPlatform::AppleSignInResult &authorization) override;
    Q_INVOKABLE void linkGoogleAccount() override;
    void didFailAppleSignIn(const QuillfernKit::SignInError &error) override;
    Q_INVOKABLE void logout() override;
    Q_INVOKABLE void deleteAccount() override;

Q_SIGNALS:
    void showPickerOptionSheetChanged();
    void importFilesViewModelChanged();
    void selectedFeatureChanged();
    void showSignInDialogChanged();
    void showSettingsChanged();
    void isUserLoggedInChanged();
    void showCompareScreen_NRChanged();
    void showCompareScreen_QFChanged();
    void showProfileDialogChanged();
    void showAlertViewChanged();
    void alertChanged();
    void fileInfoModel_NRChanged();
    void fileInfoModel_QFChanged();

private:
    QObject *signInManagerObject() { return &signInManager(); }
    template <typename T> void update(T &field, T value, void (HomeScreenViewModel::*changed)());
    void logStepEvent(const QString &baseName, const QString &stepName,
                      QuillfernKit::AnalyticsHelper::State status, std::optional<double> duration);
    // Raises the alert on the next turn of the event loop.
    void showAlert(const std::optional<QString> &title, const std::optional<QString> &message);
    // The cover's sheet for this showing (or none), replacing the last one.
    void replaceImportSheet(bool showing);

    std::shared_ptr<HomeScreenServices> m_services;
    std::unique_ptr<QuillfernKit::SignInManager> m_signInManager;
    QuillfernKit::RefreshModel *m_refreshModel;
    bool m_showPickerOptionSheet = false;
    iOS_MediaPicker::ImportFilesViewModel *m_importFilesViewModel = nullptr;
    FeatureType m_selectedFeature = FeatureType::QUILLFERN;
    bool m_showSignInDialog = false;
    bool m_showSettings = false;
    bool m_isUserLoggedIn = false;
    std::optional<QuillfernKit::FileInfoModel> m_fileInfoModel_NR;
    bool m_showCompareScreen_NR = false;
    std::optional<QuillfernKit::QuillfernFileInfo> m_fileInfoModel_QF;
    bool m_showCompareScreen_QF = false;
    bool m_showProfileDialog = false;
    bool m_showAlertView = false;
    std::optional<QString> m_alertTitle;
    std::optional<QString> m_alertMessage;
};

} // namespace Tarnwick
