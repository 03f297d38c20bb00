// The local player's key input on a player of its own: the held-key questions read the keyboard buffer, the
// tutorial's lock holds until it is let go, and a key event is refused while the player's input is locked.
#include "GameClient/GameObject/Player/LocalPlayerKeyInput.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CKeyOption.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "Platform/Engine/VisGame_cl.h"
#include "tests/Support/LocalPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// The code comes from the option manager and not from a constant, so the tests press whichever key
// the action is bound to.
int32_t KeyBoundTo(int32_t action)
{
    return COptionManager::GetInstance().GetKeyOption().GetKeyCode(action);
}

class LocalPlayerKeyInputTest : public ::testing::Test
{
protected:
    // The static held-key questions read this one shared buffer, so it must exist before a test
    // pushes a key. Destroying it after each test keeps a key left down from counting as held in
    // the next.
    void SetUp() override { CKeyboardBuffer::CreateInstance(); }
    void TearDown() override
    {
        CKeyboardBuffer::DestroyInstance();
        // The player goes first and the engine's removed entities are freed afterwards, so that
        // what its destruction leaves waiting is released within the same test.
        objects.DestroyMyPlayer();
        Vision::Game.FreeRemovedEntities();
    }
    CObjectMng objects;
    // Must stay below objects: members are built in the order of declaration, and the player is
    // made in that manager.
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(LocalPlayerKeyInputTest, AHeldKeyIsHeldUntilItIsReleased)
{
    const int32_t up = KeyBoundTo(CKeyOption::kUp);
    const int32_t attack = KeyBoundTo(CKeyOption::kDefaultAttack);
    EXPECT_FALSE(LocalPlayerKeyInput::IsKeyHeld(up));
    EXPECT_FALSE(LocalPlayerKeyInput::IsMoveKeyHeld());
    EXPECT_EQ(LocalPlayerKeyInput::GetHeldAttackKey(), 0);
    // The second argument is the key's state: 0 puts it down, 1 releases it.
    CKeyboardBuffer::Get()->PushKey(up, 0);
    CKeyboardBuffer::Get()->PushKey(attack, 0);
    EXPECT_TRUE(LocalPlayerKeyInput::IsKeyHeld(up));
    EXPECT_TRUE(LocalPlayerKeyInput::IsMoveKeyHeld());
    EXPECT_EQ(LocalPlayerKeyInput::GetHeldAttackKey(), attack);
    CKeyboardBuffer::Get()->PushKey(up, 1);
    CKeyboardBuffer::Get()->PushKey(attack, 1);
    EXPECT_FALSE(LocalPlayerKeyInput::IsMoveKeyHeld());
    EXPECT_EQ(LocalPlayerKeyInput::GetHeldAttackKey(), 0);
}

TEST_F(LocalPlayerKeyInputTest, TheTutorialLockHoldsUntilItIsLetGo)
{
    LocalPlayerKeyInput& keys = player.KeyInput();
    EXPECT_FALSE(keys.IsTutorialLocked());
    keys.SetTutorialLock(1);
    EXPECT_TRUE(keys.IsTutorialLocked());
    keys.SetTutorialLock(0);
    EXPECT_FALSE(keys.IsTutorialLocked());
}

TEST_F(LocalPlayerKeyInputTest, AKeyIsRefusedWhileThePlayersInputIsLocked)
{
    const int32_t unbound = 250;
    player.InputLock().SetEnableInputProcess(0);
    // State 1 matters most here: the same release gives 1 once input is on, so a 0 for it shows
    // that the lock is asked before the key is looked at.
    for (const int32_t state : {0, 1, 2, 3})
        EXPECT_EQ(player.KeyInput().InputProcess(unbound, state), 0) << "state " << state;
    player.InputLock().SetEnableInputProcess(1);
    EXPECT_EQ(player.KeyInput().InputProcess(unbound, 0), 0) << "a press of a key without a binding";
    EXPECT_EQ(player.KeyInput().InputProcess(unbound, 1), 1) << "its release needs nothing more";
}
} // namespace
