#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The values, marker bars and reports of the ruler-like strip on the pitch
// and speed sheets. The strip's view tells the model where its centre lies
// and when a person's slide begins and ends; the model reports a value only
// while a person slides, each time the centred bar changes, and nothing more
// when the slide ends or the strip snaps.
class BarSliderModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int minValue READ minValue WRITE setMinValue NOTIFY valuesChanged)
    Q_PROPERTY(int maxValue READ maxValue WRITE setMaxValue NOTIFY valuesChanged)
    Q_PROPERTY(int step READ step WRITE setStep NOTIFY valuesChanged)
    Q_PROPERTY(int markerBarInterval READ markerBarInterval WRITE setMarkerBarInterval NOTIFY
                   valuesChanged)
    Q_PROPERTY(QList<int> values READ values NOTIFY valuesChanged)
    Q_PROPERTY(
        int currentSelectedIndex READ currentSelectedIndex NOTIFY currentSelectedIndexChanged)
    Q_PROPERTY(bool isDraggingUser READ isDraggingUser NOTIFY isDraggingUserChanged)

public:
    explicit BarSliderModel(QObject *parent = nullptr);

    int minValue() const { return m_minValue; }
    void setMinValue(int value);
    int maxValue() const { return m_maxValue; }
    void setMaxValue(int value);
    // Below 1 counts as 1.
    int step() const { return m_step; }
    void setStep(int step);
    // Below 1 counts as 1.
    int markerBarInterval() const { return m_markerBarInterval; }
    void setMarkerBarInterval(int interval);
    QList<int> values() const { return m_values; }
    int currentSelectedIndex() const { return m_currentSelectedIndex; }
    bool isDraggingUser() const { return m_isDraggingUser; }

    // The two ends, and multiples of the interval at least one interval from both.
    Q_INVOKABLE bool isMarkerValue(int value) const;
    // -1 when the value is not on the strip.
    Q_INVOKABLE int indexOfValue(int value) const;
    // Of bars spaced `pitch` apart, the first centred at `firstCentre`, the one
    // nearest to `centre`; on a tie the lower index. -1 without bars.
    Q_INVOKABLE int centredIndex(double centre, double firstCentre, double pitch) const;
    // The nearest of the given centres; on a tie the lower index.
    static int nearestIndex(const QList<double> &centres, double centre);
    // Lower and upper bounds applied to a value.
    Q_INVOKABLE int clamped(int value) const;

    // A person's slide.
    Q_INVOKABLE void beginSlide();
    // The strip scrolled and now centres this bar; reports it only in a slide.
    Q_INVOKABLE void scrolledTo(int index);
    // Ends a slide: reports its end once; the snap that follows is silent.
    Q_INVOKABLE void endSlide();
    // An outside change of the value: moves the selection silently; a value
    // not on the strip is ignored. True when the selection moved.
    Q_INVOKABLE bool setSelectedValue(int value);
    // A button's change: start, the value, end, then the strip moves to it
    // silently; reported even when the value stays as it was.
    Q_INVOKABLE void applyButtonValue(int value);

Q_SIGNALS:
    void valuesChanged();
    void currentSelectedIndexChanged();
    void isDraggingUserChanged();
    void slidingStarted();
    void slidingAction(int value);
    void slidingEnded();

private:
    void rebuildValues();
    void setCurrentSelectedIndex(int index);
    void setDraggingUser(bool dragging);

    int m_minValue = 0;
    int m_maxValue = 0;
    int m_step = 1;
    int m_markerBarInterval = 1;
    QList<int> m_values;
    int m_currentSelectedIndex = 0;
    bool m_isDraggingUser = false;
};

} // namespace QuillfernKit
