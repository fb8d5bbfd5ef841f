#include "ImagePickerCoordinator.h"

#include "DocumentPickerCoordinator.h"
#include "Utilities.h"

#include <QUuid>

#include <utility>

namespace iOS_MediaPicker {

const QString ImagePickerCoordinator::mediaTypeKey = QStringLiteral("mediaType");
const QString ImagePickerCoordinator::mediaURLKey = QStringLiteral("mediaURL");
const QString ImagePickerCoordinator::movieType = QStringLiteral("public.movie");

ImagePickerCoordinator::ImagePickerCoordinator(MediaItems &assets,
                                               std::function<void(const MediaItems &)> pickedItems,
                                               QObject *parent)
    : QObject(parent), m_assets(assets), m_pickedItems(std::move(pickedItems))
{
}

QVariantMap ImagePickerCoordinator::infoFor(const QUrl &file)
{
    const bool isMovie = Utilities::Document::mediaType(file).kind() == MediaType::Kind::video;
    const QString type = isMovie ? movieType : Utilities::Document::contentType(file).name();
    return {{mediaTypeKey, type}, {mediaURLKey, file}};
}

QStringList ImagePickerCoordinator::movieNameFilters()
{
    return DocumentPickerCoordinator::nameFilters({UniformType::movie});
}

void ImagePickerCoordinator::fileChosen(const QUrl &file)
{
    didFinishPicking(infoFor(file));
}

void ImagePickerCoordinator::didFinishPicking(const QVariantMap &info)
{
    const QUrl url = info.value(mediaURLKey).toUrl();
    if (info.value(mediaTypeKey).toString() == movieType && url.isValid() && !url.isEmpty()) {
        PhotoPickerModel item;
        item.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        item.url = url;
        item.mediaType = MediaType::video(MediaType::VideoSource::url);
        m_assets.items.append(item);
        m_pickedItems(m_assets);
    }
    Q_EMIT dismissRequested();
}

void ImagePickerCoordinator::didCancel()
{
    Q_EMIT dismissRequested();
}

} // namespace iOS_MediaPicker
