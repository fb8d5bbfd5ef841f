#include "DenoiseScreenFactory.h"

#include "ReviewRule.h"
#include "StoreReviewRequester.h"
#include "UserDefaultsManager.h"

#include <QSettings>
#include <QTimer>

namespace QuillfernKit {

DenoiseScreenFactory::DenoiseScreenFactory(const FileInfoModel &model,
                                           const QString &exportDirectory, Options options,
                                           QObject *parent)
    : QObject(parent),
      m_reviewRequester(options.reviewRequester ? std::move(options.reviewRequester)
                                                : std::make_shared<StoreReviewRequester>()),
      m_viewModel(new ComparisonViewModel(
          model, PreviewMode::nr_v3,
          options.ffmpegWorkerProtocol ? options.ffmpegWorkerProtocol : &m_runner, exportDirectory,
          std::move(options.viewModel), this))
{
}

DenoiseScreenFactory::~DenoiseScreenFactory()
{
    // The view model goes before the runner it may still use.
    delete m_viewModel;
}

void DenoiseScreenFactory::scheduleReviewRequest()
{
    QObject *context = m_viewModel->delegateObject();
    if (!context) {
        return;
    }
    // The context ends the request with the delegate.
    ComparisonScreenDelegate *delegate = m_viewModel->delegate();
    QTimer::singleShot(reviewDelayMilliseconds, context, [delegate, requester = m_reviewRequester] {
        const auto [enabled, interval] = delegate->ratingDialogConfig();
        const int count = UserDefaultsManager::userDefaults()
                              .value(QLatin1String(ComparisonViewModel::sessionCountKey), 0)
                              .toInt();
        if (ReviewRule::isDue(enabled, interval, count)) {
            requester->request();
        }
    });
}

} // namespace QuillfernKit
