// The lobby's own input: the pad, its layout by device name and the cursor it moves and clicks while the control
// option leaves the cursor to it; and the game plug-in's requests it takes while active.
#include "GameClient/Scene/LoginScene.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/OS/Window.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "tests/Scene/SceneTestFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr uint32_t kPadUp = 0;

class LoginSceneInputTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        Vision::Testing::ResetInput();
        Vision::Testing::TakeSentWindowMessages();
        AddDistrict(LoginScene::kLobbyDistrict, u"Lobby");
        keptUseGamePad = COptionManager::GetInstance().GetUseGamePad();
    }
    void TearDown() override
    {
        scene.DeactivateScene();
        COptionManager::GetInstance().SetUseGamePad(keptUseGamePad);
        Vision::Testing::ResetInput();
        Vision::Testing::TakeSentWindowMessages();
        SceneTestFixture::TearDown();
    }
    void ActivateWithPad(const char* name)
    {
        Vision::Testing::ConnectPad(0, name);
        ASSERT_EQ(scene.ActivateScene(), 0);
        Vision::Testing::TakeSentWindowMessages();
    }
    static std::vector<uint32_t> SentMessageIds()
    {
        std::vector<uint32_t> ids;
        for (const OS::WindowMessage& message : Vision::Testing::TakeSentWindowMessages())
            ids.push_back(message.message);
        return ids;
    }

    LoginScene scene;
    int32_t keptUseGamePad = 1;
};

TEST_F(LoginSceneInputTest, TheDeviceNameChoosesWhichControlClicksAndWhichSlowsTheCursor)
{
    struct Case
    {
        const char* name;
        uint32_t leftClick;
        uint32_t rightClick;
        uint32_t slow;
    };
    for (const Case& c : {Case{"XBOX 360 For Windows", 15, 25, 14}, Case{"Gildport Pad", 15, 25, 14},
                          Case{"gildport pad", 14, 24, 15}, Case{"Wireless Controller", 14, 24, 15}})
    {
        SCOPED_TRACE(c.name);
        ActivateWithPad(c.name);
        const VInputMap* map = scene.GetInputMap();
        ASSERT_NE(map, nullptr);
        for (const auto& [control, trigger] :
             {std::pair{c.leftClick, LoginScene::kPadTriggerLeftClick},
              std::pair{c.rightClick, LoginScene::kPadTriggerRightClick},
              std::pair{c.slow, LoginScene::kPadTriggerSlowCursor}})
        {
            Vision::Testing::SetPadControl(0, control, 1.0f);
            EXPECT_GT(map->GetTrigger(trigger), 0.0f) << "control " << control;
            Vision::Testing::SetPadControl(0, control, 0.0f);
        }
        Vision::Testing::SetPadControl(0, kPadUp, 1.0f);
        EXPECT_GT(map->GetTrigger(80), 0.0f);
        Vision::Testing::SetPadControl(0, kPadUp, 0.0f);
        scene.DeactivateScene();
        Vision::Testing::ResetInput();
    }
}

TEST_F(LoginSceneInputTest, WhileThePadHasTheCursorTheStickMovesItAndTheTriggersClickWhereItIs)
{
    COptionManager::GetInstance().SetUseGamePad(0);
    ActivateWithPad("Wireless Controller");
    Vision::Testing::SetMousePosition(100, 100);
    VMousePC& mouse = VInputManagerPC::GetMouse();

    Vision::Testing::SetPadAxis(0, 9, 10, 1.0f); // right
    Vision::Testing::SetPadAxis(0, 7, 8, -1.0f); // up
    scene.UpdateGamePad();
    EXPECT_EQ(mouse.GetX(), 110);
    EXPECT_EQ(mouse.GetY(), 90);
    Vision::Testing::SetPadControl(0, 15, 1.0f); // the slow trigger of this layout
    scene.UpdateGamePad();
    EXPECT_EQ(mouse.GetX(), 111);
    EXPECT_EQ(mouse.GetY(), 89);
    Vision::Testing::SetPadControl(0, 15, 0.0f);
    Vision::Testing::SetPadAxis(0, 9, 10, 0.0f);
    Vision::Testing::SetPadAxis(0, 7, 8, 0.0f);
    Vision::Testing::TakeSentWindowMessages();

    Vision::Testing::SetPadControl(0, 14, 1.0f);
    scene.UpdateGamePad();
    scene.UpdateGamePad();
    const std::vector<OS::WindowMessage> down = Vision::Testing::TakeSentWindowMessages();
    ASSERT_EQ(down.size(), 1u) << "a held trigger clicks once";
    EXPECT_EQ(down[0].message, OS::kWmLButtonDown);
    EXPECT_EQ(down[0].wParam, OS::kMkLButton);
    EXPECT_EQ(down[0].lParam, OS::MakePointParam(111, 89));
    Vision::Testing::SetPadControl(0, 14, 0.0f);
    scene.UpdateGamePad();
    EXPECT_EQ(SentMessageIds(), (std::vector<uint32_t>{OS::kWmLButtonUp, OS::kWmMouseMove}));

    Vision::Testing::SetPadControl(0, 24, 1.0f);
    scene.UpdateGamePad();
    Vision::Testing::SetPadControl(0, 24, 0.0f);
    scene.UpdateGamePad();
    EXPECT_EQ(SentMessageIds(), (std::vector<uint32_t>{OS::kWmRButtonDown, OS::kWmRButtonUp, OS::kWmMouseMove}));
}

TEST_F(LoginSceneInputTest, WhileTheMouseHasTheCursorThePadMovesNothing)
{
    COptionManager::GetInstance().SetUseGamePad(1);
    ActivateWithPad("Wireless Controller");
    Vision::Testing::SetMousePosition(100, 100);
    Vision::Testing::SetPadAxis(0, 9, 10, 1.0f);
    Vision::Testing::SetPadControl(0, 14, 1.0f);
    scene.UpdateGamePad();
    EXPECT_EQ(VInputManagerPC::GetMouse().GetX(), 100);
    EXPECT_TRUE(SentMessageIds().empty());
}

TEST_F(LoginSceneInputTest, WithoutAPadTheStartGivesTheCursorBackToTheMouseAndMapsNothing)
{
    COptionManager::GetInstance().SetUseGamePad(0);
    const int32_t registrations = VScaleformManager::GlobalManager().GetGamePadTriggerRegistrations();
    ASSERT_EQ(scene.ActivateScene(), 0);
    EXPECT_EQ(COptionManager::GetInstance().GetUseGamePad(), 1);
    EXPECT_EQ(VScaleformManager::GlobalManager().GetGamePadTriggerRegistrations(), registrations);
}
} // namespace

namespace
{
// The lobby hears the game plug-in's requests while it is active, and no longer once it is left.
TEST_F(LoginSceneInputTest, WhileActiveTheLobbyTakesThePlugInsMusicRequests)
{
    const auto raiseMusic = [](const char* name)
    {
        VGamePlugInNameDataObject music(nullptr);
        music.m_szName = name;
        VisCallback_cl& callback = VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kChangeBgm);
        music.m_pSender = &callback;
        callback.TriggerCallbacks(&music);
    };
    ASSERT_EQ(scene.ActivateScene(), 0);
    raiseMusic("BGM/Lobby_Night");
    EXPECT_EQ(GameSoundSystem::GetInstance().GetBGMName(), "BGM/Lobby_Night");
    scene.DeactivateScene();
    raiseMusic("BGM/Elsewhere");
    EXPECT_EQ(GameSoundSystem::GetInstance().GetBGMName(), "BGM/Lobby_Night");
}
} // namespace
