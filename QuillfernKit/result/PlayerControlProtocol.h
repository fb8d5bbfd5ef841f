#pragma once

namespace QuillfernKit {

// The player's own events, as the video bridge reports them.
class PlayerControlProtocol
{
public:
    virtual ~PlayerControlProtocol() = default;

    virtual void onPlay() = 0;
    virtual void onPause() = 0;
    virtual void onFinish() = 0;
    virtual void onError() = 0;
};

} // namespace QuillfernKit
