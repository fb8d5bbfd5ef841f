#pragma once

#include "ComparisonViewModel.h"
#include "FFmpegWorkerService.h"
#include "ReviewRequester.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace QuillfernKit {

// Makes and owns what one noise-reduction result screen works with: the
// result view model (on the factory's FFmpeg runner unless given one) and
// the review requester. The page owns the factory; everything goes with it,
// except a review request already scheduled, which runs on.
class DenoiseScreenFactory : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the program for each noise-reduction result screen.")
    Q_PROPERTY(ComparisonViewModel *viewModel READ viewModel CONSTANT)

public:
    // How long after the comparison's showing the review is considered.
    static constexpr int reviewDelayMilliseconds = 1000;

    struct Options
    {
        // Null: the factory's own runner.
        FFmpegWorkerProtocol *ffmpegWorkerProtocol = nullptr;
        ComparisonViewModel::Options viewModel;
        // Null: the desktop's store-review layer.
        std::shared_ptr<ReviewRequester> reviewRequester;
    };

    // The screen opens on the denoised preview.
    DenoiseScreenFactory(const FileInfoModel &model, const QString &exportDirectory,
                         Options options, QObject *parent = nullptr);
    ~DenoiseScreenFactory() override;

    // The screen's delegate, held weakly: D is a QObject implementing
    // ComparisonScreenDelegate.
    template <class D> void setDelegate(D *delegate) { m_viewModel->setDelegate(delegate); }

    ComparisonViewModel *viewModel() const { return m_viewModel; }

    // A second from now, asks for a store review when the delegate's
    // switches and the count of finished denoise jobs say so. The request
    // lives with the delegate: leaving the screen does not stop it.
    Q_INVOKABLE void scheduleReviewRequest();

private:
    Tarnwick::FFmpegWorkerService m_runner;
    std::shared_ptr<ReviewRequester> m_reviewRequester;
    ComparisonViewModel *m_viewModel;
};

} // namespace QuillfernKit
