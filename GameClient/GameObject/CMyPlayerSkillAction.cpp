// What the local player adds to a skill action's start and end: aimed skills hand the camera and the pointer to
// the player (with the program's own pointer sensitivity lowered, never the system's), other skills may take the
// camera input or hold the camera's pitch or yaw until they end, the start position for the end's movement
// report, the charge release and the cancel.
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/OS/Random.h"

#include <algorithm>

namespace
{
constexpr uint8_t kAimedActionType = 4;
constexpr int32_t kAimSensitivityDivisor = 4;
constexpr float kSkillMoveReportSquared = 100.0f;

// Camera bits of a skill's action flags: the camera input goes off, the camera's pitch or its yaw is held.
constexpr uint8_t kCameraInputOff = 0x1;
constexpr uint8_t kCameraPitchHeld = 0x4;
constexpr uint8_t kCameraYawHeld = 0x8;

void EnableCameraInput(bool enable)
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->EnableCameraInput(enable);
}

void HoldSkillCamera(uint8_t flags)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    if (flags & kCameraInputOff) camera->EnableCameraInput(false);
    if (flags & kCameraPitchHeld) camera->SetCameraRotationLocks(true, false);
    if (flags & kCameraYawHeld) camera->SetCameraRotationLocks(false, true);
}

void ReleaseSkillCamera(uint8_t flags)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!camera) return;
    if (flags & kCameraInputOff) camera->EnableCameraInput(true);
    if (flags & (kCameraPitchHeld | kCameraYawHeld)) camera->SetCameraRotationLocks(true, true);
}
} // namespace

const tb_Skill* CMyPlayer::StartSkillAction(int32_t skillId, int32_t value)
{
    // A linked attack armed in the previous action does not carry into this one.
    if (CKeyboardBuffer* buffer = CKeyboardBuffer::Get()) buffer->ResetSecondClick();
    if (!GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId))) return nullptr;
    UpdateMoveDirType(1);
    const tb_Skill* started = CPlayer::StartSkillAction(skillId, value);
    const tb_Skill* skill = m_pCurAction ? m_pCurAction : started;
    m_skillStartPosition = GetPosition();
    m_chargeGaugeShown = 0;
    if (skill && GetActionType(skill) == kAimedActionType && !m_aimMode)
    {
        m_aimMode = 1;
        m_savedMouseSpeed = CGeneral::GetMouseSensitivity();
        EnableCameraInput(false);
        CGeneral::SetMouseSensitivity(std::max(1, m_savedMouseSpeed / kAimSensitivityDivisor));
        CLogicCamera_cl::m_iMouseLook = 0;
    }
    else if (skill && GetActionType(skill) != kAimedActionType)
    {
        HoldSkillCamera(GetActionFlags(skill));
    }
    return started;
}

// The camera and the pointer return to the player's hand as they were before the aim.
void CMyPlayer::RestoreAimedSkill()
{
    if (!m_aimMode) return;
    m_aimMode = 0;
    EnableCameraInput(true);
    CGeneral::SetMouseSensitivity(m_savedMouseSpeed);
    CLogicCamera_cl::m_iMouseLook = 1;
}

// A skill that carried the player more than 10 units away from where it started is reported at once.
void CMyPlayer::ReportSkillMovement()
{
    if ((GetPosition() - m_skillStartPosition).getLengthSquared() > kSkillMoveReportSquared) ForceSendMovePacket();
}

void CMyPlayer::EndSkillAction()
{
    const tb_Skill* ended = m_pCurAction;
    if (ended) ReleaseSkillCamera(GetActionFlags(ended));
    RestoreAimedSkill();
    ReportSkillMovement();
    CPlayer::EndSkillAction();
    m_heldSkillKey = 0;
    if (ended) RollLinkSkill(*ended);
}

// A skill with a link value may link on by its chance in percent: with a target waiting for the link it becomes
// the target and the link value the link skill, without one the link skill is the value plus one.
void CMyPlayer::RollLinkSkill(const tb_Skill& ended)
{
    if (ended.linkSkillValue == 0) return;
    const int32_t roll = OS::Rand() % 100;
    if (roll <= static_cast<int32_t>(ended.linkChance) - 1)
    {
        const bool targeted = m_pendingLinkTarget != kNoObjectID;
        if (targeted) SetTargetID(m_pendingLinkTarget);
        m_linkSkill = targeted ? ended.linkSkillValue : ended.linkSkillValue + 1;
        m_linkSource = ended.id;
    }
    m_pendingLinkTarget = kNoObjectID;
}

void CMyPlayer::CancelSkillAction()
{
    if (!m_pCurAction) return;
    ReleaseSkillCamera(GetActionFlags(m_pCurAction));
    RestoreAimedSkill();
    ReportSkillMovement();
    CPlayer::EndSkillAction();
    m_heldSkillKey = 0;
    m_pendingLinkTarget = kNoObjectID;
    ClearMotion();
    FadeOutSummons(true);
}

void CMyPlayer::EndSkillCharge(int32_t flag)
{
    SetCharging(0);
    if (flag == 0) CPacketParser::GetInstance().GetSocket().SendMoverStateChange(*this, m_byChargeState);
    m_heldSkillKey = 0;
}

bool CMyPlayer::IsChargingSkill() const
{
    return m_pCurAction && m_pCurAction->chargeStepCount > 0;
}
