// What only the controlling client does of the world interactions: reporting loop motions, getting up from
// furniture with a movement key, the own traps of class 2, the social item in use, the movement report mode of
// the map, the nearby event boxes, the camera's fade of the player, the ridden monster's movement reports and
// the planting confirmation of a flowerpot.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PopupRequest.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr int32_t kCameraModeBatch = 3;
constexpr uint16_t kRealTimeMap = 30021;
constexpr uint16_t kThirdModeMap = 30031;
constexpr int32_t kLoopStageEnd = 2;
constexpr int32_t kNoAnimation = -1;
constexpr uint16_t kMissingSeedPopup = 34008;
constexpr int32_t kCameraFadeKind = 1;
constexpr int32_t kLuaFunctionBox = 11;
constexpr int32_t kCollectedBoxTypes[] = {3, 5, 8, 11, 13, 14, 15, 17, 9, 18, 20};

// A portal lights its effect (1) by the state of the episodes it names; the completion episode's rule wins.
void LightPortalByEpisodes(VEventBox& portal)
{
    const CQuestMgr& quests = CQuestMgr::GetInstance();
    if (const uint32_t open = portal.GetOpenEpisode(); open != 0)
        portal.SetEffectType(quests.HasEpisode(open) || quests.IsCompleteEpisode(open) ? 0 : 1);
    if (const uint32_t complete = portal.GetCompleteEpisode(); complete != 0)
        portal.SetEffectType(quests.IsCompleteEpisode(complete) ? 1 : 0);
}

} // namespace

using LocalPlayerTexts::ItemNameOrUnknown;
using LocalPlayerTexts::kUnknownText;

// A loop motion whose start the server hears of: its four animations are reported.
void CMyPlayer::StartReportedLoopMotion(const std::string& start, const std::string& loop, const std::string& end,
                                        const std::string& specialIdle)
{
    CPlayer::SetLoopMotion(start, loop, end, specialIdle);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_LOOP_MOTION_START(
        *this, GetAnimIndex(start), GetAnimIndex(loop), GetAnimIndex(end), GetAnimIndex(specialIdle));
}

// The end of a loop motion is reported and stands the player up.
bool CMyPlayer::AdvanceLoopMotion()
{
    const bool wasRunning = LoopMotion().IsActive();
    const uint8_t stage = LoopMotion().GetStage();
    const bool advanced = CPlayer::AdvanceLoopMotion();
    if (!wasRunning || stage < kLoopStageEnd) return advanced;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_LOOP_MOTION_END(*this);
    SetCollisionEnable(1);
    SendMoverMessage(0, 1.0f);
    if (!advanced)
    {
        ResetLoopMotionState();
        ChangeMotion(eMotion_Stand, 1, 1);
        SetOrientation(Turn().GetDestYaw(), 0.0f, 0.0f);
    }
    return advanced;
}

// Each frame: a movement key gets the player up from furniture (a release request) or ends a loop motion.
void CMyPlayer::CheckFurnitureRelease()
{
    if (!LoopMotion().IsActive()) return;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (camera && camera->m_iCameraMode == kCameraModeBatch) return;
    if (m_moveInput.GetMoveKeyMask(*this) == 0) return;
    if (FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem)
    {
        RequestReleaseUsedFurniture();
        return;
    }
    if (LoopMotion().GetStage() == 1) AdvanceLoopMotion();
}

void CMyPlayer::RequestReleaseUsedFurniture()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_ITEM_RELEASE_USED(
        GetObjectId(), static_cast<int64_t>(FurnitureUse().GetUsedRoomItemId()));
    ResetLoopMotionState();
}

// Ends the social item in use (any with id 0); mark 1 notes that it was ended.
void CMyPlayer::EndSocialItemUse(uint32_t itemId, int32_t mark)
{
    if (!m_localSocialItem.IsEndedBy(itemId)) return;
    if (GetInGamePanel())
        if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveHeadUpEntry(m_localSocialItem.GetId(), 0);
    m_localSocialItem.End(mark);
}

// A stance class in its second stance goes back to the first, its gauge emptied (on a channel change).
void CMyPlayer::ResetStance()
{
    if (ClassStance().GetStance() != 1) return;
    SetStanceValue(0);
    ToggleStance();
}

void CMyPlayer::SetMoveReportModeByMap(uint16_t mapId)
{
    const int32_t arenaMap = BattleArenaMatchState::GetInstance().GetMatchMazeId();
    if (mapId == kRealTimeMap || static_cast<int32_t>(mapId) == arenaMap)
        m_moveReport.SetMoveReportMode(1);
    else if (mapId == kThirdModeMap)
        m_moveReport.SetMoveReportMode(3);
    else
        m_moveReport.SetMoveReportMode(2);
}

// The scene's boxes of the types the player tests, without duplicates; portal effects from the episodes.
void CMyPlayer::CollectNearbyEventBoxes()
{
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    for (int32_t type : kCollectedBoxTypes)
        for (VEventBox* box : scene.GetSortedEventBoxes(type))
        {
            if (type == kLuaFunctionBox && box->m_eventState != 0 && box->m_eventState != 1 && box->m_eventState != 4)
                continue;
            if (type == VEventBox::kPortal) LightPortalByEpisodes(*box);
            m_localEventBoxes.AddNearby(box);
        }
}

// A world change: the nearby event boxes are those of the new scene.
void CMyPlayer::ResetWorldState()
{
    CPlayer::ResetWorldState();
    m_moveReport.ResetMoveReport(*this);
    // What was near the player, a capture under way and a gesture the server was asked for belong to the old world.
    m_nearby.ClearRoomPlaces();
    m_capture.Stop();
    m_gestureRequest.Settle();
    if (InGamePanel_cl* panel = GetInGamePanel())
        if (QuillmarshDialogBase_cl* talk = panel->DialogOfType(CNpc::kTalkDialogType); IsOpenDialog(talk))
            talk->Close();
    // The old scene's boxes are gone with it.
    m_localEventBoxes.ClearNearby();
    CollectNearbyEventBoxes();
}

// Placed elsewhere, the local player drops its skill with the skill's camera and marks, and its movement
// reports start afresh from where it stands.
void CMyPlayer::ResetActionState()
{
    CancelSkillAction();
    m_moveReport.ResetMoveReport(*this);
}

// The camera fades the player as it comes close; an invisible player stays as it is.
void CMyPlayer::SetCameraFadeAlpha(float alpha)
{
    if (IsStatus(OBJ_STATUS_INVISIBLE)) return;
    const float opacity = std::clamp(alpha, 0.0f, 1.0f);
    SetAlphaFade(opacity, opacity, 0.0f, kCameraFadeKind);
}

// The answer to the confirmation that plants the pollen: 0 plants it from the inventory (or tells which
// seed item is missing).
void CMyPlayer::AnswerPollenAdd(uint32_t pollenId, int32_t answer)
{
    if (answer != 0) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Pollen* pollen = tables ? tables->FindPollen(pollenId) : nullptr;
    auto* inventory = FindDialog<InventoryDialog_cl>();
    if (!pollen || !inventory) return;
    const uint32_t seedId = pollen->requiredItemId;
    if (const VUserInterfaceItem* seed = inventory->FindItemById(static_cast<int32_t>(seedId)))
    {
        STItemSlotRef slot;
        slot.containerKind = static_cast<uint8_t>(seed->GetContainerKind());
        slot.slot = static_cast<int16_t>(seed->GetSlotIndex());
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MYROOM_POLLEN_ADD(static_cast<int32_t>(pollenId), slot);
        return;
    }
    const std::u16string seedName = ItemNameOrUnknown(*tables, seedId);
    const std::u16string pollenName = GetUIString(static_cast<uint16_t>(pollen->nameTextId));
    PopupRequest request;
    request.popupId = kMissingSeedPopup;
    request.args[0] = seedName;
    request.args[1] = pollenName.empty() ? kUnknownText : pollenName;
    request.callback = [](int32_t) { return true; };
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->ReservePopupEx(request);
}
