// What only the controlling client does of the world interactions: reporting loop motions, getting up from
// furniture with a movement key, the social item in use, the movement report mode of the map, the nearby event
// boxes, the camera's fade of the player, the NPC talk a world change closes and the planting confirmation of a
// flowerpot.
#include "GameClient/GameObject/Player/LocalPlayerWorldInteractions.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/PopupRequest.h"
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
void LocalPlayerWorldInteractions::StartReportedLoopMotion(const std::string& start, const std::string& loop,
                                                           const std::string& end, const std::string& specialIdle)
{
    m_owner.CPlayer::SetLoopMotion(start, loop, end, specialIdle);
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_LOOP_MOTION_START(
        m_owner, m_owner.GetAnimIndex(start), m_owner.GetAnimIndex(loop), m_owner.GetAnimIndex(end),
        m_owner.GetAnimIndex(specialIdle));
}

// Each frame: a movement key gets the player up from furniture (a release request) or ends a loop motion.
void LocalPlayerWorldInteractions::CheckFurnitureRelease()
{
    if (!m_owner.LoopMotion().IsActive()) return;
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (camera && camera->m_iCameraMode == kCameraModeBatch) return;
    if (m_owner.MoveInput().GetMoveKeyMask() == 0) return;
    if (m_owner.FurnitureUse().GetUsedRoomItemId() != PlayerFurnitureUse::kNoRoomItem)
    {
        m_owner.Furniture().RequestReleaseUsedFurniture();
        return;
    }
    if (m_owner.LoopMotion().GetStage() == 1) m_owner.AdvanceLoopMotion();
}

// Ends the social item in use (any with id 0); mark 1 notes that it was ended.
void LocalPlayerWorldInteractions::EndSocialItemUse(uint32_t itemId, int32_t mark)
{
    LocalPlayerSocialItem& item = m_owner.LocalSocialItem();
    if (!item.IsEndedBy(itemId)) return;
    if (GetInGamePanel())
        if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->RemoveHeadUpDisplay(item.GetId(), 0);
    item.End(mark);
}

// 1 for map 30021 or the arena's map, 3 for map 30031, 2 otherwise.
void LocalPlayerWorldInteractions::SetMoveReportModeByMap(uint16_t mapId, int32_t operationMapId)
{
    if (mapId == kRealTimeMap || static_cast<int32_t>(mapId) == operationMapId)
        m_owner.MoveReport().SetMoveReportMode(1);
    else if (mapId == kThirdModeMap)
        m_owner.MoveReport().SetMoveReportMode(3);
    else
        m_owner.MoveReport().SetMoveReportMode(2);
}

// An NPC talk open at a world change closes: it belongs to the old world.
void LocalPlayerWorldInteractions::CloseNpcTalk()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->EndNpcTalk();
}

// The scene's boxes of the types the player tests, without duplicates; portal effects from the episodes.
void LocalPlayerWorldInteractions::CollectNearbyEventBoxes()
{
    const VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    for (int32_t type : kCollectedBoxTypes)
        for (VEventBox* box : scene.GetSortedEventBoxes(type))
        {
            if (type == kLuaFunctionBox && box->m_eventState != 0 && box->m_eventState != 1 && box->m_eventState != 4)
                continue;
            if (type == VEventBox::kPortal) LightPortalByEpisodes(*box);
            m_owner.LocalEventBoxes().AddNearby(box);
        }
}

// The camera fades the player as it comes close; an invisible player stays as it is.
void LocalPlayerWorldInteractions::SetCameraFadeAlpha(float alpha)
{
    if (m_owner.IsStatus(OBJ_STATUS_INVISIBLE)) return;
    const float opacity = std::clamp(alpha, 0.0f, 1.0f);
    m_owner.Fade().SetAlphaFade(opacity, opacity, 0.0f, kCameraFadeKind);
}

// The answer to the confirmation that plants the pollen: 0 plants it from the inventory (or tells which
// seed item is missing).
void LocalPlayerWorldInteractions::AnswerPollenAdd(uint32_t pollenId, int32_t answer)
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
        slot.slot = static_cast<int16_t>(seed->GetContainerSlot());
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
