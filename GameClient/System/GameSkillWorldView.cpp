/*
 * Answers the skill code's questions about camera, controls, cut-scenes and ground by asking the
 * owning singletons afresh at each call. It keeps no state of its own, so one const instance can
 * be shared, and the camera queries cope with a missing main camera.
 */
#include "GameClient/System/GameSkillWorldView.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/Engine/hkvVec3.h"

const GameSkillWorldView& GameSkillWorldView::GetInstance()
{
    static const GameSkillWorldView instance;
    return instance;
}

// On false the orientation is left untouched, so the caller must test the result before using it.
bool GameSkillWorldView::CameraOrientation(hkvVec3& orientation) const
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return false;
    orientation = camera->GetOrientation();
    return true;
}

float GameSkillWorldView::CrossHairAngle() const
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->m_fCrossHairAngle : 0.0f;
}

// Camera control mode 0 gives false whatever the look-at option says.
bool GameSkillWorldView::AttacksAlongFacing() const
{
    const COptionManager& options = COptionManager::GetInstance();
    return options.GetCameraControlMode() != 0 && !options.IsCameraLookAtToAttack();
}

bool GameSkillWorldView::CutScenePlaying() const
{
    return g_Process.IsCutScenePlaying();
}

bool GameSkillWorldView::DropToGround(hkvVec3& position, float range) const
{
    return GameWorldManager::GetInstance().GetGroundHeight(position, range);
}

void GameSkillWorldView::ScreenCenter(float& x, float& y) const
{
    GetScreenCenter(x, y);
}
