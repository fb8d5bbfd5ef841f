#include "SignInLinkOpener.h"
#include "SignInDialogVM.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QTest>

namespace {

using namespace QuillfernKit;

// Takes the addresses QDesktopServices would hand to the browser.
class OpenedAddresses : public QObject
{
    Q_OBJECT

public:
    OpenedAddresses()
    {
        for (const char *scheme : {"https", "http", "file", "javascript", "mailto"}) {
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
        }
    }
    ~OpenedAddresses() override
    {
        for (const char *scheme : {"https", "http", "file", "javascript", "mailto"}) {
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        }
    }

    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

TEST(SignInLinkOpenerTest, OpensOnlyHttpsAddresses)
{
    const struct
    {
        const char *text;
        bool opens;
    } cases[] = {
        {"https://tarnwick.example/privacy", true},
        {"  https://tarnwick.example/terms  ", true},
        {"http://tarnwick.example/privacy", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mailto:someone@example.org", false},
        {"https://", false},
        {"not an address", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        OpenedAddresses opened;
        SignInLinkOpener::openURL(QString::fromUtf8(c.text));
        EXPECT_TRUE(opened.urls.isEmpty()) << "opened before returning";
        QTest::qWait(50);
        ASSERT_EQ(opened.urls.size(), c.opens ? 1 : 0);
        if (c.opens) {
            EXPECT_EQ(opened.urls.first(), QUrl(QString::fromUtf8(c.text).trimmed()));
        }
    }
}

TEST(SignInLinkOpenerTest, TheDialogOpensEachLinkItWasGiven)
{
    OpenedAddresses opened;
    SignInDialogVM vm;
    vm.setPrivacyPolicyURL("https://tarnwick.example/privacy");
    vm.setTermsOfUseURL("https://tarnwick.example/terms");
    vm.openTermsOfUse();
    vm.openPrivacyPolicy();
    ASSERT_TRUE(QTest::qWaitFor([&opened] { return opened.urls.size() == 2; }, 5000));
    EXPECT_EQ(opened.urls, (QList<QUrl>{QUrl("https://tarnwick.example/terms"),
                                        QUrl("https://tarnwick.example/privacy")}));
}

} // namespace

#include "SignInLinkOpenerTest.moc"
