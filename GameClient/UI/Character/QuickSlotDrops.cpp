// What the hot-key bar does when the player drops an icon on a slot, throws a slot's content away, opens a slot's
// right menu or points at a slot. Skills change the skill list at once; cards, gestures and items go to the server
// as the new list, and the bar waits for the reply to redraw (the test client writes cards and gestures itself).
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Character/QuickSlotLists.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "GameClient/UI/Widgets/VUserInterfaceSkill.h"
#include "GameClient/UI/Widgets/VUserInterfaceSocial.h"

#include <algorithm>

using namespace QuickSlotLists;

namespace
{
// DropSkill reports this alarm as completed once the drop has passed its checks, so a rejected
// drop leaves the help alarm as it was.
constexpr int32_t kSkillDropHelpAlarm = 6;
// DropItem compares this with the SlotType of the item's classify row; an item of another slot
// type is refused before a list is built.
constexpr uint8_t kHotKeyItemType = 200;
constexpr int32_t kInventoryDialogType = 0;
// One number serves twice: OpenRightMenu passes it to GetUIString for the entry's text and to the
// movie as the entry's id, and OnRightMenuSelect reacts to this id alone.
constexpr int32_t kTakeOffMenuEntry = 31137;
constexpr int32_t kRightMenuType = 1;

// Gives a copy of the ids on the bar, so a caller can build the wanted list while the skill list
// keeps the current one.
std::array<int64_t, QuickSlotDialog_cl::kCardSlotCount> CurrentCardIds()
{
    std::array<int64_t, QuickSlotDialog_cl::kCardSlotCount> ids{};
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = Skills().m_aQuickCard[i].nCardId;
    return ids;
}

std::array<int32_t, QuickSlotDialog_cl::kItemSlotCount> CurrentItemIds()
{
    std::array<int32_t, QuickSlotDialog_cl::kItemSlotCount> ids{};
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = Skills().m_aQuickItem[i].nItemId;
    return ids;
}
} // namespace

void QuickSlotDialog_cl::MarkKeyChanged(int32_t key) const
{
    // The flag belongs to the key, so a change in one of its decks marks the whole key. The key
    // must come from a successful SplitHotKeyIndex, since a negative value would turn into a huge
    // index in the cast.
    Skills().GetPendingSkillSlots()[static_cast<size_t>(key)].changed = true;
}

void QuickSlotDialog_cl::RefreshSkillWindowDecks() const
{
    // Does nothing while the skill window does not exist. Callers run it last, when the rows
    // already hold their final skills.
    if (SkillDialog_cl* window = FindDialog<SkillDialog_cl>()) window->RefreshDeckIcons();
}

void QuickSlotDialog_cl::SendCardList(const std::array<int64_t, kCardSlotCount>& ids) const
{
    STQuickSlotCardInfo request;
    // The whole list goes out each time, empty places as 0. Ids are held in 64 bits but sent in
    // 32, so only the low half travels: 0x100000005 would arrive as 5.
    for (size_t i = 0; i < ids.size(); ++i)
        request.cardSlots[i] = static_cast<int32_t>(ids[i] & 0xffffffff);
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_CARD(request);
}

void QuickSlotDialog_cl::SendItemList(const std::array<int32_t, kItemSlotCount>& ids) const
{
    STQuickSlotItemInfo request;
    request.values = ids;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_UPDATE_QUICKSLOT_ITEM(request);
}

void QuickSlotDialog_cl::SendGestureList(const std::array<uint16_t, kGestureSlotCount>& ids) const
{
    STGestureSlotInfo request;
    // Gestures also go as a full list, so a caller that changes one place must fill the others
    // with their current ids.
    for (size_t i = 0; i < ids.size(); ++i)
        request.gestureIds[i] = ids[i];
    CPacketParser::ClientSocket().send_eSUB_CMD_GESTURE_SLOT_UPDATE(request);
}

// ---- the panel's drops ----

void QuickSlotDialog_cl::OnDropSkill(VUserInterfaceSlot* skill, int32_t index)
{
    // The cast gives null for a null pointer as well as for another kind of slot, and DropSkill
    // takes a reference, so the test has to come first.
    if (const auto* dropped = dynamic_cast<const VUserInterfaceSkill*>(skill)) DropSkill(*dropped, index);
}

void QuickSlotDialog_cl::OnDropRecordCard(VUserInterfaceSlot* card, int32_t index)
{
    // The cast result may be null here; DropCard takes a pointer and does that check itself.
    DropCard(dynamic_cast<const VUserInterfaceCard*>(card), index);
}

void QuickSlotDialog_cl::OnDropSocialSkill(VUserInterfaceSlot* social, int32_t index)
{
    if (const auto* dropped = dynamic_cast<const VUserInterfaceSocial*>(social)) DropSocial(*dropped, index);
}

bool QuickSlotDialog_cl::DeleteItem(int32_t index, bool)
{
    return DeleteSlotIcon(index, false);
}

// A skill from the bar itself trades places with the target; one from the skill window takes the target.
bool QuickSlotDialog_cl::DropSkill(const VUserInterfaceSkill& skill, int32_t index)
{
    int32_t key = 0;
    int32_t deck = 0;
    // The key and deck are usable only after the split succeeds. The skill row is tested in the
    // same step because its id is read right after, and nothing has been changed yet if either
    // test fails.
    if (!SplitHotKeyIndex(index, key, deck) || !skill.GetSkillRow()) return false;
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kSkillDropHelpAlarm);
    const auto skillId = static_cast<int32_t>(skill.GetSkillRow()->id);
    // This is a reference into the live skill list, so the old skill has to be saved before the
    // new one is written; the swap further down needs it.
    int32_t& target = Skills().QuickRow(key)[static_cast<size_t>(deck)];
    const int32_t old = target;
    target = skillId;
    // Only slots below kSkillKeyCount, the first deck, get an icon of their own. A slot in a
    // deeper deck just updates its key's chain mark, and the remainder finds that key: slot
    // kSkillKeyCount + 2 belongs to key 2.
    const auto draw = [this](int32_t slot, int32_t id)
    {
        if (slot < kSkillKeyCount)
            DrawSkillSlot(slot, id);
        else
            InvokeRoot("HotKeyIsChain", VScaleformValueArg{slot % kSkillKeyCount, Skills().RowHasSeveralSkills(slot % kSkillKeyCount)});
    };
    draw(index, skillId);
    MarkKeyChanged(key);
    int32_t sourceKey = 0;
    int32_t sourceDeck = 0;
    // The swap needs a skill to give back, a source on this bar and a source other than the
    // target. Without the group test, a slot index from the skill window could be mistaken for a
    // place on the bar.
    if (old > 0 && skill.GetSlotGroup() == kDialogType && skill.GetSlotIndex() != index &&
        SplitHotKeyIndex(skill.GetSlotIndex(), sourceKey, sourceDeck))
    {
        Skills().QuickRow(sourceKey)[static_cast<size_t>(sourceDeck)] = old;
        draw(skill.GetSlotIndex(), old);
        // Source and target can lie on different keys, so each key is marked by itself.
        MarkKeyChanged(sourceKey);
    }
    RefreshSkillWindowDecks();
    return true;
}

bool QuickSlotDialog_cl::DropCard(const VUserInterfaceCard* card, int32_t index)
{
    // The range test comes before the subtraction below, which keeps target within the card list.
    // False means the drop was refused; a drop that changes nothing still returns true.
    if (!card || !card->GetRecordRow() || index < kFirstCardHotKey || index >= kFirstCardHotKey + kCardSlotCount)
        return false;
    const size_t target = static_cast<size_t>(index - kFirstCardHotKey);
    const auto dropped = static_cast<int64_t>(card->GetUniqueID());
    const uint32_t coolKey = card->GetRecordRow()->coolTimeKey;
    // The place of the first card with the same cool-down key leaves the bar: a card moved on the bar, or a card
    // that shares its cool-down with the one dropped.
    size_t sameKey = kCardSlotCount;
    // Empty places have no record and so cannot match. The search stops at the first match and
    // sameKey stays at kCardSlotCount without one, a value that the loop over the places cannot
    // reach.
    for (size_t i = 0; i < static_cast<size_t>(kCardSlotCount); ++i)
    {
        const tb_Akashic_Records* record = CardRecord(Skills().m_aQuickCard[i].nCardItemId);
        if (record && record->coolTimeKey == coolKey)
        {
            sameKey = i;
            break;
        }
    }
    // The target takes the dropped card even where it is that place: a card dropped on its own place stays
    // (the place of the same cool-down key would otherwise empty the target and lose the card).
    const std::array<int64_t, kCardSlotCount> current = CurrentCardIds();
    std::array<int64_t, kCardSlotCount> next{};
    // Example with ids 11, 12, 13, 0, 0 and different cool-down keys: dropping 11 on the third
    // place finds sameKey 0 and gives 0, 12, 11, 0, 0, so 13 leaves the bar. Dropping 11 on the
    // first place gives the same list back. The order of the tests matters, because target and
    // sameKey can be the same place.
    for (size_t i = 0; i < next.size(); ++i)
    {
        if (i == target)
            next[i] = dropped;
        else if (i == sameKey)
            next[i] = 0;
        else if (current[i] == dropped)
            next[i] = current[target];
        else
            next[i] = current[i];
    }
    // An unchanged list needs neither a request nor a redraw, and the drop still counts as
    // handled.
    if (next == current) return true;
    if (IsLocalSimulation())
    {
        // Both fields of a place take the same number. This fits the skill window, whose AddCard
        // sets a card's unique id to its card item id.
        for (size_t i = 0; i < next.size(); ++i)
            Skills().m_aQuickCard[i] = {next[i] & 0xffffffff, static_cast<int32_t>(next[i] & 0xffffffff)};
        RefreshCardSlots();
        return true;
    }
    SendCardList(next);
    return true;
}

bool QuickSlotDialog_cl::DropSocial(const VUserInterfaceSocial& social, int32_t index)
{
    // A gesture without a row has no id to store, and an index outside the gesture places must not
    // reach the array access below.
    if (!social.GetGestureRow() || index < kFirstGestureHotKey || index >= kFirstGestureHotKey + kGestureSlotCount)
        return false;
    std::array<uint16_t, kGestureSlotCount> next = Skills().m_aGestureSlot;
    const size_t target = static_cast<size_t>(index - kFirstGestureHotKey);
    // The slot index may belong to another window, so this can be negative or too large. It is
    // used only after the group and range tests.
    const int32_t source = social.GetSlotIndex() - kFirstGestureHotKey;
    // The source place takes the target's old gesture before the target is overwritten. With 5, 0,
    // 7 in the first three places, moving 5 to the third gives 7, 0, 5; the other order would
    // leave 5 in both.
    if (social.GetSlotGroup() == kDialogType && source >= 0 && source < kGestureSlotCount)
        next[static_cast<size_t>(source)] = next[target];
    next[target] = social.GetGestureRow()->id;
    if (IsLocalSimulation())
    {
        Skills().m_aGestureSlot = next;
        RefreshGestureSlots();
        return true;
    }
    SendGestureList(next);
    return true;
}

bool QuickSlotDialog_cl::DropItem(VUserInterfaceItem* item, int32_t index)
{
    if (!item || index < kFirstItemQuickSlot || index >= kFirstItemQuickSlot + kItemSlotCount) return false;
    GameTableManager* tables = GameTableManager::GetInstance();
    const int32_t itemId = item->GetItem().itemId;
    // Each lookup runs only if the one before it found something, so a missing table manager, item
    // row or classify row all end as a null classify and a refused drop.
    const tb_Item* row = tables ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Item_Classify* classify = row ? tables->FindItemClassify(row->Item_Classify) : nullptr;
    if (!classify || classify->SlotType != kHotKeyItemType) return false;
    const bool fromBar = item->GetSlotGroup() == kDialogType;
    // An item dropped on its own place is refused here, so no request is sent for it.
    if (fromBar && item->GetSlotIndex() == index) return false;
    std::array<int32_t, kItemSlotCount> next = CurrentItemIds();
    const size_t target = static_cast<size_t>(index - kFirstItemQuickSlot);
    if (fromBar)
    {
        // The source is the last place holding the item.
        size_t source = 0;
        // The loop has no break, so a later match replaces an earlier one. The swap then works on
        // the copy: 100, 0, 200 with 100 moved to the third place becomes 200, 0, 100.
        for (size_t i = 0; i < next.size(); ++i)
            if (next[i] == itemId) source = i;
        next[source] = next[target];
    }
    next[target] = itemId;
    SendItemList(next);
    return true;
}

// ---- removal ----

bool QuickSlotDialog_cl::DeleteSlotIcon(int32_t index, bool)
{
    // The three ranges each send a full list with one place set to 0. The unnamed second parameter
    // has no effect on the result.
    if (index >= kFirstCardHotKey && index < kFirstCardHotKey + kCardSlotCount)
    {
        std::array<int64_t, kCardSlotCount> next = CurrentCardIds();
        next[static_cast<size_t>(index - kFirstCardHotKey)] = 0;
        SendCardList(next);
        return true;
    }
    if (index >= kFirstItemQuickSlot && index < kFirstItemQuickSlot + kItemSlotCount)
    {
        std::array<int32_t, kItemSlotCount> next = CurrentItemIds();
        const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        // Places whose item the inventory no longer holds are emptied in the same request. Without
        // an inventory dialog there is no count to ask for, so the whole list goes out empty.
        for (int32_t& itemId : next)
            if (!inventory || inventory->GetItemCount(itemId) <= 0) itemId = 0;
        next[static_cast<size_t>(index - kFirstItemQuickSlot)] = 0;
        SendItemList(next);
        return true;
    }
    if (index >= kFirstGestureHotKey && index < kFirstGestureHotKey + kGestureSlotCount)
    {
        std::array<uint16_t, kGestureSlotCount> next = Skills().m_aGestureSlot;
        next[static_cast<size_t>(index - kFirstGestureHotKey)] = 0;
        if (IsLocalSimulation())
        {
            Skills().m_aGestureSlot = next;
            RefreshGestureSlots();
        }
        SendGestureList(next);
        return true;
    }
    // An index outside the three ranges, a skill slot included, removes nothing here and only
    // refreshes the skill window. Skill slots are emptied by ClearSkillSlot.
    RefreshSkillWindowDecks();
    return true;
}

bool QuickSlotDialog_cl::ClearSkillSlot(int32_t index)
{
    int32_t key = 0;
    int32_t deck = 0;
    if (!SplitHotKeyIndex(index, key, deck)) return true;
    // The row is cleared first because RowHasSeveralSkills is asked right after, and the key's
    // chain mark has to reflect the row without this skill.
    Skills().QuickRow(key)[static_cast<size_t>(deck)] = 0;
    InitHotKey(index, std::u16string(), Skills().RowHasSeveralSkills(key), 0);
    UpdateAttitude(index, 0);
    // Only slots of the first deck reset a cool-down display. UpdateAttitude makes the same
    // distinction itself, so it can be called for any index.
    if (index < kSkillKeyCount) InvokeRoot("HotKeyCoolReset", VScaleformValueArg{index});
    MarkKeyChanged(key);
    RefreshSkillWindowDecks();
    return true;
}

// ---- right menu and tooltips ----

bool QuickSlotDialog_cl::OpenRightMenu(int32_t index)
{
    // An empty slot has nothing to take off, so no menu opens for it.
    if (!IsSlotFilled(index)) return false;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return false;
    panel->ContextMenu().SetShown(true);
    if (CPacketParser::GetInstance().IsInMaze()) return false;
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kRightMenuType});
    return panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen",
                              VScaleformValueArg{VScaleformValue(GetUIString(kTakeOffMenuEntry)),
                                                 VScaleformValue(kTakeOffMenuEntry), VScaleformValue(true)});
}

void QuickSlotDialog_cl::OnRightMenuSelect(int32_t index, int32_t entry)
{
    if (entry != kTakeOffMenuEntry) return;
    // Skill slots need their own path: they are changed in the skill list at once, while
    // DeleteSlotIcon would leave their skill in place.
    if (index >= 0 && index < kSkillSlotCount)
        ClearSkillSlot(index);
    else
        DeleteSlotIcon(index, false);
}

bool QuickSlotDialog_cl::ShowSlotToolTip(int32_t index)
{
    ToolTip_cl* toolTip = GetToolTip();
    if (!toolTip) return false;
    bool shown = false;
    if (index >= 0 && index < kSkillSlotCount)
    {
        const auto skillId = static_cast<int32_t>(GetSkillId(index));
        const auto& tree = Skills().m_aSkillTreeSlot;
        // The tooltip needs the skill's level, which is read from the skill tree. A skill on the
        // bar without a tree entry therefore gets no tooltip.
        const auto slot = std::find_if(tree.begin(), tree.end(),
                                       [skillId](const SkillTreeSlot& entry) { return entry.m_nSkillId == skillId; });
        // The test for 0 is needed as well as the search, because an empty slot's id could match a
        // tree entry that holds 0.
        if (skillId != 0 && slot != tree.end())
        {
            toolTip->ShowSkillTooltip({slot->m_nLevel, static_cast<uint32_t>(slot->m_nSkillId)});
            shown = true;
        }
    }
    else if (index >= kFirstCardHotKey && index < kFirstCardHotKey + kCardSlotCount)
    {
        // The tooltip takes the skill window's card object, not just an id, so nothing is shown
        // without that window or when it holds no card with this record.
        const SkillDialog_cl* window = FindDialog<SkillDialog_cl>();
        const int32_t cardItemId = Skills().m_aQuickCard[static_cast<size_t>(index - kFirstCardHotKey)].nCardItemId;
        const VUserInterfaceCard* card = window ? window->FindCardByRecordID(cardItemId) : nullptr;
        if (card)
        {
            toolTip->ShowRecordCardTooltip(*card);
            shown = true;
        }
    }
    else if (index >= kFirstItemQuickSlot && index < kFirstItemQuickSlot + kItemSlotCount)
    {
        GameTableManager* tables = GameTableManager::GetInstance();
        const int32_t itemId = Skills().m_aQuickItem[static_cast<size_t>(index - kFirstItemQuickSlot)].nItemId;
        // The condition covers both the table manager and the id, so an empty item place is never
        // looked up.
        if (const tb_Item* row = tables && itemId != 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr)
        {
            toolTip->ShowItemRecordTooltip(*row, nullptr, nullptr, nullptr, nullptr, 0, false);
            shown = true;
        }
    }
    // The flag is set only when a tooltip was really shown, and the other runtime flags stay as
    // they are. HideSlotToolTip clears it again.
    if (shown) SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    return shown;
}

bool QuickSlotDialog_cl::HideSlotToolTip(int32_t)
{
    // The index is ignored: the call closes the tooltip and clears the flag whichever slot the
    // pointer has left.
    CloseToolTip();
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTooltipOpen);
    return true;
}
