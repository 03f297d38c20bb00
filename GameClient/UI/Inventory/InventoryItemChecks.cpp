// The checks the item windows ask before an item is put on or used, the equip move that asks before it seals an
// item, and the confirmation of a travel item. A refusal opens the message box of its number (box id = pop-up id)
// when the caller asks for it; a check never changes the item.
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CSharePointManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>

namespace
{
// EquipRefusal answers this condition with the destroyed pop-up, while EquipByMove returns on it
// without a message.
constexpr uint8_t kDestroyedItemCondition = 2;

// Equip refusals, in the order they are tried.
constexpr uint16_t kNotWearablePopup = 52005;
constexpr uint16_t kDestroyedPopup = 18002;
constexpr uint16_t kWrongClassToWearPopup = 52009;
constexpr uint16_t kLevelTooLowToWearPopup = 52007;
constexpr uint16_t kCardAlreadyHeldPopup = 6028;
constexpr uint8_t kWeaponCategory = 1;
constexpr uint8_t kArmourCategory = 2;
constexpr uint8_t kRecordCardCategory = 5;

// Use refusals.
constexpr uint16_t kWrongClassPopup = 21041;
constexpr uint16_t kLevelTooLowPopup = 21042;
constexpr uint16_t kNotHerePopup = 18302;
constexpr uint16_t kNoEntryTicketsPopup = 18080;
constexpr uint16_t kNotLeagueMasterPopup = 18084;
constexpr uint8_t kBuffItemCategory = 11;
constexpr uint8_t kEntryTicketCategory = 97;
constexpr uint8_t kLeagueItemCategory = 66;
constexpr uint8_t kTravelItemCategory = 110;
constexpr uint8_t kGaugeCheckExempt = 2;
// The share-point counters of the four entry tickets a category-97 item may refill.
constexpr uint16_t kEntryTicketCounters[] = {21011, 21012, 21013, 21014};

// Usable-place bits: the world, then the player's state (down or dead, or neither).
constexpr uint8_t kUsableInDistrict = 0x01;
constexpr uint8_t kUsableInMaze = 0x02;
constexpr uint8_t kUsableStanding = 0x04;
constexpr uint8_t kUsableDown = 0x08;
// Status masks for IsStatus, a separate numbering from the usable-place bits above: 0x02 is a
// status here but the maze bit there, so the two sets must not be mixed.
constexpr uint32_t kStatusDown = 0x02;
constexpr uint32_t kStatusDead = 0x04;

// The gauges a buff's effect types fill, in the order they are looked at, with the chat text of a full gauge.
struct GaugeRow
{
    uint8_t firstEffect;
    uint8_t secondEffect;
    // Plain function pointers suffice because the lambdas in the table capture nothing, which also
    // lets the table be constexpr.
    float (*current)(const CMoverEx&);
    float (*maximum)(const CMoverEx&);
    // Must not be 0, since BuffItemFillsAGauge reads 0 as "no gauge was named".
    uint16_t fullText;
};
constexpr GaugeRow kGaugeRows[] = {
    {13, 14, [](const CMoverEx& m) { return m.GetHP(); }, [](const CMoverEx& m) { return m.GetMaxHP(); }, 21051},
    {17, 18, [](const CMoverEx& m) { return m.GetSecondGauge(); },
     [](const CMoverEx& m) { return m.GetSecondGaugeMax(); }, 21052},
    {21, 22, [](const CMoverEx& m) { return m.GetThirdGauge(); },
     [](const CMoverEx& m) { return m.GetThirdGaugeMax(); }, 21053},
};

// The travel item's effect kinds and the pop-ups of its confirmation.
constexpr uint16_t kMazeTravel = 11;
constexpr uint16_t kDistrictTravel = 12;
constexpr uint16_t kMazeUnlimitedPopup = 18304;
constexpr uint16_t kMazeLimitedPopup = 18303;
constexpr uint16_t kDistrictPopup = 18301;
// The travel box shows text built here, so it goes through OpenMessageBox under this id and not
// through OpenPopup under a pop-up number.
constexpr int32_t kTravelBoxId = -1;

constexpr uint16_t kSealOnEquipPopup = 891;
constexpr uint8_t kSealsWhenWorn = 1;

void OpenRefusal(uint16_t popupId)
{
    // Without a message box the refusal is silent; the check that led here still returns false.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, nullptr);
}

bool IsPlayerDown(const CMyPlayer& player)
{
    return player.IsStatus(kStatusDown) != 0 || player.IsStatus(kStatusDead) != 0;
}

// Needs one matching bit from each pair. With mask 0x05 (district, standing) a standing player in
// a maze gives 0x05 & 0x02 = 0 and fails; a mask of 0x03 names both worlds but no state, so it
// fails everywhere.
bool PassesPlaceTest(uint8_t mask, const CMyPlayer* player)
{
    const uint8_t worldBit = CPacketParser::GetInstance().IsInMaze() ? kUsableInMaze : kUsableInDistrict;
    // Without a player the state counts as standing.
    const uint8_t stateBit = player && IsPlayerDown(*player) ? kUsableDown : kUsableStanding;
    return (mask & worldBit) != 0 && (mask & stateBit) != 0;
}

// A buff item is worth using while one of the gauges its buff fills is below its maximum; with every named gauge
// full the chat says which (the last one named), whatever the caller asked.
bool BuffItemFillsAGauge(const tb_Item& row, const CMyPlayer* player)
{
    // Comes before the buff lookup, so an exempt item passes even when its buff row cannot be
    // found.
    if (row.gaugeCheckExemption == kGaugeCheckExempt) return true;
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Buff* buff = tables ? tables->FindBuff(static_cast<uint16_t>(row.EffectValue())) : nullptr;
    // A missing table manager and a missing buff row both end here. The refusal leaves the
    // caller's pop-up number at 0, so the log line is its one trace.
    if (!buff)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Fatal Error : Buff Table of ITEM(%d) is NULL", row.EffectValue());
        return false;
    }
    // There are no gauges to compare without a player, so the item passes.
    if (!player) return true;
    const uint8_t effects[] = {buff->statKind1, buff->statKind2, buff->statKind3};
    uint16_t fullText = 0;
    for (const GaugeRow& gauge : kGaugeRows)
    {
        bool named = false;
        for (const uint8_t effect : effects)
            named = named || effect == gauge.firstEffect || effect == gauge.secondEffect;
        if (!named) continue;
        // One gauge with room is enough, even after a full one. With effects 13 and 17, HP at 500
        // of 500 and the second gauge at 30 of 100, the first row stores 21051 and the second
        // returns true, so no chat text appears. With both full, 21052 replaces 21051.
        if (gauge.current(*player) < gauge.maximum(*player)) return true;
        fullText = gauge.fullText;
    }
    // Still 0 when none of the three effects is in the table: such a buff fills no gauge and is
    // not held back by one.
    if (fullText == 0) return true;
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(fullText);
    return false;
}

bool HasEntryTicketLeft()
{
    // The first counter that reads 1 or more settles it; four zeros refuse. The cast below loses
    // nothing, as the largest counter id, 21014, fits in an int16_t.
    const CSharePointManager& points = CSharePointManager::GetInstance();
    for (const uint16_t counter : kEntryTicketCounters)
        if (points.GetEnterMazeCount(static_cast<int16_t>(counter)) >= 1) return true;
    return false;
}

// The refusal of the use test that fails first: true when the item may be used; `popup` names the box, 0 none.
bool PassesUseTests(const VUserInterfaceItem& slot, uint16_t& popup)
{
    // Both rows are dereferenced unchecked, so the caller must have tested them for null. It must
    // also pass `popup` in as 0, because several refusals below leave it untouched.
    const tb_Item& row = *slot.GetItemRow();
    const tb_Item_Classify& classify = *slot.GetClassifyRow();
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // Class 0 on the row means every class may use the item. This test and the level test are
    // skipped while there is no player.
    if (player && row.classId != 0 && row.classId != player->GetClassId())
    {
        popup = kWrongClassPopup;
        return false;
    }
    // The required level itself is enough: a row asking for 30 refuses level 29 and accepts 30.
    if (player && player->GetLevel() < row.requiredLevel)
    {
        popup = kLevelTooLowPopup;
        return false;
    }
    const uint8_t mask = classify.UsablePlaceMask();
    if (!PassesPlaceTest(mask, player))
    {
        // A mask without a world bit, such as 0x0C, can pass nowhere and is refused without a box;
        // a mask naming at least one world gets the "not here" pop-up, even when it was the
        // player's state that failed.
        popup = (mask & (kUsableInDistrict | kUsableInMaze)) != 0 ? kNotHerePopup : 0;
        return false;
    }
    // An item still cooling down is refused with no pop-up. This precedes the category tests, so a
    // full gauge is not reported in the chat during the cool time.
    if (slot.GetRemainingCoolTime() > 0.0f) return false;
    switch (classify.useKind)
    {
    case kBuffItemCategory:
        return BuffItemFillsAGauge(row, player);
    case kEntryTicketCategory:
        if (HasEntryTicketLeft()) return true;
        popup = kNoEntryTicketsPopup;
        return false;
    case kLeagueItemCategory:
    {
        const CLeagueManager& league = CLeagueManager::GetInstance();
        // Outside a league the refusal is silent; the pop-up below is for a member who is not the
        // master, or for a missing object manager.
        if (!league.IsInLeague()) return false;
        const CObjectMng* objects = CObjectMng::GetInstance();
        if (objects && league.IsLeagueMaster(objects->GetMyPlayerID())) return true;
        popup = kNotLeagueMasterPopup;
        return false;
    }
    case kTravelItemCategory:
        // Using furniture, or waiting for a furniture use to begin, blocks travel with the same
        // pop-up as already being in the destination.
        if (CPacketParser::GetInstance().CurrentDistrictId() == row.EffectValue() ||
            (player && (player->FurnitureUse().IsUsing() || player->Furniture().IsUsePending())))
        {
            popup = kNotHerePopup;
            return false;
        }
        return true;
    default:
        return true;
    }
}

// The refusal of the equip test that fails first, 0 when every one passes.
uint16_t EquipRefusal(const VUserInterfaceItem& slot)
{
    const tb_Item& row = *slot.GetItemRow();
    const uint8_t category = slot.GetClassifyRow()->useKind;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    // The category goes first, so an item that cannot be worn gets that answer even when it is
    // also destroyed or of another class.
    if (category != kWeaponCategory && category != kArmourCategory && category != kRecordCardCategory)
        return kNotWearablePopup;
    if (slot.GetItem().condition == kDestroyedItemCondition) return kDestroyedPopup;
    if (player && row.classId != 0 && row.classId != player->GetClassId()) return kWrongClassToWearPopup;
    if (player && player->GetLevel() < row.requiredLevel) return kLevelTooLowToWearPopup;
    if (category == kRecordCardCategory)
    {
        // A card whose record is already among the skill cards is refused. If the skill dialog
        // cannot be found, this test is passed over and the card is accepted.
        const SkillDialog_cl* skills = FindDialog<SkillDialog_cl>();
        if (skills && skills->FindCardByRecordID(slot.GetItem().itemId)) return kCardAlreadyHeldPopup;
    }
    return 0;
}

std::u16string ItemName(const VUserInterfaceItem& slot)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables ? tables->GetItemName(static_cast<uint32_t>(slot.GetItem().itemId)) : std::u16string();
}

std::u16string PopupText(uint16_t popupId, std::initializer_list<UITextArg> args)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_UI_PopUp* row = tables ? tables->GetUIPopUp(popupId) : nullptr;
    // An empty string signals a missing row, and ConfirmTravelItem opens no box for an empty text.
    return row ? FormatUIString(row->messageTextId, args) : std::u16string();
}

std::u16string EntryCountText(int32_t value)
{
    // Decimal digits and a minus sign are plain ASCII, so they are valid UTF-8 input for the
    // conversion.
    return OS::Utf8ToUtf16(std::to_string(value));
}

// The confirmation text of a travel item; empty when its maze or district has no row.
std::u16string TravelConfirmation(const tb_Item& row, const std::u16string& itemName)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    if (!tables) return {};
    if (row.EffectKind() == kDistrictTravel)
    {
        const tb_district* district = tables->GetDistrict(static_cast<uint16_t>(row.EffectValue()));
        if (!district) return {};
        const std::u16string name = GetUIString(district->nameTextId);
        return PopupText(kDistrictPopup, {name.c_str(), itemName.c_str()});
    }
    // Every effect kind other than the district one is read as a maze here, which holds because
    // ConfirmTravelItem lets just the two travel kinds through.
    const uint16_t mazeId = static_cast<uint16_t>(row.EffectValue());
    const tb_Maze_Info* maze = tables->GetMazeInfo(mazeId);
    if (!maze) return {};
    const CSharePointManager& points = CSharePointManager::GetInstance();
    const bool extraEntries = points.GetExtraEntryFlag() != 0;
    // The extra-entry flag must raise the limit and the used count together. With a limit of 3
    // plus 2 extra and counts of 3 and 1, the box shows 4 of 5; with the flag off it shows 3 of 3.
    const int32_t limit = maze->EntryLimit() + (extraEntries ? maze->ExtraEntryLimit() : 0);
    const std::u16string name = GetUIString(maze->nameTextId);
    // A total of 0 means no limit, so the text without counts is used. The test follows the
    // addition because extra entries alone can make the total non-zero.
    if (limit == 0) return PopupText(kMazeUnlimitedPopup, {name.c_str(), itemName.c_str()});
    const int16_t mazeKey = static_cast<int16_t>(mazeId);
    const int32_t used =
        points.GetEnterMazeCount(mazeKey) + (extraEntries ? points.GetEnterMazeLimitCount(mazeKey) : 0);
    const std::u16string usedText = EntryCountText(used);
    const std::u16string limitText = EntryCountText(limit);
    return PopupText(kMazeLimitedPopup, {name.c_str(), itemName.c_str(), usedText.c_str(), limitText.c_str()});
}
} // namespace

bool InventoryDialog_cl::CheckEquipRequirement(const VUserInterfaceItem* slot, bool showMessage) const
{
    // The helpers dereference both rows, so this guard has to stay ahead of them.
    if (!slot || !slot->GetItemRow() || !slot->GetClassifyRow()) return false;
    const uint16_t refusal = EquipRefusal(*slot);
    // Tested before the refusal is shown: when equipping is barred here, no box opens even if
    // EquipRefusal found a number.
    if (!InGamePanel_cl::CanEquipDuringDirecting(CObjectMng::FindMyPlayer(), slot->GetClassifyRow())) return false;
    if (refusal == 0) return true;
    if (showMessage) OpenRefusal(refusal);
    return false;
}

bool InventoryDialog_cl::CheckUseRequirement(const VUserInterfaceItem* slot, bool showMessage) const
{
    if (!slot || !slot->GetItemRow() || !slot->GetClassifyRow()) return false;
    uint16_t popup = 0;
    if (PassesUseTests(*slot, popup)) return true;
    // Some refusals carry no pop-up number, so a caller that asked for a message can still get
    // false with no box.
    if (showMessage && popup != 0) OpenRefusal(popup);
    return false;
}

void InventoryDialog_cl::EquipByMove(const VUserInterfaceItem* slot, STItemMoveInfo moveRecord)
{
    if (!slot || slot->GetItem().condition == kDestroyedItemCondition) return;
    // Copied now because the answer may come after the slot has been emptied or refilled; the
    // lambda keeps values and never the slot pointer.
    const int64_t serverId = slot->GetItem().serverId;
    const auto sendMove = [moveRecord, serverId]
    {
        // Looked up again when the move is sent, as the question box can outlive this call.
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        if (!inventory) return;
        // A bag item that left its slot while the box was up is not the one the player confirmed.
        if (TabOfKind(moveRecord.source.containerKind) >= 0 &&
            !inventory->HoldsItem(moveRecord.source.containerKind, moveRecord.source.slot, serverId))
            return;
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MOVE(moveRecord);
        ToolTip_cl* toolTip = inventory->GetToolTip();
        if (toolTip && (inventory->GetRuntimeFlags() & kRuntimeTooltipOpen) != 0)
            toolTip->TrackMovedItem(moveRecord.source.containerKind, moveRecord.source.slot);
    };
    const tb_Item* row = slot->GetItemRow();
    // An item that does not seal when worn, or is sealed already, loses nothing by the move and
    // goes without a question. So does one without a row.
    if (!row || row->SealKind() != kSealsWhenWorn || slot->GetItem().sealed != 0)
    {
        sendMove();
        return;
    }
    // Without a message box nothing is sent, so an item is not sealed unasked.
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kSealOnEquipPopup, kSealOnEquipPopup,
                       [sendMove](int32_t button)
                       {
                           if (button == 0) sendMove();
                           return true;
                       });
}

void InventoryDialog_cl::ConfirmTravelItem(const VUserInterfaceItem* slot)
{
    const tb_Item* row = slot ? slot->GetItemRow() : nullptr;
    if (!row || (row->EffectKind() != kMazeTravel && row->EffectKind() != kDistrictTravel)) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    std::u16string text = TravelConfirmation(*row, ItemName(*slot));
    // Has to come before the text is moved into the request, which leaves `text` unspecified.
    if (!box || text.empty()) return;
    // Container, slot and server id are stored by value so the callback can check that the same
    // item is still in place; the last field is the use count of 1.
    const STItemUseInfo use{static_cast<uint8_t>(GetShownKind()), static_cast<int16_t>(slot->GetContainerSlot()),
                            slot->GetItem().serverId, 1};
    MessageBoxRequest request;
    request.text = std::move(text);
    request.boxId = kTravelBoxId;
    request.button1 = u"OK";
    request.button2 = u"CANCEL";
    request.callback = [use](int32_t button)
    {
        if (button != 0) return true;
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        // If the item was moved or replaced while the box was open, the confirmation lapses: no
        // request goes out and the player keeps the input.
        if (!inventory || !inventory->HoldsItem(use.containerKind, use.slot, use.serverId)) return true;
        CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_USE(use);
        // The next world's activation gives the input back, or the server's refusal of the use does.
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->SetEnableInputProcess(false);
        return true;
    };
    box->OpenMessageBox(std::move(request));
}
