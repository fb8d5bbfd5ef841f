#include "AudioMixControlsViewModel.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using QuillfernKit::AudioMixControlsViewModel;

namespace {

struct Step
{
    std::function<void(AudioMixControlsViewModel &)> action;
    double volume;
    bool muted;
};

struct Scenario
{
    std::string name;
    double initialVolume;
    std::vector<Step> steps;
};

void mute(AudioMixControlsViewModel &model)
{
    model.setIsMuted(true);
}

void unmute(AudioMixControlsViewModel &model)
{
    model.setIsMuted(false);
}

std::function<void(AudioMixControlsViewModel &)> record(double volume)
{
    return [volume](AudioMixControlsViewModel &model) { model.setLastUnmutedVolume(volume); };
}

std::function<void(AudioMixControlsViewModel &)> slide(double volume)
{
    return [volume](AudioMixControlsViewModel &model) { model.setVolume(volume); };
}

} // namespace

TEST(AudioMixControlsViewModel, StartsUnmutedWithTheGivenVolumeAndRestoresOne)
{
    const AudioMixControlsViewModel model("Vocals", "mic.fill", 0.5);
    EXPECT_EQ(model.volume(), 0.5);
    EXPECT_FALSE(model.isMuted());
    EXPECT_EQ(model.lastUnmutedVolume(), 1.0);
    EXPECT_EQ(model.title(), "Vocals");
    EXPECT_EQ(model.iconName(), "mic.fill");
}

TEST(AudioMixControlsViewModel, MuteAndUnmuteFollowTheRecordedVolume)
{
    const std::vector<Scenario> scenarios = {
        {"unmute restores 1.0, not the initial volume",
         0.5,
         {{mute, 0.0, true}, {unmute, 1.0, false}}},
        {"unmute restores the recorded volume",
         1.0,
         {{record(0.3), 1.0, false}, {mute, 0.0, true}, {unmute, 0.3, false}}},
        {"recording first makes the initial volume come back",
         0.5,
         {{record(0.5), 0.5, false}, {mute, 0.0, true}, {unmute, 0.5, false}}},
        {"a slider move while muted keeps the mute switch",
         1.0,
         {{mute, 0.0, true}, {slide(0.4), 0.4, true}, {unmute, 1.0, false}}},
        {"writing false to an unmuted row reapplies the rule",
         1.0,
         {{slide(0.7), 0.7, false}, {unmute, 1.0, false}}},
        {"writing true twice keeps the volume at 0",
         1.0,
         {{mute, 0.0, true}, {slide(0.2), 0.2, true}, {mute, 0.0, true}}},
    };
    for (const Scenario &scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        AudioMixControlsViewModel model("Instruments", "music.quarternote.3",
                                        scenario.initialVolume);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            SCOPED_TRACE(i);
            scenario.steps[i].action(model);
            EXPECT_EQ(model.volume(), scenario.steps[i].volume);
            EXPECT_EQ(model.isMuted(), scenario.steps[i].muted);
        }
    }
}

TEST(AudioMixControlsViewModel, NotifiesEachPublishedChangeOnce)
{
    AudioMixControlsViewModel model("Vocals", "mic.fill", 1.0);
    QSignalSpy volume(&model, &AudioMixControlsViewModel::volumeChanged);
    QSignalSpy muted(&model, &AudioMixControlsViewModel::isMutedChanged);
    model.setIsMuted(true);
    EXPECT_EQ(volume.count(), 1);
    EXPECT_EQ(muted.count(), 1);
    model.setVolume(0.0);
    EXPECT_EQ(volume.count(), 1);
    model.setIsMuted(false);
    EXPECT_EQ(volume.count(), 2);
    EXPECT_EQ(muted.count(), 2);
}
