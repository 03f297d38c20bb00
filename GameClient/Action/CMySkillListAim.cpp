// Where the attacks of the skill list aim: the logic camera's angles, the cross-hair's correction of them and
// the aim pitch. The local player aims where the camera looks unless its control options make its attacks go
// the way the character faces.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/SkillWorldView.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

namespace
{
// The skill row's aim flag that keeps the camera's aim whatever the control options say.
constexpr uint8_t kAimFlagCamera = 1;
} // namespace

hkvVec3 CMySkillList::CameraOrientation()
{
    hkvVec3 orientation(0.0f, 0.0f, 0.0f);
    if (s_worldView) s_worldView->CameraOrientation(orientation);
    return orientation;
}

hkvVec3 CMySkillList::CrossHairOrientation()
{
    hkvVec3 orientation = CameraOrientation();
    if (s_worldView)
    {
        orientation.z += s_worldView->CrossHairAngle();
        if (orientation.z > 360.0f) orientation.z -= 360.0f;
    }
    return orientation;
}

float CMySkillList::AimPitchOf(const CMoverEx& mover)
{
    return mover.IsMyPlayer() ? -CameraOrientation().z : mover.GetPitch();
}

bool CMySkillList::AttacksAlongFacing(const tb_Skill* row)
{
    return s_worldView && s_worldView->AttacksAlongFacing() && !(row && row->aimFlag == kAimFlagCamera);
}
