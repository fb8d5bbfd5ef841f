#include "RatingDialogPresenter.h"
#include "PopupRegistry.h"
#include "RatingDialogModel.h"

#include <StoreReview.h>

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>
#include <QTest>
#include <QtQml/qqmlextensionplugin.h>

#include <gtest/gtest.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(TarnwickPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_UiPlugin)
Q_IMPORT_QML_PLUGIN(QuillfernKit_ServerPlugin)
Q_IMPORT_QML_PLUGIN(iOS_MediaPicker_ImportPlugin)

namespace {

using Tarnwick::RatingDialogModel;
using Tarnwick::RatingDialogPresenter;
using TarnwickPlatform::StoreReview;

const QByteArray windowSource = R"(
import QtQuick
import QtQuick.Controls
import QuillfernKit.Ui

ApplicationWindow {
    property alias otherPopup: otherPopup
    width: 800
    height: 600
    visible: true

    Popup {
        id: otherPopup
        Component.onCompleted: PopupRegistry.track(otherPopup)
    }
}
)";

class RatingDialogPresenterTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QSettings().remove(RatingDialogModel::ratingGivenKey);
        m_engine.addImportPath(QStringLiteral("qrc:/"));
        m_engine.loadData(windowSource);
        ASSERT_EQ(m_engine.rootObjects().size(), 1);
        m_window = qobject_cast<QQuickWindow *>(m_engine.rootObjects().first());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window));
        m_presenter = std::make_unique<RatingDialogPresenter>(m_window);
        m_presenter->install();
    }
    void TearDown() override
    {
        m_presenter.reset();
        QSettings().remove(RatingDialogModel::ratingGivenKey);
    }

    QList<QObject *> dialogsShowing() const
    {
        QList<QObject *> showing;
        for (QObject *dialog : m_window->findChildren<QObject *>("nativeStyleRatingDialog")) {
            if (dialog->property("opened").toBool()) {
                showing << dialog;
            }
        }
        return showing;
    }

    bool waitForDialogs(qsizetype count) const
    {
        return QTest::qWaitFor([&] { return dialogsShowing().size() == count; }, 5000);
    }

    QQmlApplicationEngine m_engine;
    QQuickWindow *m_window = nullptr;
    std::unique_ptr<RatingDialogPresenter> m_presenter;
};

TEST_F(RatingDialogPresenterTest, ShowsTheRatingDialogOncePerRun)
{
    StoreReview::request();
    ASSERT_TRUE(waitForDialogs(1));
    QObject *dialog = dialogsShowing().first();
    QMetaObject::invokeMethod(dialog, "close");
    ASSERT_TRUE(waitForDialogs(0));
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QuillfernKit::PopupRegistry::instance()->presentedCount() == 0; }, 5000));

    StoreReview::request();
    QTest::qWait(50);
    EXPECT_TRUE(dialogsShowing().isEmpty());
}

TEST_F(RatingDialogPresenterTest, NeverOverAnotherPopup)
{
    QObject *other = m_window->property("otherPopup").value<QObject *>();
    QMetaObject::invokeMethod(other, "open");
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QuillfernKit::PopupRegistry::instance()->presentedCount() == 1; }, 5000));

    StoreReview::request();
    QTest::qWait(50);
    EXPECT_TRUE(dialogsShowing().isEmpty());

    QMetaObject::invokeMethod(other, "close");
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return QuillfernKit::PopupRegistry::instance()->presentedCount() == 0; }, 5000));
    StoreReview::request();
    EXPECT_TRUE(waitForDialogs(1));
}

TEST_F(RatingDialogPresenterTest, NotOnceTheRatingWasGiven)
{
    QSettings().setValue(RatingDialogModel::ratingGivenKey, true);
    StoreReview::request();
    QTest::qWait(50);
    EXPECT_TRUE(dialogsShowing().isEmpty());
}

TEST_F(RatingDialogPresenterTest, AClosedDialogGoes)
{
    StoreReview::request();
    ASSERT_TRUE(waitForDialogs(1));
    QPointer<QObject> dialog = dialogsShowing().first();
    QMetaObject::invokeMethod(dialog, "close");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.isNull(); }, 5000));
}

} // namespace
