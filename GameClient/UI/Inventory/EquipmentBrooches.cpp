// The equipment window's brooches: beside each shape and costume part that carries brooch sockets, the state of
// its three sockets, the set its brooches form and the set's effect text; the list of the brooch-set effects the
// worn shape parts offer, with the player's choice sent to the server; and the set-item bonuses of the worn
// ability equipment that the item tooltip adds.
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

#include <map>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kWornNoSetText = 18913;
constexpr uint16_t kWornFirstEntryText = 18914;
// A part's sockets are numbered consecutively from its first one, so slot 6, which starts at 3,
// owns sockets 3, 4 and 5.
constexpr int32_t kWornBroochSockets = 3;
// The brooch-bearing slots of the shape and costume groups and the first of their three sockets.
constexpr std::pair<int32_t, int32_t> kWornBroochSlots[] = {{1, 0}, {4, 9}, {6, 3}, {9, 12}, {11, 6}};

// An id of 0 or below means no brooch and gives null without a table lookup.
const tb_Item* BroochItemRow(int32_t itemId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    return tables && itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
}

// The brooch at a socket of the item's record; 0 for none.
int32_t WornBroochAt(const STBroochInfo* record, int32_t socket)
{
    // A missing record or a socket beyond its end reads as an empty socket, so callers can pass
    // GetBroachInfo's result on without testing it.
    if (!record || socket < 0 || socket >= static_cast<int32_t>(record->broochIds.size())) return 0;
    const int32_t id = record->broochIds[static_cast<size_t>(socket)];
    return id > 0 ? id : 0;
}

const Tb_Broach_Set* BroochSetOfPart(int64_t serverId, int32_t firstSocket)
{
    // The set is looked up by the part's first socket. An option of 0 means no set; otherwise only
    // the low 16 bits are the table key, so 0x10005 finds set 5.
    const int32_t setId = CMyBroachManager::GetInstance().GetBroachOption(serverId, firstSocket);
    return setId != 0 ? GameTableManager::GetInstance()->FindBroachSet(static_cast<uint16_t>(setId & 0xFFFF)) : nullptr;
}
} // namespace

// Returns -1 for a slot without brooch sockets; callers test for a negative result before adding
// socket offsets to it.
int32_t EquipmentDialog_cl::FirstBroochSocketOf(int32_t slot)
{
    for (const auto& [part, first] : kWornBroochSlots)
        if (part == slot) return first;
    return -1;
}

// Gives 0 when the item's socket string has no '1' at this place, 1 when it has one but no brooch
// row is found, and otherwise the brooch's grade. A string "110" therefore gives 0 for socket 2,
// whatever the brooch record holds.
int32_t EquipmentDialog_cl::GetBroochSocketValue(int64_t serverId, int32_t socket)
{
    const VUserInterfaceItem* slot = FindItemSlotBySerial(serverId);
    // The conditional produces a temporary string, which the const reference keeps alive to the
    // end of the method. An item that isn't found gives an empty string, which fails the size test
    // below.
    const std::string& sockets = slot ? slot->GetItem().broochSockets : std::string();
    if (socket < 0 || static_cast<size_t>(socket) >= sockets.size() || sockets[static_cast<size_t>(socket)] != '1')
        return 0;
    const tb_Item* brooch = BroochItemRow(WornBroochAt(CMyBroachManager::GetInstance().GetBroachInfo(serverId), socket));
    return brooch ? brooch->grade : 1;
}

void EquipmentDialog_cl::SetBroochSlot(int32_t index, int32_t value1, int32_t value2, int32_t value3, int32_t setGrade,
                                       const std::u16string& icon, int32_t effect1, int32_t effect2,
                                       int32_t effect3) const
{
    InvokeRoot("SetBroochSlot",
               VScaleformValueArg{VScaleformValue(index), VScaleformValue(value1), VScaleformValue(value2),
                                  VScaleformValue(value3), VScaleformValue(setGrade), icon, VScaleformValue(effect1),
                                  VScaleformValue(effect2), VScaleformValue(effect3)});
}

void EquipmentDialog_cl::RefreshBroochSlots()
{
    bool anySet = false;
    ShowBroochSlots(kGearGroup, anySet);
    // The costume pass needs its own flag, since ShowBroochSlots writes to the one it is given;
    // sharing anySet would let a costume set show the button.
    bool costumeSet = false;
    ShowBroochSlots(kCostumeGroup, costumeSet);
    InvokeRoot("SetVisibleSetEffectBtn", VScaleformValueArg{VScaleformValue(anySet)});
    RefreshSetEffectList();
}

// Only the shape parts' sets count for the set-effect button; a costume part shows its set all the same.
void EquipmentDialog_cl::ShowBroochSlots(int32_t group, bool& anySet)
{
    // Only the shape group gets the grey "no set" text; for costume parts the placeholder stays
    // empty.
    const std::u16string noSetText = GetUIString(kWornNoSetText);
    const std::u16string placeholder =
        group == kGearGroup && !noSetText.empty() ? u"<font color='#BDBDBD'>" + noSetText + u"</font>" : u"";
    for (int32_t slot = 0; slot < kVisiblePositions; ++slot)
    {
        int32_t index = 0;
        if (!SlotToScaleformIndex(group, slot, index)) continue;
        const VUserInterfaceItem* cell = GetItemSlot(KindOfGroup(group), slot);
        const int32_t first = FirstBroochSocketOf(slot);
        if (!cell || !HoldsItem(*cell) || first < 0)
        {
            // An empty slot, or one without sockets, is still sent with zeros, so the brooches of
            // an item taken off do not stay on screen.
            SetBroochSlot(index, 0, 0, 0, 0, u"", 0, 0, 0);
            InvokeRoot("SetBroochSetEffectText", VScaleformValueArg{VScaleformValue(index), placeholder});
            continue;
        }
        const int64_t serverId = cell->GetItem().serverId;
        int32_t values[kWornBroochSockets] = {};
        int32_t effects[kWornBroochSockets] = {};
        const STBroochInfo* brooches = CMyBroachManager::GetInstance().GetBroachInfo(serverId);
        for (int32_t k = 0; k < kWornBroochSockets; ++k)
        {
            // Slot 4 starts at socket 9, so its three values come from sockets 9, 10 and 11.
            values[k] = GetBroochSocketValue(serverId, first + k);
            const tb_Item* brooch = BroochItemRow(WornBroochAt(brooches, first + k));
            effects[k] = brooch ? brooch->EffectValue() : 0;
        }
        const Tb_Broach_Set* set = BroochSetOfPart(serverId, first);
        // The set's grade follows the first socket's value, less one: a grade 3 brooch there gives
        // 2. Grade 1 gives 0, which the next line does not count for the set-effect button.
        const int32_t setGrade = set ? values[0] - 1 : 0;
        if (group == kGearGroup && setGrade != 0) anySet = true;
        SetBroochSlot(index, values[0], values[1], values[2], setGrade,
                      set ? std::u16string(set->IconName()) + u".png" : u"", effects[0], effects[1], effects[2]);
        // A set without an effect text falls back to the same placeholder as a part without a set.
        const std::u16string effect = set ? GetUIString(set->effectTextId) : u"";
        InvokeRoot("SetBroochSetEffectText",
                   VScaleformValueArg{VScaleformValue(index), effect.empty() ? placeholder : effect});
    }
}

void EquipmentDialog_cl::SetVisibleSetEffectDropdownMenu(bool visible) const
{
    InvokeRoot("SetVisibleSetEffectDropdownMenu", VScaleformValueArg{VScaleformValue(visible)});
}

// Id 0 selects the first entry, which RefreshSetEffectList adds with that id.
void EquipmentDialog_cl::SetSelectBroochSetEffect(uint16_t buffId) const
{
    InvokeRoot("SetSelectBroochSetEffect", VScaleformValueArg{VScaleformValue(static_cast<uint32_t>(buffId))});
}

void EquipmentDialog_cl::RefreshSetEffectList()
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    if (root.IsUndefined()) return;
    // The list is the in-game panel's, as the other lists its movies are handed.
    const InGamePanel_cl* panel = GetInGamePanel();
    // This movie creates the array and the entry objects alike. Without it, or if the array can't
    // be created, the dropdown is hidden instead of showing an old list.
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    VScaleformValue list;
    if (!movie || !movie->CreateArray(list))
    {
        SetVisibleSetEffectDropdownMenu(false);
        return;
    }
    const auto addEntry = [&](uint16_t id, const std::u16string& name, int32_t parts)
    {
        VScaleformValue entry;
        // An entry whose object can't be created is left out and the rest of the list still goes
        // through.
        if (!movie->CreateObject(entry)) return;
        entry.SetMember("id", VScaleformValue(static_cast<uint32_t>(id)));
        entry.SetMember("sName", VScaleformValue(name));
        entry.SetMember("nParts", VScaleformValue(parts));
        list.PushBack(entry);
    };
    // Added whatever is worn, and not counted in anyEntry, so this entry alone does not make the
    // dropdown visible.
    addEntry(0, GetUIString(kWornFirstEntryText), 0);
    GameTableManager* tables = GameTableManager::GetInstance();
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    uint16_t selected = 0;
    bool anyEntry = false;
    for (int32_t slot = 0; slot < kVisiblePositions; ++slot)
    {
        int32_t index = 0;
        const VUserInterfaceItem* cell = GetItemSlot(KindOfGroup(kGearGroup), slot);
        const int32_t first = FirstBroochSocketOf(slot);
        if (!cell || !HoldsItem(*cell) || first < 0 || !SlotToScaleformIndex(kGearGroup, slot, index)) continue;
        const Tb_Broach_Set* set = BroochSetOfPart(cell->GetItem().serverId, first);
        // The effect is offered only if the set names a buff and both the buff and its script row
        // exist; the script supplies the name shown.
        const tb_Buff* buff = set && set->buffId != 0 ? tables->FindBuff(set->buffId) : nullptr;
        const tb_Buff_Script* script = buff ? tables->FindBuffScript(buff->scriptId) : nullptr;
        if (!script) continue;
        // The value passed as "nParts" is the movie's index of the part that carries the set, not
        // a number of parts.
        addEntry(set->buffId, std::u16string(script->name), index);
        anyEntry = true;
        // If the effects of several worn parts are shown on the player, the last slot in the loop
        // decides the selection; with none it stays 0, the first entry.
        if (me && me->IsBroochBuffEffectShown(set->buffId)) selected = set->buffId;
    }
    // The list is handed over before the selection, which refers to one of its ids.
    root.Apply("SetBroochSetEffectDropdownMenu", VScaleformValueArg{list});
    SetSelectBroochSetEffect(selected);
    SetVisibleSetEffectDropdownMenu(anyEntry);
}

// One choice at a time: a second one before the answer sends nothing.
void EquipmentDialog_cl::OnChangeSetEffect(const VOnExternalInterfaceCall& call)
{
    if (m_setEffectRequested) return;
    m_setEffectRequested = true;
    // The argument is cut to the 16 bits of a buff id, the type the list's entries were built
    // from.
    const auto buffId = static_cast<uint16_t>(call.Arg(0).GetUInt() & 0xFFFF);
    CPacketParser::ClientSocket().send_eSUB_CMD_BATTLE_SUB25(buffId);
}

// Counts the worn pieces of each set, then adds the matching effects of a single step per set: the
// highest one reached. An option that no reached step carries gives 0.
float EquipmentDialog_cl::SumSetItemOption(int32_t optionKind)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    std::map<uint32_t, int32_t> pieces;
    const Container& ability = *ContainerOfKind(kAbilityContainer);
    for (int32_t slot = 0; slot < kAbilitySlotCount; ++slot)
    {
        const VUserInterfaceItem& cell = ability[static_cast<size_t>(slot)];
        const tb_Item* row = cell.IsEmpty() ? nullptr : cell.GetItemRow();
        // Cells are counted, not different items, so two copies of one piece count as two. Sets
        // without a table row are left out here, which is why the second loop can use its row
        // without a null test.
        if (row && row->setItemId != 0 && tables->FindItemSetItem(row->setItemId)) ++pieces[row->setItemId];
    }
    float total = 0.0f;
    for (const auto& [setId, count] : pieces)
    {
        const tb_Item_SetItem* set = tables->FindItemSetItem(setId);
        // The test comes before the decrement, so the unsigned index runs from kSteps - 1 down to
        // 0 without wrapping. With required counts 2, 4 and 6 and 5 pieces worn, step 2 is passed
        // over and step 1 is used.
        for (size_t tier = tb_Item_SetItem::kSteps; tier-- > 0;)
        {
            const uint8_t needed = set->requiredCounts[tier];
            // A required count of 0 marks an unused step; without this test it would count as
            // reached by any number of pieces.
            if (needed == 0 || needed > count) continue;
            for (size_t group = 0; group < tb_Item_SetItem::kEffectGroups; ++group)
                if (const tb_Item_SetItem::Effect effect = set->EffectOf(group, tier); effect.optionId == optionKind)
                    total += effect.value;
            // Lower steps do not add to the one reached, so a step's values must already hold the
            // full bonus for that number of pieces.
            break;
        }
    }
    return total;
}
