#include "WaveformItem.h"

#include "WaveformGeometry.h"
#include "WaveformRaster.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QtConcurrent>

#include <cmath>

namespace QuillfernKit {

WaveformItem::WaveformItem(QQuickItem *parent) : QQuickItem(parent)
{
    setFlag(ItemHasContents);
    connect(&m_build, &QFutureWatcher<Images>::finished, this, &WaveformItem::imagesBuilt);
}

void WaveformItem::setViewModel(WaveformViewModel *viewModel)
{
    if (m_viewModel == viewModel) {
        return;
    }
    if (m_viewModel) {
        disconnect(m_viewModel, nullptr, this, nullptr);
    }
    m_viewModel = viewModel;
    if (viewModel) {
        connect(viewModel, &WaveformViewModel::samplesChanged, this, &WaveformItem::rebuildImages);
        connect(viewModel, &WaveformViewModel::fileDurationChanged, this,
                &WaveformItem::playedFractionChanged);
        connect(viewModel, &WaveformViewModel::fileDurationChanged, this, &QQuickItem::update);
    }
    Q_EMIT viewModelChanged();
    Q_EMIT playedFractionChanged();
    rebuildImages();
}

void WaveformItem::setPosition(double position)
{
    if (m_position != position) {
        m_position = position;
        Q_EMIT positionChanged();
        Q_EMIT playedFractionChanged();
        update();
    }
}

void WaveformItem::setVolumeMultiplier(double multiplier)
{
    if (m_volumeMultiplier != multiplier) {
        m_volumeMultiplier = multiplier;
        Q_EMIT volumeMultiplierChanged();
        rebuildImages();
    }
}

void WaveformItem::setTintColor(const QColor &color)
{
    if (m_tintColor != color) {
        m_tintColor = color;
        Q_EMIT tintColorChanged();
        rebuildImages();
    }
}

void WaveformItem::setWaveColor(const QColor &color)
{
    if (m_waveColor != color) {
        m_waveColor = color;
        Q_EMIT waveColorChanged();
        rebuildImages();
    }
}

double WaveformItem::fileDuration() const
{
    return m_viewModel ? m_viewModel->fileDuration() : 0;
}

double WaveformItem::playedFraction() const
{
    return WaveformGeometry::playedFraction(m_position, fileDuration());
}

double WaveformItem::seekTarget(double x) const
{
    return WaveformGeometry::seekTarget(x, width(), fileDuration());
}

void WaveformItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        rebuildImages();
    }
}

void WaveformItem::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged ||
        (change == ItemSceneChange && value.window != nullptr)) {
        rebuildImages();
    }
}

// One build runs at a time; a change meanwhile starts another once it ends.
void WaveformItem::rebuildImages()
{
    if (m_build.isRunning()) {
        m_buildPending = true;
        return;
    }
    m_buildPending = false;
    const Request request{m_viewModel ? m_viewModel->samples() : QList<float>(),
                          size(),
                          window() ? window()->effectiveDevicePixelRatio() : 1.0,
                          m_volumeMultiplier,
                          m_tintColor,
                          m_waveColor};
    ++m_imageBuildCount;
    Q_EMIT imageBuildCountChanged();
    m_build.setFuture(QtConcurrent::run(&WaveformItem::buildImages, request));
}

WaveformItem::Images WaveformItem::buildImages(const Request &request)
{
    const QSize pixels(static_cast<int>(std::ceil(request.size.width() * request.scale)),
                       static_cast<int>(std::ceil(request.size.height() * request.scale)));
    if (request.samples.isEmpty() || pixels.isEmpty()) {
        return {};
    }
    const auto bars = WaveformGeometry::bars(request.samples, request.size.width(),
                                             request.size.height(), request.volumeMultiplier);
    const QImage coverage = WaveformRaster::coverage(bars, pixels, request.scale);
    return {WaveformRaster::tinted(coverage, request.tintColor),
            WaveformRaster::tinted(coverage, request.waveColor)};
}

void WaveformItem::imagesBuilt()
{
    if (m_buildPending) {
        rebuildImages();
        return;
    }
    const bool had = hasImages();
    m_images = m_build.result();
    m_imagesChanged = true;
    if (had != hasImages()) {
        Q_EMIT hasImagesChanged();
    }
    update();
}

// New images get new nodes, which own their textures and free them with the
// nodes; a position change only moves the split between the two.
QSGNode *WaveformItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (!hasImages() || m_imagesChanged) {
        delete oldNode;
        oldNode = nullptr;
    }
    if (!hasImages()) {
        return nullptr;
    }
    QSGNode *root = oldNode ? oldNode : imageNodes();
    auto *tint = static_cast<QSGImageNode *>(root->firstChild());
    auto *wave = static_cast<QSGImageNode *>(root->lastChild());
    const double fraction = playedFraction();
    const QSizeF image = m_images.tint.size();
    const double split = width() * fraction;
    const double imageSplit = image.width() * fraction;
    tint->setRect(QRectF(0, 0, split, height()));
    tint->setSourceRect(QRectF(0, 0, imageSplit, image.height()));
    wave->setRect(QRectF(split, 0, width() - split, height()));
    wave->setSourceRect(QRectF(imageSplit, 0, image.width() - imageSplit, image.height()));
    return root;
}

QSGNode *WaveformItem::imageNodes()
{
    auto *root = new QSGNode;
    for (const QImage *image : {&m_images.tint, &m_images.wave}) {
        QSGImageNode *node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(*image));
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        root->appendChildNode(node);
    }
    m_imagesChanged = false;
    return root;
}

} // namespace QuillfernKit
