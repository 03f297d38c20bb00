// The user interface's sounds: each kind plays the event of its folder with the variant as its parameter, the
// restart variant stops the sound first, an item without a sound plays nothing; the container's sound calls
// reach them unless the loading panel is current.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/System/CUISoundManager.h"
#include "Platform/Sound/VFmodEvent.h"
#include "Platform/Sound/VFmodManager.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

struct Heard
{
    std::string name;
    int32_t parameter;
    bool playing;
    bool operator==(const Heard&) const = default;
};

std::vector<Heard> Events()
{
    std::vector<Heard> heard;
    for (const auto& event : VFmodManager::GlobalManager().GetEvents())
        heard.push_back({event->GetObjectKey(), static_cast<int32_t>(event->GetParameter("Mat_Act")), event->IsPlaying()});
    return heard;
}

class InGamePanelSoundsTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        VFmodManager::GlobalManager().RemoveAllEvents();
    }
    void TearDown() override
    {
        VFmodManager::GlobalManager().RemoveAllEvents();
        InGamePanelFixture::TearDown();
    }
    CUISoundManager& sounds = CUISoundManager::GetInstance();
};

TEST_F(InGamePanelSoundsTest, EachKindPlaysFromItsFolderAndTheRestartVariantStopsTheSoundFirst)
{
    sounds.PlayButtonSound("Window_Normal", 1);
    sounds.PlayButtonSound("Window_Normal", 1);
    EXPECT_EQ(Events(), (std::vector<Heard>{{"UI/Button/Window_Normal", 1, true}, {"UI/Button/Window_Normal", 1, true}}))
        << "a second instance plays beside the first";
    VFmodManager::GlobalManager().RemoveAllEvents();

    sounds.PlayActSound("Hit", 5);
    sounds.PlayActSound("Hit", 5);
    // The first one stopped, and a stopped event leaves the collection when the next is made.
    EXPECT_EQ(Events(), (std::vector<Heard>{{"UI/Act/Hit", 5, true}}));

    VFmodManager::GlobalManager().RemoveAllEvents();
    sounds.PlayItemSound("0", 2);
    sounds.PlayButtonSound("", 1);
    EXPECT_TRUE(Events().empty()) << "an item without a sound, a sound without a name";
    sounds.PlayItemSound("Coin", 2);
    sounds.PlayInSound("Open", 0);
    sounds.StopSound("Coin", 6);
    EXPECT_EQ(Events(), (std::vector<Heard>{{"Common/item/Coin", 2, true}, {"UI/in/Open", 0, true}}))
        << "kind 6 stops nothing";
    sounds.StopSound("Coin", CUISoundManager::kKindItem);
    EXPECT_FALSE(Events()[0].playing);
    EXPECT_FALSE(sounds.PlaySound("", 0));
}

TEST_F(InGamePanelSoundsTest, TheContainersSoundCallsPlayOnlyOutsideTheLoadingPanel)
{
    Activate();
    PumpAndUpdate();
    Container()->CallExternal("GameContainerUISoundCall", {"Window_Normal", 3});
    Container()->CallExternal("GameContainerUIActSoundCall", {"Levelup"});
    Container()->CallExternal("GameContainerUIEtcSoundCall", {"UI/Maze/Clear"});
    EXPECT_EQ(Events(), (std::vector<Heard>{{"UI/Button/Window_Normal", 3, true},
                                            {"UI/Act/Levelup", 4, true},
                                            {"UI/Maze/Clear", 0, true}}));
}
} // namespace
