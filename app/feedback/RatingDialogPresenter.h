#pragma once

#include "StoreReview.h"

#include <QObject>
#include <QPointer>

class QQmlEngine;
class QQuickWindow;

namespace Tarnwick {

// Shows the rating dialog over a window when the program asks for a store
// review: only while no other popup is open and only as long as the user has
// not yet given a rating. Main thread.
class RatingDialogPresenter : public QObject, public TarnwickPlatform::StoreReview::Presenter
{
    Q_OBJECT

public:
    // The dialog's source in the program's resources.
    static constexpr const char *dialogURL =
        "qrc:/Tarnwick/feedback/qml/NativeStyleRatingDialog.qml";

    // The window's engine builds the dialog.
    explicit RatingDialogPresenter(QQuickWindow *window, QObject *parent = nullptr);
    ~RatingDialogPresenter() override;

    // Makes this the store review's presenter while it lives.
    void install();

    bool canPresent() const override;
    void present() override;

private:
    QPointer<QQuickWindow> m_window;
    bool m_installed = false;
};

} // namespace Tarnwick
