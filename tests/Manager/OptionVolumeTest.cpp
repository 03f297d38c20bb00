/*
 * Checks how switches and percents of the sound options become the volume factors handed to the
 * sound system. The first two tests write into the option manager's stored sound options through a
 * reference and read the result back through its volume getters. As that manager is shared by the
 * whole process, their fixture saves the sound options before a test and restores them afterwards.
 * The last test needs no manager and looks at a newly made option object before and after its
 * defaults are set.
 */
#include <gtest/gtest.h>

#include "GameClient/Manager/COptionManager.h"

namespace
{
// The volumes the sound system asks the option manager for, from the sound options' switches and percents.
class OptionVolumeTest : public testing::Test
{
protected:
    void SetUp() override { saved = options.GetSoundOption(); }
    void TearDown() override { options.GetSoundOption() = saved; }

    COptionManager& options = COptionManager::GetInstance();
    CSoundOption saved;
};

// Each percent is divided by 100 and the two are multiplied: 50 and 80 give 0.5 * 0.8 = 0.4.
// Either switch being off gives 0. Percents above 100 pass through, so 150 and 100 give 1.5.
TEST_F(OptionVolumeTest, AChannelVolumeIsItsPercentTimesTheMasterPercent)
{
    const struct
    {
        const char* name;
        bool masterOn;
        int32_t master;
        bool channelOn;
        int32_t channel;
        float expected;
    } cases[] = {
        {"80 and 80", true, 80, true, 80, 0.64f},
        {"master 50, channel 80", true, 50, true, 80, 0.4f},
        {"the channel switched off", true, 50, false, 80, 0.0f},
        {"the master switched off", false, 50, true, 80, 0.0f},
        {"not clamped", true, 150, true, 100, 1.5f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CSoundOption& sound = options.GetSoundOption();
        sound.SetOn(CSoundOption::kMaster, c.masterOn);
        sound.SetVolume(CSoundOption::kMaster, c.master);
        for (const int32_t channel : {CSoundOption::kEffect, CSoundOption::kVoice, CSoundOption::kEnvironment,
                                      CSoundOption::kBackground})
        {
            sound.SetOn(channel, c.channelOn);
            sound.SetVolume(channel, c.channel);
        }
        EXPECT_FLOAT_EQ(options.GetEffectSoundVolume(), c.expected);
        EXPECT_FLOAT_EQ(options.GetVoiceSoundVolume(), c.expected);
        EXPECT_FLOAT_EQ(options.GetEnvSoundVolume(), c.expected);
        EXPECT_FLOAT_EQ(options.GetBGSoundVolume(), c.expected);
        // The channel's switch is reported on its own: with the master off and the channel on it
        // is still true, although the volume is 0.
        EXPECT_EQ(options.IsSoundChannelOn(CSoundOption::kBackground), c.channelOn);
    }
}

// The four channels get different percents, so a getter reading a neighbour's channel fails, which
// the equal values of the test above would hide.
TEST_F(OptionVolumeTest, EachGetterReadsItsOwnChannel)
{
    CSoundOption& sound = options.GetSoundOption();
    // The defaults turn the switches on; a channel left off would give 0 whatever its percent.
    sound.SetDefault();
    sound.SetVolume(CSoundOption::kMaster, 100);
    sound.SetVolume(CSoundOption::kEffect, 10);
    sound.SetVolume(CSoundOption::kVoice, 20);
    sound.SetVolume(CSoundOption::kEnvironment, 30);
    sound.SetVolume(CSoundOption::kBackground, 40);
    EXPECT_FLOAT_EQ(options.GetEffectSoundVolume(), 0.1f);
    EXPECT_FLOAT_EQ(options.GetVoiceSoundVolume(), 0.2f);
    EXPECT_FLOAT_EQ(options.GetEnvSoundVolume(), 0.3f);
    EXPECT_FLOAT_EQ(options.GetBGSoundVolume(), 0.4f);
}

TEST(SoundOptionTest, DefaultsTurnEverySwitchOnWithEightyAndAHundredForVoices)
{
    CSoundOption sound;
    EXPECT_FALSE(sound.IsOn(CSoundOption::kMaster)) << "not loaded yet";
    EXPECT_EQ(sound.GetVolume(CSoundOption::kMaster), -1);
    sound.SetDefault();
    for (int32_t channel = 0; channel < CSoundOption::kChannelCount; ++channel)
    {
        EXPECT_TRUE(sound.IsOn(channel));
        EXPECT_EQ(sound.GetVolume(channel), channel == CSoundOption::kVoice ? 100 : 80);
    }
    // Numbers outside the channels get a plain answer, off for the switch and 0 for the volume,
    // unlike the -1 of options that are not loaded.
    EXPECT_FALSE(sound.IsOn(5));
    EXPECT_EQ(sound.GetVolume(-1), 0);
}
} // namespace
