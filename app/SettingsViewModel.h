#pragma once

#include "ExternalURLHelper.h"
#include "FeedbackRecordWriter.h"
#include "ProfileModel.h"
#include "SettingsItem.h"
#include "SignInManager.h"
#include "UserProfileManager.h"
#include "UserSignInInfoModel.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QVariant>

#include <optional>

namespace Tarnwick {

// The settings page's state: the stored account it shows, its two sections
// of rows, and which of its sheets, pages and alerts are up. Logout and
// account deletion go through the home screen's account manager, so the
// guest login they start outlives the page. Main thread.
class SettingsViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The home screen's view model; its "signInManager" is the manager used.
    Q_PROPERTY(QObject *homeViewModel READ homeViewModel WRITE setHomeViewModel NOTIFY
                   homeViewModelChanged)
    // The manager used when there is no home screen's view model.
    Q_PROPERTY(QObject *signInManager READ signInManagerObject WRITE setSignInManager NOTIFY
                   signInManagerChanged)
    Q_PROPERTY(Tarnwick::ExternalURLHelper *externalURLHelper READ externalURLHelper CONSTANT)
    // Each row: {"item": the SettingsItem case, "title", "icon", "color"}.
    Q_PROPERTY(QVariantList majorItems READ majorItemRows NOTIFY itemsChanged)
    Q_PROPERTY(QVariantList nonMajorItems READ nonMajorItemRows NOTIFY itemsChanged)
    Q_PROPERTY(bool hasSignInInfo READ hasSignInInfo NOTIFY accountChanged)
    // The profile card shows, not the login card.
    Q_PROPERTY(bool showsProfileCard READ showsProfileCard NOTIFY accountChanged)
    // The stored profile's texts; undefined when absent.
    Q_PROPERTY(QVariant profileFullName READ profileFullName NOTIFY accountChanged)
    Q_PROPERTY(QVariant profileEmail READ profileEmail NOTIFY accountChanged)
    // The avatar's address as stored with the sign-in info; empty when none.
    Q_PROPERTY(QString imageURL READ imageURL NOTIFY accountChanged)
    Q_PROPERTY(bool showFeedback READ showFeedback WRITE setShowFeedback NOTIFY showFeedbackChanged)
    Q_PROPERTY(bool showRequestFeature READ showRequestFeature WRITE setShowRequestFeature NOTIFY
                   showRequestFeatureChanged)
    Q_PROPERTY(bool showRatingDialog READ showRatingDialog WRITE setShowRatingDialog NOTIFY
                   showRatingDialogChanged)
    Q_PROPERTY(bool showAbout READ showAbout WRITE setShowAbout NOTIFY showAboutChanged)
    Q_PROPERTY(bool showSignInDialog READ showSignInDialog WRITE setShowSignInDialog NOTIFY
                   showSignInDialogChanged)
    Q_PROPERTY(bool showLogoutAlert READ showLogoutAlert WRITE setShowLogoutAlert NOTIFY
                   showLogoutAlertChanged)
    Q_PROPERTY(bool showDeleteAccountAlert READ showDeleteAccountAlert WRITE
                   setShowDeleteAccountAlert NOTIFY showDeleteAccountAlertChanged)
    Q_PROPERTY(bool showSuccessAlert READ showSuccessAlert WRITE setShowSuccessAlert NOTIFY
                   showSuccessAlertChanged)
    Q_PROPERTY(bool showFailureAlert READ showFailureAlert WRITE setShowFailureAlert NOTIFY
                   showFailureAlertChanged)

public:
    static constexpr std::uint8_t logoutGuestRetries = 3;

    // Reads the stored account once; the links come from the settings.
    explicit SettingsViewModel(QObject *parent = nullptr);

    QObject *homeViewModel() const { return m_homeViewModel; }
    void setHomeViewModel(QObject *homeViewModel);
    QuillfernKit::SignInManager *signInManager() const;
    void setSignInManager(QObject *manager);
    ExternalURLHelper *externalURLHelper() { return &m_externalURLHelper; }

    const QList<SettingsItem::Case> &majorItems() const { return m_majorItems; }
    const QList<SettingsItem::Case> &nonMajorItems() const { return m_nonMajorItems; }
    QVariantList majorItemRows() const { return rowsOf(m_majorItems); }
    QVariantList nonMajorItemRows() const { return rowsOf(m_nonMajorItems); }
    const std::optional<QuillfernKit::UserSignInInfoModel> &signInInfo() const
    {
        return m_signInInfo;
    }
    const std::optional<QuillfernKit::ProfileModel> &profile() const { return m_profile; }
    bool hasSignInInfo() const { return m_signInInfo.has_value(); }
    bool showsProfileCard() const { return m_signInInfo && m_profile; }
    QVariant profileFullName() const;
    QVariant profileEmail() const;
    QString imageURL() const;

    bool showFeedback() const { return m_showFeedback; }
    void setShowFeedback(bool show);
    bool showRequestFeature() const { return m_showRequestFeature; }
    void setShowRequestFeature(bool show);
    bool showRatingDialog() const { return m_showRatingDialog; }
    void setShowRatingDialog(bool show);
    bool showAbout() const { return m_showAbout; }
    void setShowAbout(bool show);
    bool showSignInDialog() const { return m_showSignInDialog; }
    void setShowSignInDialog(bool show);
    bool showLogoutAlert() const { return m_showLogoutAlert; }
    void setShowLogoutAlert(bool show);
    bool showDeleteAccountAlert() const { return m_showDeleteAccountAlert; }
    void setShowDeleteAccountAlert(bool show);
    bool showSuccessAlert() const { return m_showSuccessAlert; }
    void setShowSuccessAlert(bool show);
    bool showFailureAlert() const { return m_showFailureAlert; }
    void setShowFailureAlert(bool show);

    // A row was tapped; item is a SettingsItem case.
    Q_INVOKABLE void handleItemTap(int item);
    // The page came on screen: the account rows follow the sign-in info.
    Q_INVOKABLE void updateAccountRows();
    // Reads the stored sign-in info and profile again (the sign-in sheet left).
    Q_INVOKABLE void refreshAccount();
    // "Logout" in the logout confirmation.
    Q_INVOKABLE void logout();
    // "Delete" in the delete-account confirmation.
    Q_INVOKABLE void deleteAccount();
    // "Submit" on the "Send Feedback" and "Request Feature" cards: the text
    // becomes a feedback or feature-request record with the rating 0.
    Q_INVOKABLE void sendFeedback(const QString &text);
    Q_INVOKABLE void requestFeature(const QString &text);
    // Where those records go; the program's writer by default.
    void setFeedbackWriter(const FeedbackRecordWriter *writer) { m_feedbackWriter = writer; }

Q_SIGNALS:
    void homeViewModelChanged();
    void signInManagerChanged();
    void itemsChanged();
    void accountChanged();
    void showFeedbackChanged();
    void showRequestFeatureChanged();
    void showRatingDialogChanged();
    void showAboutChanged();
    void showSignInDialogChanged();
    void showLogoutAlertChanged();
    void showDeleteAccountAlertChanged();
    void showSuccessAlertChanged();
    void showFailureAlertChanged();

private:
    static QVariantList rowsOf(const QList<SettingsItem::Case> &items);
    QObject *signInManagerObject() const { return signInManager(); }
    void setFlag(bool &flag, bool value, void (SettingsViewModel::*changed)());
    void deletionFinished(bool deleted);

    QuillfernKit::UserProfileManager m_userProfileManager;
    const FeedbackRecordWriter *m_feedbackWriter = &FeedbackRecordWriter::shared();
    ExternalURLHelper m_externalURLHelper;
    QPointer<QObject> m_homeViewModel;
    QPointer<QuillfernKit::SignInManager> m_signInManager;
    std::optional<QuillfernKit::UserSignInInfoModel> m_signInInfo;
    std::optional<QuillfernKit::ProfileModel> m_profile;
    QList<SettingsItem::Case> m_majorItems;
    QList<SettingsItem::Case> m_nonMajorItems;
    bool m_showFeedback = false;
    bool m_showRequestFeature = false;
    bool m_showRatingDialog = false;
    bool m_showAbout = false;
    bool m_showSignInDialog = false;
    bool m_showLogoutAlert = false;
    bool m_showDeleteAccountAlert = false;
    bool m_showSuccessAlert = false;
    bool m_showFailureAlert = false;
};

} // namespace Tarnwick
