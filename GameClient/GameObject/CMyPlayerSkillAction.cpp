// What the local player adds to a skill action's start and end: aimed skills hand the camera and the pointer to
// the player (with the program's own pointer sensitivity lowered, never the system's), the start position for
// the end's movement report, the charge release and the cancel.
#include "GameClient/GameObject/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"

#include <algorithm>

namespace
{
constexpr uint8_t kAimedActionType = 4;
constexpr int32_t kAimSensitivityDivisor = 4;

void EnableCameraInput(bool enable)
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->EnableCameraInput(enable);
}
} // namespace

const tb_Skill* CMyPlayer::StartSkillAction(int32_t skillId, int32_t value)
{
    if (!GameTableManager::GetInstance()->FindSkill(static_cast<uint32_t>(skillId))) return nullptr;
    UpdateMoveDirType(1);
    const tb_Skill* started = CPlayer::StartSkillAction(skillId, value);
    const tb_Skill* skill = m_pCurAction ? m_pCurAction : started;
    m_skillStartPosition = GetPosition();
    if (skill && GetActionType(skill) == kAimedActionType && !m_aimMode)
    {
        m_aimMode = 1;
        m_savedMouseSpeed = CGeneral::GetMouseSensitivity();
        EnableCameraInput(false);
        CGeneral::SetMouseSensitivity(std::max(1, m_savedMouseSpeed / kAimSensitivityDivisor));
        CLogicCamera_cl::m_iMouseLook = 0;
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

void CMyPlayer::EndSkillAction()
{
    RestoreAimedSkill();
    CPlayer::EndSkillAction();
    m_heldSkillKey = 0;
}

void CMyPlayer::CancelSkillAction()
{
    if (!m_pCurAction) return;
    RestoreAimedSkill();
    CPlayer::EndSkillAction();
    m_heldSkillKey = 0;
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
