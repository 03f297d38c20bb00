// What the local player adds to a skill action's start and end: the skill's cross-hair, charge gauge and pointer
// image on the HUD; aimed skills hand the camera and the pointer to the player (with the program's own pointer
// sensitivity lowered, never the system's), pulling the camera back; other skills may take the camera input,
// pull the camera in or hold the camera's pitch or yaw until they end; the end stops the camera shake of the
// skill's own animation; the start position for the end's movement report, the charge release and the cancel.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/CameraShake.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/Core/DesktopMouse.h"
#include "GameClient/GameObject/VDamageVisualizer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"
#include "Platform/OS/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr int32_t kAimSensitivityDivisor = 4;
constexpr float kSkillMoveReportSquared = 100.0f;
// The aimed skill pulls the camera back and looks at the player's front from slightly above.
constexpr float kAimZoomDistance = 160.0f;
constexpr float kAimCameraPitch = -10.0f;
constexpr float kSkillZoomInDistance = -135.0f;
constexpr float kSkillZoomDuration = 0.2f;
// The camera runs back to its zoomed default distance when the skill ends.
constexpr int32_t kZoomBackToDefault = 3;

// Camera bits of a skill's action flags: the camera input goes off, the camera is pulled in, the camera's pitch
// or its yaw is held.
constexpr uint8_t kCameraInputOff = 0x1;
constexpr uint8_t kCameraZoomIn = 0x2;
constexpr uint8_t kCameraPitchHeld = 0x4;
constexpr uint8_t kCameraYawHeld = 0x8;

bool IsChargeActionType(uint8_t type)
{
    return type == 2 || type == 5 || type == 8;
}

void HoldSkillCamera(uint8_t flags)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    if (flags & kCameraInputOff) camera->EnableCameraInput(false);
    if (flags & kCameraZoomIn) camera->ChangeCameraDistance(kSkillZoomInDistance, 0.0f, kSkillZoomDuration);
    if (flags & kCameraPitchHeld) camera->SetCameraRotationLocks(true, false);
    if (flags & kCameraYawHeld) camera->SetCameraRotationLocks(false, true);
}

// How far the camera follows the player now; 0 without the look-at modifier.
float CurrentLookAtDistance()
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    const auto* lookAt =
        camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    return lookAt ? lookAt->m_fDistance : 0.0f;
}

void ReleaseSkillCamera(uint8_t flags)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    if (flags & kCameraInputOff) camera->EnableCameraInput(true);
    if (flags & (kCameraPitchHeld | kCameraYawHeld)) camera->SetCameraRotationLocks(true, true);
}
// A skill's own movement: offline every kind moves the player; online the server moves it for all but the warp,
// which lands only on ground found again within 200 units below its raised target.
constexpr int32_t kOwnMoveToTarget = 0;
constexpr int32_t kOwnMoveToTargetInRange = 3;
constexpr int32_t kOwnMoveWarp = 5;
constexpr float kWarpGroundDrop = 200.0f;
constexpr float kWarpRaise = 50.0f;
constexpr float kWarpCameraFollow = 0.3f;

// The unit vector (0, -1, 0) turned about the vertical axis by the yaw (degrees).
hkvVec3 WarpDirection(float yaw)
{
    const float radians = yaw * std::numbers::pi_v<float> / 180.0f;
    return hkvVec3(std::sin(radians), -std::cos(radians), 0.0f);
}

// A short warp in the direction the player faces turned by the angle: onto ground only, never off a cliff.
bool WarpAhead(CMyPlayer& player, float angle, float distance)
{
    hkvVec3 target = player.GetPosition() + WarpDirection(player.GetYaw() + angle) * distance;
    player.CheckLandZPos(target, distance, 0.0f);
    target.z += kWarpRaise;
    player.GetNavMeshHeight(target, kWarpGroundDrop);
    hkvVec3 ground = target;
    if (!player.CheckLandZPos(ground, kWarpGroundDrop, 0.0f) || ground.z < target.z - kWarpGroundDrop)
    {
        CDebugLog::GetInstance()->ShowLog(1, "WarpAhead>> mover(%u) no ground (%.0f, %.0f)", player.GetID(), target.x,
                                          target.y);
        return false;
    }
    // The warp leaves the body at rest: the vertical curve starts again from nothing.
    player.Jump().Rise(0.0f, 0.0f);
    player.SetPosition_ForLua(ground);
    if (!CGeneral::IsTestClient()) CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_BATTLE_SUB69(ground);
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
        if (auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT))
            lookAt->StartViewBlend(kWarpCameraFollow);
    CDebugLog::GetInstance()->ShowLog(
        2, "ActionBuffer>> mover(%u) skill(%u) warp to (%.0f, %.0f, %.0f)", player.GetID(),
        player.CurrentAction().GetCurAction() ? player.CurrentAction().GetCurAction()->id : 0u, ground.x, ground.y,
        ground.z);
    return true;
}

// The skill's cross-hair look and the steps of a charge skill's gauge (empty without steps).
void ShowSkillOnHud(const CMyPlayer& player, HeadUpDisplay_cl& hud, const tb_Skill& skill)
{
    hud.SetCrossHairTypeOverride(player.Divergence().GetActionSubType(&skill));
    if (IsChargeActionType(player.Divergence().GetActionType(&skill)))
    {
        const bool stepped = skill.chargeStepCount > 0;
        hud.SetMaxSkillCharge(stepped ? skill.chargeStepCount : 0);
        hud.SetSkillChargeTime(0, stepped ? skill.chargeStepTimes[0] : 0);
    }
}

// A camera shake that the skill's own animation started stops with the skill.
void StopSkillCameraShake(CMyPlayer& player, const tb_Skill& skill)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* shake = camera ? camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE) : nullptr;
    if (!shake) return;
    for (uint8_t stage = 0; stage < skill.animationNames.size(); ++stage)
    {
        const std::string name = player.Cast().GetAttackAnimName(skill, stage);
        if (name.empty()) continue;
        const int32_t key = player.GetAnimIndex(name);
        if (key == VAnimationEntity_cl::kNoAnimation || key != player.GetCurrentAnimKey()) continue;
        shake->SetActive(false);
        shake->m_Timer.SetEnable(false);
        return;
    }
}

// A skill with a link value may link on by its chance in percent: with a target waiting for the link it becomes
// the target and the link value the link skill, without one the link skill is the value plus one.
void RollLinkSkill(CMyPlayer& player, const tb_Skill& ended)
{
    if (ended.linkSkillValue == 0) return;
    const int32_t roll = OS::Rand() % 100;
    const bool chanceHit = roll <= static_cast<int32_t>(ended.linkChance) - 1;
    if (const uint32_t target = player.SkillLink().Roll(ended.linkSkillValue, ended.id, chanceHit);
        target != kNoObjectID)
        player.SetTargetID(target);
}

// The camera and the pointer return to the player's hand as they were before the aim.
void RestoreAimedSkill(CMyPlayer& player)
{
    LocalPlayerSkillStart& skillStart = player.SkillStart();
    if (!skillStart.IsAiming()) return;
    skillStart.EndAim();
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
    {
        camera->SetOrientation(skillStart.GetSavedCameraOrientation());
        camera->EnableCameraInput(true);
    }
    DesktopMouse::SetMouseSensitivity(skillStart.GetSavedMouseSpeed());
    CLogicCamera_cl::m_iMouseLook = 1;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
    {
        VDamageVisualizer::GetInstance().m_bHidden = false;
        hud->SetCrossHairHidden(false);
        hud->UpdateCrossHairPosition(true);
    }
}

// The camera pulls back and looks at the player's front; the pointer aims, slower, and the damage numbers and
// the cross-hair make way for it.
void StartAimedSkill(CMyPlayer& player)
{
    LocalPlayerSkillStart& skillStart = player.SkillStart();
    skillStart.StartAim(DesktopMouse::GetMouseSensitivity());
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera())
    {
        skillStart.SetSavedCameraOrientation(camera->GetOrientation());
        camera->EnableCameraInput(false);
        camera->ChangeCameraDistance(kAimZoomDistance, 0.0f, kSkillZoomDuration);
        const auto* lookAt = camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
        const uint32_t locks =
            CameraLookAtInputModifier::LOOKAT_YAW_LOCKED | CameraLookAtInputModifier::LOOKAT_PITCH_LOCKED;
        if (!lookAt || (lookAt->m_uFlags & locks) == 0)
            camera->SetOrientation(player.GetYaw() + 180.0f, skillStart.GetSavedCameraOrientation().y,
                                   kAimCameraPitch);
    }
    DesktopMouse::SetMouseSensitivity(std::max(1, skillStart.GetSavedMouseSpeed() / kAimSensitivityDivisor));
    CLogicCamera_cl::m_iMouseLook = 0;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
    {
        VDamageVisualizer::GetInstance().m_bHidden = true;
        hud->SetCrossHairHidden(true);
    }
}

// The skill's camera pull and its looks on the HUD end with it.
void EndSkillPresentation(CMyPlayer& player)
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->RestoreCameraDistance(kZoomBackToDefault);
    RestoreAimedSkill(player);
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
    {
        hud->SetCrossHairTypeOverride(0);
        hud->SetCrossMouseImage(0);
    }
}

// A skill that carried the player more than 10 units away from where it started is reported at once.
void ReportSkillMovement(CMyPlayer& player)
{
    if ((player.GetPosition() - player.SkillStart().GetPosition()).getLengthSquared() > kSkillMoveReportSquared)
        player.ForceSendMovePacket();
}
} // namespace

const tb_Skill* CMyPlayer::StartSkillAction(int32_t skillId, int32_t value)
{
    // A linked attack armed in the previous action, and presses made before this one, do not carry into it.
    if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get())
    {
        buffer->ResetSecondClick();
        buffer->ResetKeyTimes();
    }
    if (m_sMotion == eMotion_Win || m_sMotion == eMotion_Win02) return nullptr;
    if (!GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId))) return nullptr;
    Cast().SetComboIndex(0);
    m_keyInput.UpdateMoveDirType(1);
    const tb_Skill* started = CPlayer::StartSkillAction(skillId, value);
    const tb_Skill* skill = CurrentAction().GetCurAction() ? CurrentAction().GetCurAction() : started;
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>(); hud && skill) ShowSkillOnHud(*this, *hud, *skill);
    m_skillStart.Start(GetPosition(), CurrentLookAtDistance());
    if (skill && Divergence().GetActionType(skill) == CharacterAction::kActionTypeAimed && !m_skillStart.IsAiming())
        StartAimedSkill(*this);
    else if (skill && Divergence().GetActionType(skill) != CharacterAction::kActionTypeAimed)
        HoldSkillCamera(Divergence().GetActionFlags(skill));
    return started;
}

// The player's own camera shake: an entry without a fall-off distance shakes the camera at full strength for
// its duration (an entry with one shakes the others' cameras by their distance, not the player's own).
void CMyPlayer::StartOwnCameraShake(const tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const CameraShakingTrigger*>(entry.pTrigger);
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!trigger || !camera || trigger->m_fValue[2] != 0.0f) return;
    auto* shake = camera->GetModifierAs<CameraShake>(CAMERA_MODIFIER_SHAKE);
    if (!shake) return;
    shake->m_fPeriod = trigger->m_fValue[0];
    shake->m_fAmplitude = trigger->m_fValue[1];
    shake->m_iAxis = trigger->m_aValue[0];
    shake->Start(trigger->m_fEnd - trigger->m_fStart);
    CDebugLog::GetInstance()->ShowLog(2, "ActionBuffer>> mover(%u) skill(%u) kind(%d) own shake(%.2f) for(%.2f)",
                                      GetID(), CurrentAction().GetCurAction() ? CurrentAction().GetCurAction()->id : 0u,
                                      static_cast<int32_t>(entry.nKind), shake->m_fAmplitude, shake->m_fDuration);
}

void CMyPlayer::EndSkillAction()
{
    const tb_Skill* ended = CurrentAction().GetCurAction();
    if (ended) ReleaseSkillCamera(Divergence().GetActionFlags(ended));
    if (ended) StopSkillCameraShake(*this, *ended);
    EndSkillPresentation(*this);
    ReportSkillMovement(*this);
    CPlayer::EndSkillAction();
    if (ended) ClearMarkedTargets(*ended);
    m_attackInput.SetHeldSkillKey(0);
    if (ended) RollLinkSkill(*this, *ended);
}

void CMyPlayer::CancelSkillAction()
{
    if (!CurrentAction().GetCurAction()) return;
    const tb_Skill& cancelled = *CurrentAction().GetCurAction();
    ReleaseSkillCamera(Divergence().GetActionFlags(&cancelled));
    StopSkillCameraShake(*this, cancelled);
    EndSkillPresentation(*this);
    ReportSkillMovement(*this);
    CPlayer::EndSkillAction();
    ClearMarkedTargets(cancelled);
    m_attackInput.SetHeldSkillKey(0);
    m_skillLink.ForgetTarget();
    ClearMotion();
    Summons().FadeOutSummons(true);
}

void CMyPlayer::EndSkillCharge(int32_t flag)
{
    Charge().SetCharging(0);
    if (flag == 0)
        CPacketParser::GetInstance().GetSocket().SendMoverStateChange(*this, CurrentAction().GetStageLayout());
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->ResetSkillCharge();
    m_attackInput.SetHeldSkillKey(0);
}

// A cast step of a skill charged in steps moves the HUD's charge gauge on to the new step and its time.
void CMyPlayer::NextCastStep()
{
    const uint8_t step = Cast().GetComboIndex();
    CPlayer::NextCastStep();
    const uint8_t next = Cast().GetComboIndex();
    if (!CurrentAction().GetCurAction() || CurrentAction().GetCurAction()->chargeStepCount == 0 || next == step) return;
    const size_t index = std::min<size_t>(next, CurrentAction().GetCurAction()->chargeStepTimes.size() - 1);
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>())
        hud->SetSkillChargeTime(next, CurrentAction().GetCurAction()->chargeStepTimes[index]);
}

void CMyPlayer::ApplyOwnSkillMove(const tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const MovingInputTrigger*>(entry.pTrigger);
    if (!trigger) return;
    const int32_t kind = trigger->m_aValueA[0];
    const bool offline = CGeneral::IsTestClient();
    // Online the server moves the player for every kind but the warp.
    if (!offline && kind != kOwnMoveWarp) return;
    if (kind == kOwnMoveToTarget || kind == kOwnMoveToTargetInRange)
        Movement().ComputeSkillMovePosition(trigger->m_fValueA[0], trigger->m_fValueA[1], trigger->m_fValueA[2],
                                            kind == kOwnMoveToTargetInRange);
    else if (kind == kOwnMoveWarp)
        WarpAhead(*this, trigger->m_fValueD[0], trigger->m_fValueA[2]);
    else
        Movement().ApplySkillMove(trigger);
}

// The local player's special control modes end when a cut-scene takes the screen: the aim mode hands the camera
// and the pointer speed back, and a running skill ends.
void CMyPlayer::ClearActionModes()
{
    RestoreAimedSkill(*this);
    CancelSkillAction();
}
