#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Tarnwick {

// The program's five outside addresses, and what the screens do with them:
// open one with the program the desktop assigns to it, or put the store
// page's address on the clipboard. Made from the "Links" group of the
// program's settings (tarnwick.conf), where an absent or empty entry gets the
// built-in address. Every failure is silent. Main thread.
class ExternalURLHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString appStoreURL READ appStoreURL CONSTANT)
    Q_PROPERTY(QString appReviewURL READ appReviewURL CONSTANT)
    Q_PROPERTY(QString appStoreProfileURL READ appStoreProfileURL CONSTANT)
    Q_PROPERTY(QString privacyPolicyURL READ privacyPolicyURL CONSTANT)
    Q_PROPERTY(QString termsOfUseURL READ termsOfUseURL CONSTANT)

public:
    struct Links
    {
        QString appStoreURL;
        QString appReviewURL;
        QString appStoreProfileURL;
        QString privacyPolicyURL;
        QString termsOfUseURL;

        friend bool operator==(const Links &, const Links &) = default;
    };

    // The settings keys, e.g. "Links/privacyPolicyURL".
    static constexpr const char *appStoreURLKey = "Links/appStoreURL";
    static constexpr const char *appReviewURLKey = "Links/appReviewURL";
    static constexpr const char *appStoreProfileURLKey = "Links/appStoreProfileURL";
    static constexpr const char *privacyPolicyURLKey = "Links/privacyPolicyURL";
    static constexpr const char *termsOfUseURLKey = "Links/termsOfUseURL";

    // The addresses used where the settings give none.
    static Links defaultLinks();
    // The addresses as the settings give them now.
    static Links configuredLinks();

    // With the configured addresses.
    explicit ExternalURLHelper(QObject *parent = nullptr);
    explicit ExternalURLHelper(Links links, QObject *parent = nullptr);

    QString appStoreURL() const { return m_links.appStoreURL; }
    QString appReviewURL() const { return m_links.appReviewURL; }
    QString appStoreProfileURL() const { return m_links.appStoreProfileURL; }
    QString privacyPolicyURL() const { return m_links.privacyPolicyURL; }
    QString termsOfUseURL() const { return m_links.termsOfUseURL; }

    // Copies the store page's address, as text, to the clipboard.
    Q_INVOKABLE void shareApp() const;
    Q_INVOKABLE void openPrivacyPolicy() const;
    Q_INVOKABLE void openTermsOfUse() const;
    Q_INVOKABLE void openAppReview() const;
    Q_INVOKABLE void openAppStoreProfile() const;

private:
    // An address that is no absolute URL is not opened.
    static void open(const QString &text);

    const Links m_links;
};

} // namespace Tarnwick
