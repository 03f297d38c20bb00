/*
 * Checks the hooks that BindSceneEnvironment puts into the shared scene environment, each against
 * the real object behind it: the object manager's local player, the option manager's pad setting
 * and the logic camera. Every test runs between a bind and an unbind, and reads the environment
 * through one reference. The option manager and the main camera are global, so what a test changes
 * there has to be put back separately.
 */
#include <gtest/gtest.h>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/System/SceneEnvironmentBinding.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "tests/Support/TempDir.h"

namespace
{
class SceneEnvironmentBindingTest : public ::testing::Test
{
protected:
    void SetUp() override { BindSceneEnvironment(); }
    void TearDown() override
    {
        UnbindSceneEnvironment();
        // Unbinding does not cover the option, so it is set back to 1, the value under which
        // UsesGamePad answers false.
        COptionManager::GetInstance().SetUseGamePad(1);
    }
    CObjectMng objects;
    const SceneEnvironment& environment = GetSceneEnvironment();
};

TEST_F(SceneEnvironmentBindingTest, TheTestClientsLocalPlayerReplacesTheOneBefore)
{
    // A player with id 7 exists first, so the new one, with id 0, has to take its place rather
    // than fill an empty slot.
    objects.SetMyPlayer(std::make_unique<CMyPlayer>(7, "me"));
    const CMyPlayer* player = objects.CreateStandAlonePlayer(hkvVec3(5, 6, 7), "Test1");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(CObjectMng::FindMyPlayer(), player);
    EXPECT_EQ(player->GetObjectId(), 0);
    EXPECT_EQ(player->m_name, u"Test1");
    EXPECT_EQ(player->GetPosition(), hkvVec3(5, 6, 7));
}

TEST_F(SceneEnvironmentBindingTest, ThePadOptionIsReadByScenesAndUiAlike)
{
    EXPECT_FALSE(environment.UsesGamePad());
    // The option is inverted: 0 means the pad is used, 1 that it is not.
    COptionManager::GetInstance().SetUseGamePad(0);
    EXPECT_TRUE(environment.UsesGamePad());
    EXPECT_EQ(GetUIEnvironment().useGamePadOption(), 0);
    EXPECT_FALSE(environment.isScreenFadeRunning());
}
} // namespace

namespace
{
TEST_F(SceneEnvironmentBindingTest, TheIntroCameraPlaysOnTheLogicCameraAndGivesItBack)
{
    // Without a camera the answer is nullopt rather than false, so callers can tell a missing
    // camera from a finished animation.
    EXPECT_EQ(environment.cameraAnimationPlaying(), std::nullopt) << "no camera";
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    environment.playCameraAnimation("BG_Introduction/Town.CAM");
    EXPECT_EQ(environment.cameraAnimationPlaying(), std::optional<bool>(true));
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_ANIMATION);
    environment.followLocalPlayerWithCamera();
    EXPECT_EQ(camera->m_iCameraMode, CAMERA_MODE_FOLLOW);
    CLogicCamera_cl::RemoveMainCamera();
}
} // namespace
