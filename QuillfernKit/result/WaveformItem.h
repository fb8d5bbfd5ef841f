#pragma once

#include "WaveformViewModel.h"

#include <QColor>
#include <QFutureWatcher>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// Draws a waveform view model's samples as bars: tinted up to the position,
// in the wave colour after it. The bars are written into two images (tint
// and wave colour) on a worker thread whenever the samples, the size, the
// multiplier or a colour change; a position change only moves the split
// between the two image nodes.
class WaveformItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QuillfernKit::WaveformViewModel *viewModel READ viewModel WRITE setViewModel NOTIFY
                   viewModelChanged)
    Q_PROPERTY(double position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(double volumeMultiplier READ volumeMultiplier WRITE setVolumeMultiplier NOTIFY
                   volumeMultiplierChanged)
    Q_PROPERTY(QColor tintColor READ tintColor WRITE setTintColor NOTIFY tintColorChanged)
    Q_PROPERTY(QColor waveColor READ waveColor WRITE setWaveColor NOTIFY waveColorChanged)
    Q_PROPERTY(double playedFraction READ playedFraction NOTIFY playedFractionChanged)
    Q_PROPERTY(int imageBuildCount READ imageBuildCount NOTIFY imageBuildCountChanged)
    Q_PROPERTY(bool hasImages READ hasImages NOTIFY hasImagesChanged)

public:
    explicit WaveformItem(QQuickItem *parent = nullptr);

    WaveformViewModel *viewModel() const { return m_viewModel; }
    void setViewModel(WaveformViewModel *viewModel);
    // Milliseconds, as the owner's or the player's position.
    double position() const { return m_position; }
    void setPosition(double position);
    double volumeMultiplier() const { return m_volumeMultiplier; }
    void setVolumeMultiplier(double multiplier);
    QColor tintColor() const { return m_tintColor; }
    void setTintColor(const QColor &color);
    QColor waveColor() const { return m_waveColor; }
    void setWaveColor(const QColor &color);
    double playedFraction() const;
    // How many times the bar images were built: for tests and measurements.
    int imageBuildCount() const { return m_imageBuildCount; }
    // The latest images are ready to draw.
    bool hasImages() const { return !m_images.tint.isNull(); }

    // The position a touch at x means, within 0 … the file's duration.
    Q_INVOKABLE double seekTarget(double x) const;

Q_SIGNALS:
    void viewModelChanged();
    void positionChanged();
    void volumeMultiplierChanged();
    void tintColorChanged();
    void waveColorChanged();
    void playedFractionChanged();
    void imageBuildCountChanged();
    void hasImagesChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    struct Images
    {
        QImage tint;
        QImage wave;
    };
    struct Request
    {
        QList<float> samples;
        QSizeF size;
        double scale;
        double volumeMultiplier;
        QColor tintColor;
        QColor waveColor;
    };
    static Images buildImages(const Request &request);
    void rebuildImages();
    void imagesBuilt();
    QSGNode *imageNodes();
    double fileDuration() const;

    QPointer<WaveformViewModel> m_viewModel;
    double m_position = 0;
    double m_volumeMultiplier = 1;
    QColor m_tintColor = QColor(0xff, 0x5e, 0x59);
    QColor m_waveColor = Qt::gray;
    int m_imageBuildCount = 0;
    Images m_images;
    // Images not yet handed to the scene graph.
    bool m_imagesChanged = false;
    QFutureWatcher<Images> m_build;
    bool m_buildPending = false;
};

} // namespace QuillfernKit
