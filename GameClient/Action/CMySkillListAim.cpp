// Where the attacks of the skill list aim: the logic camera's angles, the cross-hair's correction of them and
// the aim pitch. The local player aims where the camera looks unless its control options make its attacks go
// the way the character faces.
#include "GameClient/Action/CMySkillList.h"

#include "GameClient/Action/AttackJudgmentTrigger.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/CMoverEx.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

namespace
{
// The skill row's aim flag that keeps the camera's aim whatever the control options say.
constexpr uint8_t kAimFlagCamera = 1;
} // namespace

hkvVec3 CMySkillList::CameraOrientation()
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->GetOrientation() : hkvVec3(0.0f, 0.0f, 0.0f);
}

hkvVec3 CMySkillList::CrossHairOrientation()
{
    hkvVec3 orientation = CameraOrientation();
    if (const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
    {
        orientation.z += camera->m_fCrossHairAngle;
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
    const COptionManager& options = COptionManager::GetInstance();
    return options.GetCameraControlMode() != 0 && !options.IsCameraLookAtToAttack() &&
           !(row && row->aimFlag == kAimFlagCamera);
}
