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
// Builds one local player through an object manager and drives its input lock and its script
// services. The lock is a set of bits that each owner raises and drops for itself, and input is
// enabled while none of the owners' bits stands. SetEnableInputProcess works on the same lock as
// one of those owners, and also writes a log line that the captured log checks. The manager is
// declared before the player reference because making the player needs it. TearDown destroys the
// player while the manager still exists, so nothing may use the reference after that.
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
    // The steps share one lock, so each expectation depends on the rows before it. Dropping Logic
    // leaves input off because Modal still stands, and dropping 0x3 leaves it off because the
    // cutscene bit lies outside that mask.
    const std::vector<Step> steps = {
        {true, LocalPlayerInputLock::kInputLockModal, false},  {true, LocalPlayerInputLock::kInputLockLogic, false},
        {false, LocalPlayerInputLock::kInputLockLogic, false}, {false, LocalPlayerInputLock::kInputLockModal, true},
        {true, 0x8, true},                          {false, 0x8, true},
        {true, LocalPlayerInputLock::kInputLockCutScene, false}, {false, 0x3, false},
        {false, LocalPlayerInputLock::kInputLockCutScene, true},
    };
    EXPECT_TRUE(player.InputLock().IsInputEnabled());
    for (size_t i = 0; i < steps.size(); ++i)
    {
        SCOPED_TRACE(i);
        if (steps[i].add)
            player.InputLock().AddInputLock(steps[i].bits);
        else
            player.InputLock().RemoveInputLock(steps[i].bits);
        EXPECT_EQ(player.InputLock().IsInputEnabled(), steps[i].enabled);
    }
    player.InputLock().AddInputLock(0x8);
    EXPECT_EQ(player.InputLock().GetInputLockBits(), 0x8u) << "other bits are kept";
}

TEST_F(LocalPlayerLockTest, EveryValueButZeroEnablesAndOnlyOneIsLoggedAsTrue)
{
    struct Case
    {
        int32_t value;
        bool enabled;
        const char* logged;
    };
    // A 0 comes before each nonzero value, so an enabled result is a real change from disabled.
    // The value 2 enables input yet is logged as false.
    for (const Case& c : {Case{0, false, "false"}, Case{2, true, "false"},
                          Case{0, false, "false"}, Case{1, true, "true"}})
    {
        SCOPED_TRACE(c.value);
        // Without this, the line logged for 0 would also satisfy the check for 2, which expects
        // the same text.
        log.Clear();
        player.InputLock().SetEnableInputProcess(c.value);
        EXPECT_EQ(player.InputLock().IsInputEnabled(), c.enabled);
        EXPECT_TRUE(log.Contains(std::string("CMyPlayer::SetEnableInputProcess bEnable : ") + c.logged));
    }
    player.InputLock().AddInputLock(LocalPlayerInputLock::kInputLockModal);
    player.InputLock().SetEnableInputProcess(1);
    EXPECT_FALSE(player.InputLock().IsInputEnabled()) << "the game logic does not release the modal dialog's lock";
}

TEST_F(LocalPlayerLockTest, OutsideTheTutorialMazeEveryActionIsAllowedAndTheListKeepsDuplicates)
{
    EXPECT_TRUE(player.ScriptServices().IsTutorialActionAllowed(3))
        << "an empty list refuses nothing outside the tutorial";
    player.ScriptServices().AddTutorialActionSkill(3);
    player.ScriptServices().AddTutorialActionSkill(3);
    EXPECT_EQ(player.ScriptServices().GetTutorialActions(), (std::vector<uint8_t>{3, 3}));
    player.ScriptServices().ResetTutorialActionList();
    EXPECT_TRUE(player.ScriptServices().GetTutorialActions().empty());
}

TEST_F(LocalPlayerLockTest, ASkillTextThatIsNotADecimalNumberIsRefused)
{
    // The long number exceeds 32 bits, and the leading space is one that strtol would skip.
    for (const char* text : {"", "12abc", "abc", "99999999999", " 5"})
    {
        SCOPED_TRACE(text);
        EXPECT_FALSE(player.ScriptServices().LearnSkill(text));
        EXPECT_FALSE(player.ScriptServices().IsLearn(text));
    }
    EXPECT_FALSE(player.ScriptServices().IsLearn("1001")) << "a skill not in the learned entries";
}
} // namespace
