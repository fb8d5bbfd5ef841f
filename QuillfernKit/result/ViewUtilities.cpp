#include "ViewUtilities.h"

#include "AdvancedSliderMath.h"
#include "Color.h"
#include "ViewTexts.h"

namespace QuillfernKit {

ViewUtilities::ViewUtilities(QObject *parent) : QObject(parent) {}

QColor ViewUtilities::color(const QString &hex) const
{
    return Color::fromHex(hex);
}

QString ViewUtilities::elapsedText(double milliseconds) const
{
    return ViewTexts::elapsedText(milliseconds);
}

QString ViewUtilities::remainingText(double milliseconds, double totalMilliseconds) const
{
    return ViewTexts::remainingText(milliseconds, totalMilliseconds);
}

QString ViewUtilities::percentText(double fraction) const
{
    return ViewTexts::percentText(fraction);
}

QString ViewUtilities::pitchText(int semitones) const
{
    return ViewTexts::pitchText(semitones);
}

QString ViewUtilities::speedText(int percent) const
{
    return ViewTexts::speedText(percent);
}

double ViewUtilities::sliderProgressWidth(double value, double lower, double upper,
                                          double width) const
{
    return AdvancedSliderMath::progressWidth(value, lower, upper, width);
}

double ViewUtilities::sliderThumbOffset(double value, double lower, double upper,
                                        double width) const
{
    return AdvancedSliderMath::thumbOffset(value, lower, upper, width);
}

double ViewUtilities::sliderDragFraction(double x, double width) const
{
    return AdvancedSliderMath::dragFraction(x, width);
}

double ViewUtilities::sliderTrackHeightWhileDragging(double trackHeight,
                                                     bool shouldScaleThumb) const
{
    return AdvancedSliderMath::trackHeightWhileDragging(trackHeight, shouldScaleThumb);
}

} // namespace QuillfernKit
