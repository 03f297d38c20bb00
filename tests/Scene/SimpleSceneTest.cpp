#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Scene/SimpleScene.h"
#include "GameClient/System/SceneManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/VTimeOfDay.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/OS/Testing.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TableFiles.h"

namespace
{
constexpr int32_t kPlayerId = 5;
constexpr uint8_t kPlayerClass = 2;
constexpr float kClassDistance = 320.0f;

// The test scene over district 2, with an object manager and the class row of the local player's class.
class SimpleSceneTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        AddDistrict(2, u"Test");
        tb_Character_Info classRow;
        classRow.id = kPlayerClass * 1000;
        classRow.cameraSettings = {140, 140, 40, 320, 250, 450, 10, 30, 60};
        characterTables->ReplaceTable("tb_Character_Info", std::vector<tb_Character_Info>{classRow});
        ShowLoadingScreen(true);
        scenes.Init();
        Run(3);
    }

    void TearDown() override
    {
        scenes.Deinit();
        CLogicCamera_cl::RemoveMainCamera();
        Vision::Contexts.SetTimeOfDayHandler(nullptr);
        SceneTestFixture::TearDown();
    }

    void Run(int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
        {
            scenes.Update(0.3f);
            WorldResourceHandler::GetInstance().Update();
        }
    }

    // The local player, made from its character information.
    CPlayer* AddLocalPlayer()
    {
        return objects->CreatePlayer(hkvVec3(10.0f, 20.0f, 0.0f), "Me", kPlayerClass, kPlayerId, true, 0).GetPtr();
    }

    void EnterSimpleScene()
    {
        ASSERT_TRUE(scenes.ChangeSceneEx(SimpleScene::kName, 0, 0.0f));
        Run(2);
        ASSERT_TRUE(scenes.IsCurrentScene(SimpleScene::kName));
    }

    CameraLookAtInputModifier* LookAt() const
    {
        CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
        return camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    }

    SceneManager& scenes = SceneManager::GetInstance();
};

TEST_F(SimpleSceneTest, AnExistingLocalPlayerIsKeptAndTheCameraFollowsItsCharacter)
{
    CPlayer* character = AddLocalPlayer();
    ASSERT_NE(character, nullptr);
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    EnterSimpleScene();

    EXPECT_EQ(CObjectMng::FindMyPlayer(), player);
    CameraLookAtInputModifier* lookAt = LookAt();
    ASSERT_NE(lookAt, nullptr);
    EXPECT_EQ(lookAt->GetFollowTarget(), character);
    EXPECT_TRUE(lookAt->IsActive());
    EXPECT_FLOAT_EQ(lookAt->m_fDefaultDistance, kClassDistance);
    CLogicCamera_cl::GetMainCamera()->UpdateModifiers();
    EXPECT_NEAR(lookAt->m_fLastDistance, kClassDistance, 1e-3f);
}

// The login scene, current before, left its fixed lobby camera: the scene points the camera at the player all the
// same.
TEST_F(SimpleSceneTest, TheLobbysFixedCameraFollowsThePlayerWhenTheSceneIsEntered)
{
    CPlayer* character = AddLocalPlayer();
    ASSERT_NE(character, nullptr);
    CLogicCamera_cl* camera = CLogicCamera_cl::FindOrCreate();
    ASSERT_NE(camera, nullptr);
    camera->SetStaticCamera(hkvVec3(0.0f, -310.0f, 110.0f), hkvVec3(0.0f, 0.0f, 90.0f));
    EnterSimpleScene();
    ASSERT_NE(LookAt(), nullptr);
    EXPECT_EQ(LookAt()->GetFollowTarget(), character);
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_FOLLOW);
}

TEST_F(SimpleSceneTest, ACameraThatExistsAlreadyKeepsWhatItFollows)
{
    AddLocalPlayer();
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    EnterSimpleScene();
    EXPECT_EQ(CLogicCamera_cl::GetMainCamera(), camera);
    EXPECT_EQ(LookAt()->GetFollowTarget(), nullptr);
}

TEST_F(SimpleSceneTest, TheRenderersTimeOfDayFollowsTheComputersClock)
{
    VSmartPtr<VTimeOfDay> handler = new VTimeOfDay;
    Vision::Contexts.SetTimeOfDayHandler(handler.GetPtr());
    const struct
    {
        int32_t hour, minute;
        float hours;
    } cases[] = {{12, 59, 13.0f}, {6, 0, 6.0f}, {0, 30, 30.0f / 59.0f}};
    EnterSimpleScene();
    auto* scene = static_cast<SimpleScene*>(scenes.GetScene(SimpleScene::kName));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.hour * 100 + c.minute);
        OS::Testing::SetWallClockSeconds(c.hour * 3600 + c.minute * 60);
        Run(1);
        EXPECT_FLOAT_EQ(scene->GetTimeOfDay(), c.hours);
        EXPECT_FLOAT_EQ(handler->GetTime(), c.hours / 24.0f);
    }
}

TEST_F(SimpleSceneTest, WithoutATimeOfDayHandlerTheSceneRunsOn)
{
    OS::Testing::SetWallClockSeconds(12 * 3600 + 59 * 60);
    EnterSimpleScene();
    Run(2);
    EXPECT_FLOAT_EQ(static_cast<SimpleScene*>(scenes.GetScene(SimpleScene::kName))->GetTimeOfDay(), 0.0f);
}
} // namespace

namespace
{
// Without its district's engine scene the test scene cannot show anything: the change fails and the
// application is asked to quit.
TEST_F(SimpleSceneTest, ADistrictThatDoesNotLoadFailsTheChange)
{
    std::filesystem::remove(std::filesystem::path(root.Path()) / "World/Scenes/Test.vscene");
    VisionApp_cl application;
    Vision::SetApplication(&application);
    Testing::LogCapture& log = CaptureLog();
    SceneInterface* scene = scenes.GetScene(SimpleScene::kName);
    ASSERT_NE(scene, nullptr);
    OS::Testing::TakeShownMessages();
    EXPECT_FALSE(scenes.TransitSceneByKey(scene->GetKey()));
    EXPECT_TRUE(log.Contains("SimpleScene::ActivateScene>> District 2 did not load"));
    EXPECT_TRUE(log.Contains("SceneManager::TransitScene>> Activation failed(-1)"));
    EXPECT_TRUE(application.WantsToQuit());
    Vision::SetApplication(nullptr);
}
} // namespace
