// The quick items, the record cards (not usable from the keys while their switch is off) and the gestures.
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"

#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/LocalPlayerTexts.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include <algorithm>

namespace
{
using LocalPlayerTexts::PostChatNotice;
using LocalPlayerTexts::PostSystemMessage;
// While 0 (it never changes) the record cards cannot be used from the quick slots.
constexpr int32_t kRecordCardQuickUse = 0;

constexpr uint16_t kNoItemsInMaze = 52616;
constexpr uint16_t kItemCoolingDown = 52602;
constexpr uint16_t kRecordCardsUnavailable = 6058;
// The equip key of a plain consumable, the kind of item that is used from the hot-key bar; its use kind is the
// item's cool-down category, which is another byte.
constexpr uint8_t kUsableConsumable = 200;
constexpr uint8_t kUseOnce = 1;
constexpr int32_t kGestureCoolTimeKind = 2;
constexpr uint8_t kPoseRulePeaceOnly = 1;
constexpr uint8_t kPoseRuleBattleOnly = 2;
constexpr uint8_t kNeedsUnlock = 1;

bool IsItemUseForbiddenHere()
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    return maze && maze->noItemUse == 1;
}

} // namespace

// The item of quick slot 0..3: refused in a maze that forbids items (chat 52616), told while it cools down
// (chat 52602), else the use request; true when the request went out.
bool LocalPlayerQuickActions::ActionUseQuickItem(int32_t slot)
{
    if (slot < 0 || slot >= static_cast<int32_t>(CMySkillList::GetInstance().m_aQuickItem.size())) return false;
    if (IsItemUseForbiddenHere())
    {
        PostSystemMessage(kNoItemsInMaze);
        return false;
    }
    const int32_t itemId = CMySkillList::GetInstance().m_aQuickItem[static_cast<size_t>(slot)].nItemId;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify || classify->SlotType != kUsableConsumable) return false;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* cell = inventory ? inventory->FindItemById(itemId) : nullptr;
    if (!cell || !InventoryDialog_cl::CanUseItem(*cell)) return false;
    if (cell->GetRemainingCoolTime() > 0.0f)
    {
        PostSystemMessage(kItemCoolingDown);
        return false;
    }
    STItemUseInfo use;
    use.containerKind = static_cast<uint8_t>(cell->GetContainerKind());
    use.slot = static_cast<int16_t>(cell->GetContainerSlot());
    use.serverId = cell->GetItem().serverId;
    use.useFlag = kUseOnce;
    return CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_ITEM_USE(use);
}

// Card slot 0..4: on the floor in a basic motion, unmounted, in battle pose and with no card in use, the
// chat says that cards cannot be used from the keys (nothing is sent); true when that was said.
bool LocalPlayerQuickActions::ActionAkashic(int32_t slot)
{
    if (slot < 0 || slot >= static_cast<int32_t>(CMySkillList::GetInstance().m_aQuickCard.size())) return false;
    if (!m_owner.GroundReport().IsOnFloor() || !IsBasicMotionType(m_owner.m_sMotion) || m_owner.GetRideMonster() ||
        m_owner.Summons().GetRecordCardObjectID() != kNoObjectID)
        return false;
    if (!m_owner.Stance().GetBattlePose() || m_owner.Summons().GetRecordCard()) return false;
    if (AreRecordCardsUsable()) return false;
    PostChatNotice(GetUIString(kRecordCardsUnavailable));
    return true;
}

bool LocalPlayerQuickActions::AreRecordCardsUsable()
{
    return kRecordCardQuickUse != 0;
}

// Gesture slot 0..5: starts its cool-down and asks the server (or, offline, plays it); input waits for the
// gesture's end.
bool LocalPlayerQuickActions::ActionGesture(int32_t slot)
{
    const auto& gestures = CMySkillList::GetInstance().m_aGestureSlot;
    if (slot < 0 || slot >= static_cast<int32_t>(gestures.size())) return false;
    const uint16_t gestureId = gestures[static_cast<size_t>(slot)];
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Gesture* gesture = gestureId != 0 && tables ? tables->FindGesture(gestureId) : nullptr;
    if (!gesture || !IsCanGesture(gesture)) return false;
    CMySkillList::GetInstance().StartGestureCoolTime(*gesture);
    if (CGeneral::GetInstance()->m_iTestClient != 0)
    {
        m_owner.PlayGesture(gestureId);
        return true;
    }
    m_owner.Gesture().HoldPose();
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    socket.SendMovePosition(m_owner);
    socket.send_eSUB_CMD_DO_GESTURE(gestureId);
    m_owner.GestureRequest().Ask(m_owner.GetPosition());
    return true;
}

bool LocalPlayerQuickActions::IsCanGesture(const tb_Gesture* gesture)
{
    const int16_t motion = m_owner.m_sMotion;
    if (IsAirMotionType(motion) || IsDashMotionType(motion) || motion == eMotion_BattleToNormal ||
        motion == eMotion_NormalToBattle)
        return false;
    if (CMyRoomMgr::GetInstance().IsEditing()) return false;
    if (!gesture || m_owner.Gesture().IsOwnMotion(motion)) return false;
    const int32_t coolKey = gesture->id;
    if (CMySkillList::GetInstance().GetRemainCoolTime(kGestureCoolTimeKind, coolKey, gesture->sharedCoolTimeMs) > 0.0f)
        return false;
    const uint8_t poseRule = gesture->poseRule;
    if ((poseRule == kPoseRulePeaceOnly && m_owner.Stance().GetBattlePose()) ||
        (poseRule == kPoseRuleBattleOnly && !m_owner.Stance().GetBattlePose()))
        return false;
    if (gesture->needsUnlock == kNeedsUnlock &&
        !m_owner.GestureRequest().IsUnlocked(static_cast<uint32_t>(gesture->id)))
        return false;
    return m_owner.HitState().IsInHitState(0, 0, 0);
}

void LocalPlayerQuickActions::EndGesture()
{
    m_owner.GestureRequest().Settle();
    m_owner.ResetLoopMotionState();
    m_owner.ClearMotion();
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_MOVE_SUB16(m_owner, static_cast<int16_t>(m_owner.m_sMotion),
                                                                      0);
}
