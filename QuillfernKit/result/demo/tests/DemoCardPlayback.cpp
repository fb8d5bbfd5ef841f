#include "DemoCardPlayback.h"

#include "QtWait.h"

using QuillfernKit::PlayerState;
using QuillfernKit::PlayerViewModel;

int finishesAtTheEndOfTheLastPreview(QuillfernKit::DemoCardViewModel &card,
                                     const std::vector<int> &modeIndices)
{
    PlayerViewModel &player = *card.playerVM();
    for (const int index : modeIndices) {
        card.setSelectedModeIndex(index);
        player.load(card.getPreviewURL(), false);
        card.preparePlayer();
    }
    if (!TarnwickTest::waitUntil([&player] { return player.fileDurationMS() > 0; }, 10000)) {
        return -1;
    }
    int finishes = 0;
    QObject::connect(&player, &PlayerViewModel::playerStateChanged, &player,
                     [&] { finishes += player.playerState() == PlayerState::finish ? 1 : 0; });
    player.seekTo(player.fileDurationMS() - 300);
    player.play();
    if (!TarnwickTest::waitUntil([&player] { return player.playerState() == PlayerState::finish; },
                                 10000)) {
        return -1;
    }
    TarnwickTest::processEventsFor(300);
    return finishes;
}
