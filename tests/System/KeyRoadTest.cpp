// The road of a key through the running program: the engine's key events, the keyboard buffer, the
// keyboard buffer's host and the global key commands, over the program's own hosts.
#include <gtest/gtest.h>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/Testing.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/System/GlobalKeyCommands.h"
#include "GameClient/System/GlobalKeyHost.h"
#include "GameClient/System/KeyboardBufferHost.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/Testing.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/TempDir.h"

namespace
{
constexpr int32_t kEngineKeyOffset = 127;

class KeyRoadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GeneralTesting::UseInstance(&general);
        Vision::Testing::ResetInput();
        OS::Testing::ResetWindow();
        Vision::Testing::TakeScreenShots();
        buffer.SetHost(&keyboardHost);
        keyboardHost.SetGlobalKeyCommands(&globalKeys);
    }
    void TearDown() override
    {
        GeneralTesting::UseInstance(nullptr);
        Vision::GetTimer()->SetTime(0.0f);
    }
    void Tap(int32_t keyCode, float at)
    {
        Vision::GetTimer()->SetTime(at);
        Vision::Testing::PressKey(keyCode - kEngineKeyOffset);
        Vision::GetTimer()->SetTime(at + 0.05f);
        Vision::Testing::ReleaseKey(keyCode - kEngineKeyOffset);
    }

    Testing::TempDir root;
    CGeneral general{root.Path()};
    KeyboardBufferHost keyboardHost;
    GlobalKeyHost globalKeyHost;
    GlobalKeyCommands globalKeys{globalKeyHost, general.m_byAltCameraMode};
    CKeyboardBuffer buffer;
};

TEST_F(KeyRoadTest, OutsideThePlaySceneTheScreenshotKeyTakesAScreenshotAndOtherKeysDoNothing)
{
    Tap('A' + kEngineKeyOffset, 1.0f);
    EXPECT_TRUE(Vision::Testing::TakeScreenShots().empty());

    Tap(COptionManager::GetInstance().GetScreenShotKeyCode(), 2.0f);
    const auto shots = Vision::Testing::TakeScreenShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(shots[0].includeUI);
    EXPECT_NE(shots[0].path.find("QMScreenShot_"), std::string::npos);
}

TEST_F(KeyRoadTest, WithoutGlobalKeyCommandsAKeyEventIsDropped)
{
    keyboardHost.SetGlobalKeyCommands(nullptr);
    Tap(COptionManager::GetInstance().GetScreenShotKeyCode(), 1.0f);
    EXPECT_TRUE(Vision::Testing::TakeScreenShots().empty());
}

TEST_F(KeyRoadTest, ABindingWithAModifierCountsOnlyWhileTheModifierIsHeld)
{
    CKeyOption& keys = COptionManager::GetInstance().GetKeyOption();
    const CKeyOption saved = keys;
    const int32_t inventoryAction = 44;
    const int32_t keyI = 'I' + kEngineKeyOffset;
    const int32_t leftCtrl = VGLK::kLeftCtrl + kEngineKeyOffset;
    struct Case
    {
        int32_t modifier;
        bool ctrlHeld;
        bool expected;
    };
    for (const Case& c : {Case{CKeyOption::kNoKey, false, true}, Case{leftCtrl, false, false},
                          Case{leftCtrl, true, true}})
    {
        ASSERT_TRUE(keys.SetKey(inventoryAction, keyI, c.modifier));
        if (c.ctrlHeld) Vision::Testing::PressKey(VGLK::kLeftCtrl);
        EXPECT_EQ(globalKeyHost.IsKeyForAction(inventoryAction, keyI), c.expected) << c.modifier << " " << c.ctrlHeld;
        EXPECT_FALSE(globalKeyHost.IsKeyForAction(inventoryAction, keyI + 1));
        Vision::Testing::ResetInput();
    }
    keys = saved;
}
} // namespace
