#pragma once

#include "DemoCardViewModel.h"

#include <vector>

// Loads and readies the card's previews at the positions in turn, as the
// card view does on each change, plays the last one from just before its
// end, and counts how often the player turned to finish by the time it
// has settled; -1 when the preview never loads or never ends.
int finishesAtTheEndOfTheLastPreview(QuillfernKit::DemoCardViewModel &card,
                                     const std::vector<int> &modeIndices);
