// The camera offset on its own: an action-data entry moves the camera for the entry's duration, no entry is
// taken without a camera, and the offset's time runs out once.
#include "GameClient/GameObject/Player/LocalPlayerCameraOffset.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Action/eActionBufferKind.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

#include <gtest/gtest.h>

namespace
{
// Keeps the trigger and the buffer that points at it in one object, so the pointer stays valid as
// long as the entry is used. A copy would still point at the trigger of the object it was copied
// from.
struct ZoomEntry
{
    ZoomEntry()
    {
        // The duration is the end less the start, 0.7 - 0.2 = 0.5 s. Of the two values, 40 is
        // taken off the camera's distance and 10 is added to its height.
        zoom.m_fStart = 0.2f;
        zoom.m_fEnd = 0.7f;
        zoom.m_fValue = {40.0f, 10.0f};
        zoom.m_aValue = {1};
        entry.nKind = ACT_CAMERA_ZOOM;
        entry.pTrigger = &zoom;
    }
    CameraZoomTrigger zoom;
    tagACTION_BUFFER entry;
};

TEST(LocalPlayerCameraOffsetStateTest, WithoutACameraNoOffsetStartsAndNothingRunsDown)
{
    const ZoomEntry zoom;
    LocalPlayerCameraOffset offset;
    offset.StartCameraOffset(zoom.entry);
    EXPECT_EQ(offset.GetCameraOffsetTime(), 0.0f);
    EXPECT_FALSE(offset.RunDown(0.5f));
}

TEST(LocalPlayerCameraOffsetStateTest, AnOffsetMovesTheCameraForItsDurationAndRunsOutOnce)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::CreateMainCamera();
    auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
    ASSERT_NE(lookAt, nullptr);
    // Known starting values make the targets checkable: 350 - 40 = 310 for the distance and 100 +
    // 10 = 110 for the height.
    lookAt->m_fDistance = 350.0f;
    lookAt->m_fHeight = 100.0f;
    const ZoomEntry zoom;
    LocalPlayerCameraOffset offset;
    offset.StartCameraOffset(zoom.entry);
    EXPECT_FLOAT_EQ(lookAt->m_fTransToDistance, 310.0f) << "the offset's distance is taken off";
    EXPECT_FLOAT_EQ(lookAt->m_fTransToHeight, 110.0f);
    EXPECT_FLOAT_EQ(offset.GetCameraOffsetTime(), 0.5f);
    // The first step leaves 0.5 - 0.3 = 0.2 s. The next overshoots, reports the end and stops at 0
    // rather than at -0.1.
    EXPECT_FALSE(offset.RunDown(0.3f));
    EXPECT_TRUE(offset.RunDown(0.3f)) << "the offset's time has run out";
    EXPECT_EQ(offset.GetCameraOffsetTime(), 0.0f);
    EXPECT_FALSE(offset.RunDown(0.3f)) << "only once";
    // The main camera is reached through static calls and outlives the test body, so it is removed
    // here; the test above depends on there being none.
    CLogicCamera_cl::RemoveMainCamera();
}
} // namespace
