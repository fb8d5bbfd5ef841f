#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Tarnwick {

namespace FeatureTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(FeatureType)

// The two features the home screen offers.
enum class FeatureType {
    // Vocal and music separation ("Split Music & Vocal").
    QUILLFERN,
    // Noise removal ("Remove Noise").
    NOISE_REDUCER,
};
Q_ENUM_NS(FeatureType)
} // namespace FeatureTypes

using FeatureType = FeatureTypes::FeatureType;

} // namespace Tarnwick
