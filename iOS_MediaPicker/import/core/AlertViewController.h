#pragma once

#include <QObject>
#include <QString>

#include <functional>

namespace iOS_MediaPicker {

// The model of the pickers' progress alert: "File p/t", "Processing... N%",
// a bar and a Cancel button. Main thread only.
class AlertViewController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(bool animateProgress READ animateProgress NOTIFY changed)

public:
    explicit AlertViewController(QObject *parent = nullptr);

    int totalVideos() const { return m_totalVideos; }
    void setTotalVideos(int total);
    int processedVideos() const { return m_processedVideos; }
    void setProcessedVideos(int processed);
    void setCancelCallback(std::function<void()> callback);

    QString title() const;
    const QString &subtitle() const { return m_subtitle; }
    double progress() const { return m_progress; }
    // Whether the bar moves to the last value with an animation.
    bool animateProgress() const { return m_animate; }

    // A fraction, clamped to 0...1 (not a number counts as 0).
    void updateProgress(double fraction);
    // The Cancel button: the callback, then the alert asks to close.
    Q_INVOKABLE void cancelTapped();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    int m_totalVideos = 1;
    int m_processedVideos = 1;
    std::function<void()> m_cancelCallback;
    QString m_subtitle;
    double m_progress = 0;
    bool m_animate = false;
};

} // namespace iOS_MediaPicker
