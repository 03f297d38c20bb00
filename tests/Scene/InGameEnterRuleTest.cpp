// The in-game rules that hold Enter back: while a camera animation runs only the revival dialog is answered.
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "tests/Scene/PlaySceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using InGameEnterRuleTest = Testing::PlaySceneFixture;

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
        if (revival->IsOpen() != c.revivalOpen) revival->DialogToggle(nullptr);
        ASSERT_EQ(revival->IsOpen(), c.revivalOpen);
        EXPECT_EQ(panel->IsEnterAllowed(), c.allowed) << c.cameraMode << " " << c.revivalOpen;
    }
    if (revival->IsOpen()) revival->DialogToggle(nullptr);
    CLogicCamera_cl::RemoveMainCamera();
}
} // namespace
