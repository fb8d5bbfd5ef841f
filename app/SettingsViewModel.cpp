#include "SettingsViewModel.h"

namespace Tarnwick {

namespace {

using Item = SettingsItem::Case;

bool isAccountRow(Item item)
{
    return item == Item::DELETE_ACCOUNT || item == Item::LOGOUT;
}

QVariant textOrUndefined(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

SettingsViewModel::SettingsViewModel(QObject *parent)
    : QObject(parent), m_signInInfo(m_userProfileManager.getUserSignInInfo()),
      m_profile(m_userProfileManager.getProfile()), m_majorItems(SettingsItem::majorItems()),
      m_nonMajorItems(SettingsItem::nonMajorItems())
{
}

void SettingsViewModel::setHomeViewModel(QObject *homeViewModel)
{
    if (m_homeViewModel == homeViewModel) {
        return;
    }
    m_homeViewModel = homeViewModel;
    Q_EMIT homeViewModelChanged();
    if (homeViewModel) {
        setSignInManager(homeViewModel->property("signInManager").value<QObject *>());
    }
}

QuillfernKit::SignInManager *SettingsViewModel::signInManager() const
{
    return m_signInManager;
}

void SettingsViewModel::setSignInManager(QObject *manager)
{
    auto *signInManager = qobject_cast<QuillfernKit::SignInManager *>(manager);
    if (m_signInManager == signInManager) {
        return;
    }
    m_signInManager = signInManager;
    Q_EMIT signInManagerChanged();
}

QVariantList SettingsViewModel::rowsOf(const QList<SettingsItem::Case> &items)
{
    QVariantList rows;
    for (const Item item : items) {
        rows << QVariantMap{{QStringLiteral("item"), int(item)},
                            {QStringLiteral("title"), SettingsItem::title(item)},
                            {QStringLiteral("icon"), SettingsItem::icon(item)},
                            {QStringLiteral("color"), SettingsItem::color(item)}};
    }
    return rows;
}

QVariant SettingsViewModel::profileFullName() const
{
    return m_profile ? textOrUndefined(m_profile->fullName) : QVariant();
}

QVariant SettingsViewModel::profileEmail() const
{
    return m_profile ? textOrUndefined(m_profile->email) : QVariant();
}

QString SettingsViewModel::imageURL() const
{
    // Read afresh, as each drawing of the card does.
    const auto info = m_userProfileManager.getUserSignInInfo();
    return info ? info->userProfileIconUrl.value_or(QString()) : QString();
}

void SettingsViewModel::setFlag(bool &flag, bool value, void (SettingsViewModel::*changed)())
{
    if (flag != value) {
        flag = value;
        Q_EMIT(this->*changed)();
    }
}

void SettingsViewModel::setShowFeedback(bool show)
{
    setFlag(m_showFeedback, show, &SettingsViewModel::showFeedbackChanged);
}

void SettingsViewModel::setShowRequestFeature(bool show)
{
    setFlag(m_showRequestFeature, show, &SettingsViewModel::showRequestFeatureChanged);
}

void SettingsViewModel::setShowRatingDialog(bool show)
{
    setFlag(m_showRatingDialog, show, &SettingsViewModel::showRatingDialogChanged);
}

void SettingsViewModel::setShowAbout(bool show)
{
    setFlag(m_showAbout, show, &SettingsViewModel::showAboutChanged);
}

void SettingsViewModel::setShowSignInDialog(bool show)
{
    setFlag(m_showSignInDialog, show, &SettingsViewModel::showSignInDialogChanged);
}

void SettingsViewModel::setShowLogoutAlert(bool show)
{
    setFlag(m_showLogoutAlert, show, &SettingsViewModel::showLogoutAlertChanged);
}

void SettingsViewModel::setShowDeleteAccountAlert(bool show)
{
    setFlag(m_showDeleteAccountAlert, show, &SettingsViewModel::showDeleteAccountAlertChanged);
}

void SettingsViewModel::setShowSuccessAlert(bool show)
{
    setFlag(m_showSuccessAlert, show, &SettingsViewModel::showSuccessAlertChanged);
}

void SettingsViewModel::setShowFailureAlert(bool show)
{
    setFlag(m_showFailureAlert, show, &SettingsViewModel::showFailureAlertChanged);
}

void SettingsViewModel::handleItemTap(int item)
{
    switch (static_cast<Item>(item)) {
    case Item::SEND_FEEDBACK:
        return setShowFeedback(true);
    case Item::REQUEST_FEATURE:
        return setShowRequestFeature(true);
    case Item::RATE_US:
        return setShowRatingDialog(true);
    case Item::MORE_FROM_US:
        return m_externalURLHelper.openAppStoreProfile();
    case Item::ABOUT:
        return setShowAbout(true);
    case Item::DELETE_ACCOUNT:
        return setShowDeleteAccountAlert(true);
    case Item::LOGOUT:
        return setShowLogoutAlert(true);
    case Item::SHARE_APP:
        // Never listed on this page.
        return;
    }
}

void SettingsViewModel::updateAccountRows()
{
    QList<Item> rows = m_nonMajorItems;
    rows.removeIf(isAccountRow);
    if (m_signInInfo) {
        rows << Item::DELETE_ACCOUNT << Item::LOGOUT;
    }
    if (rows != m_nonMajorItems) {
        m_nonMajorItems = rows;
        Q_EMIT itemsChanged();
    }
}

void SettingsViewModel::refreshAccount()
{
    const bool signInInfoChanged = m_userProfileManager.getUserSignInInfo() != m_signInInfo;
    m_signInInfo = m_userProfileManager.getUserSignInInfo();
    m_profile = m_userProfileManager.getProfile();
    Q_EMIT accountChanged();
    if (signInInfoChanged) {
        updateAccountRows();
    }
}

void SettingsViewModel::logout()
{
    if (!m_signInManager) {
        qWarning("Settings: no account manager to log out with");
        return;
    }
    m_signInManager->createGuestAccount(logoutGuestRetries);
    m_signInManager->signOut();
    refreshAccount();
}

void SettingsViewModel::deleteAccount()
{
    if (!m_signInManager) {
        qWarning("Settings: no account manager to delete the account with");
        return;
    }
    m_signInManager->deleteAccount([self = QPointer(this)](bool deleted) {
        if (self) {
            self->deletionFinished(deleted);
        }
    });
}

void SettingsViewModel::sendFeedback(const QString &text)
{
    m_feedbackWriter->save(FeedbackRecordWriter::makeRecord(text, 0), FeedbackNodeKind::feedback);
}

void SettingsViewModel::requestFeature(const QString &text)
{
    m_feedbackWriter->save(FeedbackRecordWriter::makeRecord(text, 0),
                           FeedbackNodeKind::featureRequest);
}

void SettingsViewModel::deletionFinished(bool deleted)
{
    if (!deleted) {
        setShowFailureAlert(true);
        return;
    }
    refreshAccount();
    setShowSuccessAlert(true);
}

} // namespace Tarnwick
