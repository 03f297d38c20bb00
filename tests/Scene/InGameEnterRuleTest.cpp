// The in-game rules that hold Enter back: while a camera animation runs only the revival dialog is answered, except
// during a cut-scene in a world whose row is of kind 9, where Enter still reaches the panel.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using InGameEnterRuleTest = Testing::PlaySceneFixture;

// Four rows trace the rule: the follow and static camera modes allow Enter with the dialog closed,
// the animation mode refuses it, and the same animation mode allows it once the revival dialog is
// open.
TEST_F(InGameEnterRuleTest, DuringACameraAnimationEnterIsAllowedOnlyWithTheRevivalDialogOpen)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    ASSERT_NE(camera, nullptr);
    EnterDistrict(2);
    RevivalDialog_cl* revival = panel->Find<RevivalDialog_cl>();
    ASSERT_NE(revival, nullptr);
    struct Case
    {
        int32_t cameraMode;
        bool revivalOpen;
        bool allowed;
    };
    for (const Case& c : {Case{CAMERA_MODE_FOLLOW, false, true}, Case{CAMERA_MODE_STATIC, false, true},
                          Case{CAMERA_MODE_ANIMATION, false, false}, Case{CAMERA_MODE_ANIMATION, true, true}})
    {
        camera->m_iCameraMode = c.cameraMode;
        // DialogToggle flips the state, so it is called just where the dialog is not yet as the
        // row wants it. The assert after it stops the test if the flip had no effect.
        if (revival->IsOpen() != c.revivalOpen) revival->DialogToggle(nullptr);
        ASSERT_EQ(revival->IsOpen(), c.revivalOpen);
        EXPECT_EQ(panel->IsEnterAllowed(), c.allowed) << c.cameraMode << " " << c.revivalOpen;
    }
    if (revival->IsOpen()) revival->DialogToggle(nullptr);
    CLogicCamera_cl::RemoveMainCamera();
}

TEST_F(InGameEnterRuleTest, DuringACutSceneInAWorldOfKindNineEnterReachesThePanelThroughTheCameraAnimation)
{
    constexpr uint16_t kCutSceneEnterMaze = 10109;
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    ASSERT_NE(camera, nullptr);
    camera->m_iCameraMode = CAMERA_MODE_ANIMATION;
    bool cutScenePlaying = false;
    // The hook holds a reference to the local flag above, so it has to be cleared before the test
    // returns and the flag goes out of scope.
    GetUIEnvironment().isCutScenePlaying = [&cutScenePlaying] { return cutScenePlaying; };
    struct Case
    {
        uint8_t worldKind;
        bool playing;
        bool allowed;
    };
    // Enter needs both conditions: kind 9 without a cut-scene is refused, and so is a cut-scene in
    // a world of kind 0. The camera stays in its animation mode throughout.
    for (const Case& c : {Case{9, true, true}, Case{9, false, false}, Case{0, true, false}})
    {
        EnterMaze(kCutSceneEnterMaze, c.worldKind);
        cutScenePlaying = c.playing;
        EXPECT_EQ(panel->IsEnterAllowed(), c.allowed) << int32_t{c.worldKind} << " " << c.playing;
    }
    GetUIEnvironment().isCutScenePlaying = nullptr;
    CLogicCamera_cl::RemoveMainCamera();
}
} // namespace
