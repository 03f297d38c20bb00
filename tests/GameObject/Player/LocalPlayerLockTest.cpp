// The local player's input lock: three owners, one bit each, and input only when all three have let go; the
// script services beside it.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace
{
class LocalPlayerLockTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
    Testing::LogCapture log;
};

TEST_F(LocalPlayerLockTest, InputReturnsOnlyWhenTheLastOwnerLetsGoAndOtherBitsAreIgnored)
{
    struct Step
    {
        bool add;
        uint32_t bits;
        bool enabled;
    };
    const std::vector<Step> steps = {
        {true, CMyPlayer::kInputLockModal, false},  {true, CMyPlayer::kInputLockLogic, false},
        {false, CMyPlayer::kInputLockLogic, false}, {false, CMyPlayer::kInputLockModal, true},
        {true, 0x8, true},                          {false, 0x8, true},
        {true, CMyPlayer::kInputLockCutScene, false}, {false, 0x3, false},
        {false, CMyPlayer::kInputLockCutScene, true},
    };
    EXPECT_TRUE(player.IsInputEnabled());
    for (size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        if (steps[i].add)
            player.AddInputLock(steps[i].bits);
        else
            player.RemoveInputLock(steps[i].bits);
        EXPECT_EQ(player.IsInputEnabled(), steps[i].enabled);
    }
    player.AddInputLock(0x8);
    EXPECT_EQ(player.GetInputLockBits(), 0x8u) << "other bits are kept";
}

TEST_F(LocalPlayerLockTest, EveryValueButZeroEnablesAndOnlyOneIsLoggedAsTrue)
{
    struct Case
    {
        int32_t value;
        bool enabled;
        const char* logged;
    };
    for (const Case& c : {Case{0, false, "false"}, Case{2, true, "false"},
                          Case{0, false, "false"}, Case{1, true, "true"}})
    {
        SCOPED_TRACE(c.value);
        log.Clear();
        player.SetEnableInputProcess(c.value);
        EXPECT_EQ(player.IsInputEnabled(), c.enabled);
        EXPECT_TRUE(log.Contains(std::string("CMyPlayer::SetEnableInputProcess bEnable : ") + c.logged));
    }
    player.AddInputLock(CMyPlayer::kInputLockModal);
    player.SetEnableInputProcess(1);
    EXPECT_FALSE(player.IsInputEnabled()) << "the game logic does not release the modal dialog's lock";
}

TEST_F(LocalPlayerLockTest, OutsideTheTutorialMazeEveryActionIsAllowedAndTheListKeepsDuplicates)
{
    EXPECT_TRUE(player.IsTutorialActionAllowed(3)) << "an empty list refuses nothing outside the tutorial";
    player.AddTutorialActionSkill(3);
    player.AddTutorialActionSkill(3);
    EXPECT_EQ(player.GetTutorialActions(), (std::vector<uint8_t>{3, 3}));
    player.ResetTutorialActionList();
    EXPECT_TRUE(player.GetTutorialActions().empty());
}

TEST_F(LocalPlayerLockTest, ASkillTextThatIsNotADecimalNumberIsRefused)
{
    for (const char* text : {"", "12abc", "abc", "99999999999", " 5"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(player.LearnSkill(text));
        EXPECT_FALSE(player.IsLearn(text));
    }
    EXPECT_FALSE(player.IsLearn("1001")) << "a skill not in the learned entries";
}
} // namespace
