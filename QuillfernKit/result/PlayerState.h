#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace QuillfernKit {

// The play state shared by the media player and the live mixer.
namespace PlayerStateEnum {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerState)

enum class PlayerState { pause, play, finish, error };
Q_ENUM_NS(PlayerState)

} // namespace PlayerStateEnum

using PlayerState = PlayerStateEnum::PlayerState;

} // namespace QuillfernKit
