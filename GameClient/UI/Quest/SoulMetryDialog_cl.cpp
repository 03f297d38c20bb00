/*
 * Feeds the soulmetry movie from the collection manager and the tables, and turns its clicks into
 * lookups or a completion request. Opening redraws the list; that redraw or a later click settles
 * m_selectedSoulmetryId, from which the description and reward panels are filled. Rewards and the
 * request find their entry through SelectedEntry, so the id has to be stored before either is
 * used. Progress and state belong to the manager, and the one thing changed there directly is the
 * new flag of a selected entry. The reward panel and the room test resolve items with the same
 * helper, so they agree on what is given.
 */
#include "GameClient/UI/Quest/SoulMetryDialog_cl.h"

#include <map>
#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CSoulMetryMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// SetText receives these as one array in this order, so adding or moving an id shifts the position
// of the texts after it.
constexpr uint16_t kSoulDialogFixedTexts[] = {49101, 49100, 49103, 49106, 49104, 49105, 49109, 49107, 49108};
constexpr int32_t kSoulDialogCompleteState = 1;
constexpr int32_t kSoulDialogProgressState = 2;
constexpr int32_t kSoulDialogReadyState = 3;
constexpr uint8_t kSoulDialogItemReward = 1;
constexpr uint8_t kSoulDialogClassReward = 2;
constexpr size_t kSoulDialogRewardSlots = 2;
constexpr size_t kSoulDialogLocationLength = 511;
constexpr int32_t kSoulDialogClassCount = 6;

GameTableManager& SoulDialogTables()
{
    return *GameTableManager::GetInstance();
}

std::u16string SoulDialogText(uint16_t id)
{
    // A missing row gives an empty text, so callers can pass a text id without checking it first.
    const tb_soul_metry_string* row = SoulDialogTables().FindSoulMetryString(id);
    return row ? std::u16string(row->text) : std::u16string();
}

// The reward item of a slot: the value itself, or the player's class item of a tb_Quest_Reward row.
const tb_Item* SoulDialogRewardItem(const tb_soul_metry& row, size_t slot)
{
    // Zero stands for no item: another reward kind, a missing reward row or a class outside 1 to 6
    // leaves it at 0, and the result is null.
    uint32_t itemId = 0;
    if (row.f30_31[slot] == kSoulDialogItemReward)
    {
        itemId = row.f32_33[slot];
    }
    else if (row.f30_31[slot] == kSoulDialogClassReward)
    {
        const tb_Quest_Reward* reward = SoulDialogTables().FindQuestReward(static_cast<uint16_t>(row.f32_33[slot]));
        const CMyPlayer* me = CObjectMng::FindMyPlayer();
        // Class ids start at 1 and the item array at 0, so class 3 reads classItemIds[2]. Without
        // a player the class is 0, which the range test rejects before the subtraction could wrap
        // to a huge index.
        const int32_t playerClass = me ? me->GetClassId() : 0;
        if (reward && playerClass >= 1 && playerClass <= kSoulDialogClassCount)
            itemId = reward->classItemIds[static_cast<size_t>(playerClass - 1)];
    }
    return itemId != 0 ? SoulDialogTables().GetItem(itemId) : nullptr;
}

// The inventory kind a reward needs room in (2 common, 4 costume, 13 cash); 0 for none.
int32_t SoulDialogRoomKind(const tb_Item& item)
{
    // The classify table and the inventory number their kinds differently, hence the mapping. A
    // result of 0 makes RequestCompletion leave the item out of its room test.
    const tb_Item_Classify* classify = SoulDialogTables().FindItemClassify(item.Item_Classify);
    if (!classify) return 0;
    switch (classify->inventoryKind)
    {
    case 0: return 2;
    case 2: return 4;
    case 13: return 13;
    default: return 0;
    }
}

std::u16string SoulDialogLocation(uint16_t soulmetryId)
{
    for (const tb_Maze_Info& maze : SoulDialogTables().GetTable<tb_Maze_Info>())
    {
        // The first maze linked to the soulmetry decides: if its portal or either name is missing
        // the place stays empty, and later mazes with the same link are not tried.
        if (maze.f19 != soulmetryId) continue;
        const tb_Maze_Portal* portal = SoulDialogTables().GetMazePortal(maze.portalId);
        const tb_UI_String* mazeName = SoulDialogTables().FindUIString(maze.nameTextId);
        const tb_UI_String* portalName = portal ? SoulDialogTables().FindUIString(portal->nameTextId) : nullptr;
        if (!mazeName || !portalName) return {};
        return BoundedText(std::u16string(portalName->text) + u" - " + std::u16string(mazeName->text), kSoulDialogLocationLength);
    }
    return {};
}
} // namespace

// Each row gives the name the movie calls, the number of arguments and the handler. The handlers
// read Arg(0) without counting the arguments themselves, so a handler that starts to read another
// one needs its row changed too.
const MovieCallbackRows<SoulMetryDialog_cl> SoulMetryDialog_cl::kCallbacks = {
    {"onClickSoulmetryList", 1, &SoulMetryDialog_cl::OnClickSoulmetryList},
    {"onMouseOverReward", 1, &SoulMetryDialog_cl::OnMouseOverReward},
    {"onMouseOutReward", MovieCallback<SoulMetryDialog_cl>::kAnyArgs, &SoulMetryDialog_cl::OnMouseOutReward},
    {"onSelectSoulmetryObject", 1, &SoulMetryDialog_cl::OnSelectSoulmetryObject},
    {"onClickReward", 0, &SoulMetryDialog_cl::OnClickReward},
};

void SoulMetryDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // FirstOpen has to come before the refresh: it hides the reward area and sets the count to 0,
    // which would wipe what the refresh has just drawn for the selected entry.
    FirstOpen();
    RefreshSoulmetryList();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", IUISoundPlayer::kWindowOpenVariant);
}

void SoulMetryDialog_cl::Close()
{
    UIObjectOf::Close();
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", IUISoundPlayer::kWindowCloseVariant);
}

void SoulMetryDialog_cl::FirstOpen()
{
    // The runtime flag, set at the end, keeps later openings from resetting the panels and from
    // looking up the tooltip again.
    if (GetRuntimeFlags() & kRuntimeFirstOpenDone) return;
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kSoulDialogFixedTexts)
        texts.emplace_back(GetUIString(id));
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
    InvokeRoot("ShowRewardInfo", VScaleformValueArg{false});
    InvokeRoot("SetSoulmetryComplete", VScaleformValueArg{false});
    InvokeRoot("SetSoulmetryCount", VScaleformValueArg{0});
    if (const InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeFirstOpenDone);
}

void SoulMetryDialog_cl::RefreshSoulmetryList()
{
    InvokeRoot("ClearList");
    // This is a local copy, so the loop does not depend on the manager's own list staying
    // unchanged while the movie is called.
    const std::vector<SoulMetryInfo> entries = CSoulMetryMgr::GetInstance().GetCollections();
    for (const SoulMetryInfo& entry : entries)
    {
        // Entries without a table record or a name row get no line in the list.
        if (!entry.record || !SoulDialogTables().FindSoulMetryString(entry.record->nameTextId)) continue;
        InvokeRoot("AddList", VScaleformValueArg{static_cast<int32_t>(entry.GetId()), entry.newFlag != 0,
                                                 SoulDialogText(entry.record->nameTextId), entry.state});
    }
    if (entries.empty()) return;
    InvokeRoot("AddListComplete");
    // An id of 0 means nothing has been selected yet. Choosing the first entry here does not call
    // ClearNewFlag, unlike SelectSoulmetry.
    if (m_selectedSoulmetryId == 0)
    {
        m_selectedSoulmetryId = entries.front().GetId();
        InvokeRoot("SelectList", VScaleformValueArg{0});
    }
    if (m_selectedSoulmetryId != 0)
    {
        _SetSoulmetryDesc(static_cast<uint16_t>(m_selectedSoulmetryId));
        SetSoulmetryReward();
    }
    ClearObjectDesc();
}

void SoulMetryDialog_cl::ClearObjectDesc() const
{
    InvokeRoot("SetSoulmetryObjectDesc", VScaleformValueArg{std::u16string(), std::u16string()});
}

void SoulMetryDialog_cl::SelectSoulmetry(uint16_t id)
{
    // The object text belongs to a target of the former selection, so it is blanked first. The id
    // must be stored before SetSoulmetryReward, which takes no argument and reads the member.
    ClearObjectDesc();
    m_selectedSoulmetryId = id;
    CSoulMetryMgr::GetInstance().ClearNewFlag(id);
    _SetSoulmetryDesc(id);
    SetSoulmetryReward();
}

void SoulMetryDialog_cl::OnClickSoulmetryList(const VOnExternalInterfaceCall& call)
{
    SelectSoulmetry(static_cast<uint16_t>(call.Arg(0).GetInt()));
}

void SoulMetryDialog_cl::OnSelectSoulmetryObject(const VOnExternalInterfaceCall& call)
{
    SetSoulmetryObjectDesc(static_cast<uint32_t>(call.Arg(0).GetInt()));
}

const SoulMetryInfo* SoulMetryDialog_cl::SelectedEntry() const
{
    // The entry is looked up on each call and not cached, so no pointer is held between events. It
    // can be null, and callers test it together with its record.
    return CSoulMetryMgr::GetInstance().FindSoulMetry(static_cast<uint16_t>(m_selectedSoulmetryId));
}

void SoulMetryDialog_cl::_SetSoulmetryDesc(uint16_t id) const
{
    const tb_soul_metry* row = SoulDialogTables().GetSoulMetry(id);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SoulMetryDialog_cl::_SetSoulmetryDesc => tbSoulMetry is NULL!!!");
        return;
    }
    InvokeRoot("SetSoulmetryDesc", VScaleformValueArg{static_cast<int32_t>(id), SoulDialogText(row->nameTextId),
                                                      SoulDialogLocation(id), SoulDialogText(row->f3)});
    // The table row is enough for the texts and the place, but the count, icons and done marks
    // need the player's entry as well.
    const SoulMetryInfo* entry = CSoulMetryMgr::GetInstance().FindSoulMetry(id);
    if (!entry) return;
    // The count becomes an index into partIds, f20_24 and parts, so it is held within the slots:
    // with five slots, a count of 7 draws 0 to 4.
    const int32_t count = std::clamp<int32_t>(entry->partCount, 0, SoulMetryInfo::kPartSlots);
    InvokeRoot("SetSoulmetryCount", VScaleformValueArg{count});
    for (int32_t i = 0; i < count; ++i)
    {
        const size_t slot = static_cast<size_t>(i);
        InvokeRoot("SetSoulmetryIcon", VScaleformValueArg{i, VScaleformValue(row->partIds[slot]),
                                                          std::u16string(row->f20_24[slot]) + u".png",
                                                          entry->parts[slot] != 0});
    }
}

void SoulMetryDialog_cl::SetSoulmetryObjectDesc(uint32_t targetId) const
{
    const SoulMetryInfo* entry = SelectedEntry();
    if (!entry || !entry->record) return;
    const int32_t count = std::clamp<int32_t>(entry->partCount, 0, SoulMetryInfo::kPartSlots);
    // The argument is a target id, as sent with the icons, so its slot has to be searched for. The
    // loop goes on after a match; if two slots share a target, the later one's texts are sent
    // last.
    for (int32_t i = 0; i < count; ++i)
    {
        const size_t slot = static_cast<size_t>(i);
        if (entry->record->partIds[slot] != targetId) continue;
        InvokeRoot("SetSoulmetryObjectDesc",
                   VScaleformValueArg{SoulDialogText(entry->record->f15_19[slot]), SoulDialogText(entry->record->f25_29[slot])});
    }
}

void SoulMetryDialog_cl::SetSoulmetryReward() const
{
    const SoulMetryInfo* entry = SelectedEntry();
    if (!entry || !entry->record) return;
    switch (entry->state)
    {
    // A completed soulmetry shows no rewards and returns here, while the next two states go on to
    // the slot loop.
    case kSoulDialogCompleteState:
        InvokeRoot("ShowRewardInfo", VScaleformValueArg{false});
        InvokeRoot("SetSoulmetryComplete", VScaleformValueArg{true});
        return;
    case kSoulDialogProgressState:
        InvokeRoot("ShowRewardInfo", VScaleformValueArg{true});
        InvokeRoot("SetSoulmetryComplete", VScaleformValueArg{false});
        InvokeRoot("ShowRewardButton", VScaleformValueArg{false});
        break;
    case kSoulDialogReadyState:
        InvokeRoot("ShowRewardInfo", VScaleformValueArg{true});
        InvokeRoot("SetSoulmetryComplete", VScaleformValueArg{false});
        break;
    // Another state sends nothing, so the reward area stays as it was.
    default:
        return;
    }
    std::vector<VScaleformValueArg> slots;
    int32_t withItem = 0;
    for (size_t slot = 0; slot < kSoulDialogRewardSlots; ++slot)
    {
        // A slot without an item still gets its values, with id 0, no icon and the mask of grade
        // 0, so slots[0] and slots[1] both exist below.
        const tb_Item* item = SoulDialogRewardItem(*entry->record, slot);
        const tb_item_script* script = item ? SoulDialogTables().FindItemScript(item->Item_Script_ID) : nullptr;
        if (item) ++withItem;
        slots.push_back(VScaleformValueArg{
            static_cast<int32_t>(slot), VScaleformValue(item ? static_cast<double>(item->id) : 0.0),
            script ? std::u16string(script->iconName) + u".png" : std::u16string(),
            GetSlotMaskIconPath(item ? item->grade : 0), static_cast<int32_t>(entry->record->f34_35[slot])});
    }
    InvokeRoot("SetSoulmetryRewardCount", VScaleformValueArg{withItem});
    // The first slot's values always; the second's only when both slots hold an item.
    InvokeRoot("SetSoulmetryRewardIcon", slots[0]);
    if (withItem == 2) InvokeRoot("SetSoulmetryRewardIcon", slots[1]);
}

void SoulMetryDialog_cl::OnMouseOverReward(const VOnExternalInterfaceCall& call)
{
    const tb_Item* item = SoulDialogTables().GetItem(static_cast<uint32_t>(call.Arg(0).GetInt()));
    const tb_Item_Classify* classify = item ? SoulDialogTables().FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify) return;
    // The item worn in the slot of the reward's type is passed along to the tooltip. It is null
    // without the equipment dialog, and the tooltip opens all the same.
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    const VUserInterfaceItem* worn = equipment ? equipment->GetEquipSlotItem(classify->itemType, false) : nullptr;
    OpenToolTip(*item, nullptr, nullptr, worn, nullptr, 0);
}

void SoulMetryDialog_cl::RequestCompletion() const
{
    const SoulMetryInfo* entry = SelectedEntry();
    if (!entry || !entry->record) return;
    // Rewards are counted by kind first, because two of one kind need two places at once: two
    // items of kind 2 become a single FindEmptySlot(2, 2), where two tests for one place could
    // both find the same one.
    std::map<int32_t, int32_t> needs;
    for (size_t slot = 0; slot < kSoulDialogRewardSlots; ++slot)
        if (const tb_Item* item = SoulDialogRewardItem(*entry->record, slot))
            if (const int32_t kind = SoulDialogRoomKind(*item); kind != 0) ++needs[kind];
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // A missing inventory dialog counts as no room, but just when some reward needs a place; with
    // an empty map the loop is skipped and the request goes out.
    for (const auto& [kind, count] : needs)
        if (!inventory || inventory->FindEmptySlot(kind, count) == -1)
        {
            if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(kNoRoomPopup, kNoRoomPopup, nullptr);
            return;
        }
    CPacketParser::ClientSocket().send_eSUB_CMD_SOULMETRY_COMPLETE(static_cast<int32_t>(m_selectedSoulmetryId));
}
