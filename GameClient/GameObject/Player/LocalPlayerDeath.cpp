// The local player's interaction gauge (its cancel and completion tell the server), its death (the HUD and the
// revival dialog, or what the maze's kind asks for) and its revival, and its hit points on the HUD.
#include "GameClient/GameObject/Player/LocalPlayerDeath.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Camera/ReviveDeathCallback.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Character/GameMessage.h"
#include "GameClient/GameObject/Player/IInfiniteTowerHost.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/InterActionManager.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CKeyboardBuffer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/LogicTimer.h"
#include "Platform/GamePlugin/VEventObject.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// Interaction kind 2: a vacuum-cleaner box, whose cancel has a message of its own and which is not asked for.
constexpr uint8_t kVacuumKind = 2;
constexpr uint16_t kInteractionRefused = 52264;
constexpr uint16_t kRevivalSkillActionKey = 901;
constexpr uint16_t kNoRevivalHere = 52617;
constexpr int32_t kRevivalDialogType = RevivalDialog_cl::kDialogType;
// Maze kinds whose death handling differs when the maze asks for it.
constexpr int32_t kTimedDeathKind = 4;
constexpr int32_t kInfiniteTowerKind = 7;
constexpr int32_t kTimedDeathTimer = 9;
constexpr float kTimedDeathSeconds = 3.0f;
constexpr uint32_t kTimedDeathFlag = 4;

CInteractiveObject* FindInteractiveOf(uint32_t eventId)
{
    return InterActionManager::GetInstance().FindInteractiveObject(static_cast<int32_t>(eventId));
}

bool IsVacuumBox(const CInteractiveObject* object)
{
    return object && object->GetInteractionKind() == kVacuumKind;
}

void EndGaugeDisplay()
{
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (!hud) return;
    hud->EndInteractionGauge(false, true);
    hud->SetCrossHairType(HeadUpDisplay_cl::kCrossHairNormal);
}
} // namespace

void LocalPlayerDeath::CancelInteractionGauge(bool send)
{
    const uint32_t eventId = m_owner.Interaction().GetInteractionObjectID();
    if (eventId == 0) return;
    if (send)
    {
        CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
        const auto id = static_cast<int32_t>(eventId);
        if (IsVacuumBox(FindInteractiveOf(eventId)))
            socket.send_eSUB_CMD_VACCUM_CLICK_CANCEL(id);
        else
            socket.send_eSUB_CMD_MAZE_INTERACTION_MOTION(1, id);
    }
    m_owner.CMoverEx::CancelInteraction();
    EndGaugeDisplay();
}

void LocalPlayerDeath::CompleteInteractionGauge()
{
    const uint32_t eventId = m_owner.Interaction().GetInteractionObjectID();
    if (eventId == 0) return;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    if (m_owner.Nearby().GetInteractiveId() != 0)
    {
        if (hud) m_owner.MarkerPlates().RemoveMarkerPlate(*hud, m_owner.Nearby().GetInteractiveId());
        m_owner.Nearby().SetInteractiveId(0);
    }
    const auto id = static_cast<int32_t>(eventId);
    if (!IsVacuumBox(FindInteractiveOf(eventId)))
    {
        if (InterActionManager::GetInstance().CanInteract(id))
            CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MAZE_INTERACTION_CLICK_REQ(id);
        else if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(kInteractionRefused, kInteractionRefused, [](int32_t) { return true; });
    }
    m_owner.CMoverEx::FinishInteraction();
    if (CKeyboardBuffer* keys = CKeyboardBuffer::Get()) keys->ClearKeyHistory();
    EndGaugeDisplay();
    if (!CGeneral::IsTestClient()) return;
    if (VEventObject* box = VGamePlugInSceneManager::GetInstance().FindEventBox(id))
        InterActionManager::GetInstance().RunInteraction(box, true);
}

// The HUD shows the player dead; in a maze the revival opens (or a notice by the maze's kind).
void LocalPlayerDeath::OnMyPlayerDie()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return;
    if (HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>()) hud->SetCharacterIsLife(false);
    auto* revival = panel->Find<RevivalDialog_cl>();
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    if (maze && maze->revivalKind == 1)
    {
        switch (WorldResourceHandler::GetInstance().m_mazeKind)
        {
        case kTimedDeathKind:
            if (LogicTimer* timer = panel->AddTimer(kTimedDeathTimer, kTimedDeathSeconds))
                timer->SetParameterFlag(kTimedDeathFlag);
            break;
        case kInfiniteTowerKind:
            if (IInfiniteTowerHost* tower = IInfiniteTowerHost::Get()) tower->ShowStageFailed();
            break;
        case RevivalDialog_cl::kMazeKindPartyRevival:
        case RevivalDialog_cl::kMazeKindRaidRevival:
            if (revival && !revival->IsBoxShown()) panel->Toggle(kRevivalDialogType, nullptr);
            break;
        default:
            if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
                chat->AddSystemMessageArgs(kNoRevivalHere, 0, nullptr);
            break;
        }
    }
    else
    {
        if (!revival) return;
        if (!revival->IsBoxShown()) panel->Toggle(kRevivalDialogType, nullptr);
    }
    TriggerDeathDirecting(&m_owner);
    VGamePlugInSceneManager::GetInstance().ShowCriticalShotedBlur(true, 0);
}

// After the character's own revival: up again with full hit points, the revival skill, the revival dialog told,
// collision back, a movement report.
void LocalPlayerDeath::Revive()
{
    m_owner.Death().ClearRealDieSent();
    m_owner.m_bDieFadeFlag = 0;
    UpdateHp(m_owner.Stats().GetMaxHP());
    m_owner.ChangeMotion(eMotion_Stand, 1, 1);
    StartRevivalSkill();
    if (m_owner.IsFlying() && m_owner.Jump().GetVelocity() != 0.0f) return;
    if (InGamePanel_cl* panel = GetInGamePanel())
    {
        if (auto* revival = panel->Find<RevivalDialog_cl>()) revival->OnPlayerRevived();
        TriggerReviveDirecting(&m_owner);
        HeadUpDisplay_cl* hud = panel->Find<HeadUpDisplay_cl>();
        if (hud && m_owner.GetMaxSuperArmorGage() > 0.0f)
        {
            hud->SetSuperArmorGaugeState(false);
            hud->SetSuperArmorGaugeAmount(1.0f);
        }
        if (hud) hud->SetCharacterIsLife(true);
    }
    m_owner.SetCollisionEnable(1);
    ResetDamageDisplay();
    m_owner.ForceSendMovePacket();
    CDebugLog::GetInstance()->ShowLog(1, "MyPlayer Revive>> ID : %d hp(%d/%d)", m_owner.GetObjectId(),
                                      m_owner.Stats().GetHPValue(), static_cast<int32_t>(m_owner.Stats().GetMaxHP()));
}

// The class's revival skill (the skill-action row of the revivals), where the class has one.
void LocalPlayerDeath::StartRevivalSkill()
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Skill_Action* row = tables ? tables->FindSkillAction(kRevivalSkillActionKey) : nullptr;
    const uint8_t classId = m_owner.GetClassId();
    if (!row || classId < 1 || classId > row->f2_10.size()) return;
    if (const uint32_t skillId = row->f2_10[classId - 1u]; skillId != 0)
        m_owner.SkillStart().StartSkill(static_cast<int32_t>(skillId), 0, -1);
}

void LocalPlayerDeath::ResetDamageDisplay()
{
    m_owner.SetHitEffectStatus(0, 0);
    m_owner.AnimPlay(0);
}

// Stores the hit points and shows their percentage on the HUD.
void LocalPlayerDeath::UpdateHp(float hp)
{
    m_owner.SetHP(hp);
    const float maxHp = m_owner.Stats().GetMaxHP();
    const int32_t percent = maxHp > 0.0f ? static_cast<int32_t>(hp / maxHp * 100.0f) : 0;
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->InvokeHudElement("UserHP", "SetHp", VScaleformValueArg{VScaleformValue(percent)});
}

// The game plug-in's die fade time of the player.
float LocalPlayerDeath::GetDieFadeTime() const
{
    return m_owner.m_fDieFadeTime;
}

// The revive-directing message plays the revival's directing and asks the server to leave the maze.
void LocalPlayerDeath::OnReviveDirectingMessage()
{
    TriggerReviveDirecting(&m_owner);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 1);
}

// The revivals of the character's own allowance, as the server counts them: used so far and in all.
void LocalPlayerDeath::SetRevivalAllowance(int32_t used, int32_t total)
{
    m_revivalAllowanceUsed = used;
    m_revivalAllowanceTotal = total;
}
