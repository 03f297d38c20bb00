// The evolution and soul-stone trade tabs of the upgrade window: an item of grade 4 at level 9 turned into the
// first result of its evolution row, and the exchange of the materials the NPC's exchange groups offer.
#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

#include <algorithm>

namespace
{
// Both values are minimums: SetEvolutionTarget refuses a grade below 4 or a level below 9 and lets
// higher ones through, so an item of grade 5 at level 10 passes these two tests.
constexpr uint8_t kEvolutionGrade = 4;
constexpr uint8_t kEvolutionLevel = 9;
constexpr uint16_t kEvolutionMoneyGuideText = 996;
constexpr uint16_t kListText = 969;
constexpr uint16_t kTradePopup = 6056;

// An item row with the script row that holds its name and icon. EnhanceRowsOf looks for the script
// only after it found the item, so a non-null script proves that item can be read too. The callers
// rely on this and test script alone.
struct EnhanceRows
{
    const tb_Item* item = nullptr;
    const tb_item_script* script = nullptr;
};

// Id 0 means no item and skips the lookup. An unknown id or a missing script row leaves a null
// pointer, which the caller has to test.
EnhanceRows EnhanceRowsOf(uint32_t itemId)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    EnhanceRows rows;
    rows.item = itemId ? tables.GetItem(itemId) : nullptr;
    rows.script = rows.item ? tables.Find<tb_item_script>(rows.item->Item_Script_ID) : nullptr;
    return rows;
}

// Copying iconName into a string first gives the conversion a terminated buffer. The result is
// narrow, while RefreshEvolutionTab passes its material icon as wide text.
std::string EnhanceIconFile(const tb_item_script& script)
{
    return WideToStdString(std::u16string(script.iconName).c_str()) + ".png";
}

// A level of 0 or less gives the bare name; level 9 appends " +9".
std::u16string LevelledName(const tb_item_script& script, int32_t level)
{
    const std::u16string name(script.itemName);
    return level > 0 ? OS::FormatWide(u"%s +%d", name.c_str(), level) : name;
}
} // namespace

// Takes the slot as the evolution target and draws the tab, or returns false and changes nothing.
// A refusal is silent here, while SetUpgradeTarget explains some of its refusals in the chat.
bool UpgradeDialog_cl::SetEvolutionTarget(VUserInterfaceItem* slot)
{
    const tb_Item* row = slot ? slot->GetItemRow() : nullptr;
    if (!FindDialog<InventoryDialog_cl>() || !FindDialog<ChattingDialog_cl>() || !row) return false;
    const int32_t kind = slot->GetContainerKind();
    // An evolution id of 0 means the item has no evolution row. Kinds 0 and 1 are the containers
    // of worn items, so an item has to be taken off before it can be placed.
    if (row->grade < kEvolutionGrade || slot->GetItem().upgradeLevel < kEvolutionLevel || row->EvolutionId() == 0 ||
        kind == 0 || kind == 1)
        return false;
    PlaceTarget(*slot, 1);
    RefreshEvolutionTab();
    return true;
}

// Draws costs, names, preview and material for the current m_target, and enables the button only
// if both money and material suffice. It can be called again at any time, as OnEvolutionResult
// does after a failure.
void UpgradeDialog_cl::RefreshEvolutionTab()
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const tb_Item* row = m_target.GetItemRow();
    const tb_item_script* script = m_target.GetScriptRow();
    const tb_Item_Evolution* evolution =
        row ? GameTableManager::GetInstance()->FindItemEvolution(row->EvolutionId()) : nullptr;
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    // This test and the one on the two script rows come before the first call to the movie, so a
    // missing row leaves the tab as it was instead of half drawn.
    if (!inventory || m_target.IsEmpty() || !script || !evolution || !me) return;
    const EnhanceRows result = EnhanceRowsOf(evolution->Candidate(0));
    const EnhanceRows material = EnhanceRowsOf(evolution->MaterialItemId());
    if (!result.script || !material.script) return;
    // The orders differ: CheckMoney takes gold, soul points, ether, while SetEvolutionGold expects
    // ether, gold, soul points, each cost followed by its flag. Mixing them up would show a cost
    // under the wrong currency.
    const MoneyCheck money = CheckMoney(evolution->GoldCost(), evolution->SoulPointCost(), evolution->EtherCost());
    bool ready = money.Ok();
    // The message names a single currency even when several are short, because shortText holds one
    // text id.
    if (!ready && money.shortText)
        InvokeRoot("SetUpgradeGuideMessage",
                   VScaleformValueArg{VScaleformValue(FormatUIString(kEvolutionMoneyGuideText, {GetUIString(money.shortText)})),
                                      VScaleformValue(false)});
    InvokeRoot("SetEvolutionGold", VScaleformValueArg{evolution->EtherCost(), money.ether, evolution->GoldCost(),
                                                      money.gold, evolution->SoulPointCost(), money.soulPoint});
    const int32_t level = m_target.GetItem().upgradeLevel;
    // The first argument picks the side: 0 is the item as it is now, 1 the result. Both names are
    // drawn with the target's present level.
    InvokeRoot("SetEvolutionItemName", VScaleformValueArg{VScaleformValue(0), VScaleformValue(LevelledName(*script, level)),
                                                          VScaleformValue(int32_t{row->grade})});
    InvokeRoot("SetEvolutionItemName",
               VScaleformValueArg{VScaleformValue(1), VScaleformValue(LevelledName(*result.script, level)),
                                  VScaleformValue(int32_t{result.item->grade})});
    // The preview item is made up from the table row and belongs to no container. Clear comes
    // first so that the fields not set below hold no leftover values.
    STItemInfo preview;
    preview.Clear();
    preview.itemId = static_cast<int32_t>(result.item->id);
    preview.count = 1;
    preview.durability = result.item->maxDurability;
    m_preview.Init(kDialogType, 2, 0, preview, VUserInterfaceItem::kNoContainer, true);
    m_preview.UpdateSlotInfo(true, 0);
    const int32_t owned = inventory->GetItemCount(static_cast<int32_t>(material.item->id));
    const bool enough = owned >= evolution->MaterialCount();
    // The earlier money result is kept in the condition: enough material must not switch the
    // button on again when the money is short.
    ready = ready && enough;
    m_materials[kEvolutionMaterialPlace] = material.item->id;
    InvokeRoot("SetEvolutionSlot", VScaleformValueArg{VScaleformValue(std::u16string(material.script->iconName) + u".png"),
                                                      VScaleformValue(GetSlotMaskIconPath(material.item->grade)),
                                                      VScaleformValue(std::u16string(material.script->itemName)),
                                                      VScaleformValue(owned), VScaleformValue(evolution->MaterialCount()),
                                                      VScaleformValue(enough)});
    InvokeRoot("SetEvolutionButtonEnabled", VScaleformValueArg{VScaleformValue(ready)});
}

// Empties the tab after a successful evolution. The costs are zero and their flags true, so no
// currency is reported as short.
void UpgradeDialog_cl::ResetEvolutionTab()
{
    InvokeRoot("SetEvolutionGold", VScaleformValueArg{0, true, 0, true, 0, true});
    InvokeRoot("SetEvolutionButtonEnabled", VScaleformValueArg{VScaleformValue(false)});
    ClearSlot(m_target);
    ClearSlot(m_preview);
    ReleaseTargetMark();
}

// Sends the request without a confirmation box. The position is looked up in the inventory at the
// moment of the click, since the item may have moved after it was placed; if it is no longer
// found, nothing is sent.
void UpgradeDialog_cl::ClickEvolution()
{
    const VUserInterfaceItem* target = m_target.IsEmpty() ? nullptr : FindTargetInInventory();
    if (!target) return;
    const STItemSlotRef position = target->GetSlotRef();
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_EVOLUTION(
        static_cast<int32_t>(m_npcObjectId), STItemSlotItemInfo{position.containerKind, position.slot, m_target.GetItem()});
}

// Handles the reply. Both branches bring the tab up to date first and collect what the result
// window needs; the window is opened at the end.
void UpgradeDialog_cl::OnEvolutionResult(int32_t success, int64_t serverId)
{
    InvokeRoot("SetBackGroundAniReset", VScaleformValueArg{VScaleformValue(1)});
    const tb_item_script* script = nullptr;
    uint8_t grade = 0;
    uint8_t level = 0;
    int32_t title = 0;
    int64_t shownId = serverId;
    int32_t kind = UpgradeResultUI_cl::kUpgradeSuccess;
    if (success != 0)
    {
        // The old target is used up, so the tab is emptied and the new item is looked up by the
        // server id of the reply. Level and title keep their 0 in this branch.
        ResetEvolutionTab();
        InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
        if (const VUserInterfaceItem* made = inventory ? inventory->FindByServerId(serverId) : nullptr)
        {
            script = made->GetScriptRow();
            grade = made->GetItemRow() ? made->GetItemRow()->grade : 0;
        }
    }
    else
    {
        kind = UpgradeResultUI_cl::kUpgradeFailed;
        // After a failure the target is still placed, so the window shows its own id, level, grade
        // and title instead of the id from the reply.
        if (!m_target.IsEmpty())
        {
            shownId = m_target.GetItem().serverId;
            level = m_target.GetItem().upgradeLevel;
            grade = m_target.GetItemRow() ? m_target.GetItemRow()->grade : 0;
            script = m_target.GetScriptRow();
            title = m_target.GetItem().titleValueId;
        }
        RefreshEvolutionTab();
    }
    InGamePanel_cl* panel = GetInGamePanel();
    // The panel is asked for the widget only while its dialogs are loaded; otherwise the result is
    // not shown, but the tab has already been updated.
    UpgradeResultUI_cl* widget = panel && !panel->AreDialogsUnloaded() ? panel->Find<UpgradeResultUI_cl>() : nullptr;
    if (widget) widget->ShowUpgradeResult(kind, script, shownId, level, grade, title);
}

// Builds the list of trades from the exchange rows whose group the NPC offers. The selection is
// dropped first, because it refers to a row of the old list.
void UpgradeDialog_cl::ResetTradeTab()
{
    m_selectedTradeRow = -1;
    InvokeRoot("SetListClear");
    // The rows go with the list the movie shows: without an NPC none is left to trade.
    m_tradeRows.clear();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const tb_NPC* npc = NpcRow();
    if (!inventory || !npc) return;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    for (const tb_Reinforce_Exchange& row : tables.GetTable<tb_Reinforce_Exchange>())
    {
        const bool offered = std::find(npc->exchangeGroups.begin(), npc->exchangeGroups.end(), row.Group()) !=
                             npc->exchangeGroups.end();
        const EnhanceRows get = EnhanceRowsOf(row.GetItemId());
        // A row is skipped when the NPC does not offer its group or when the item to receive has
        // no script row, as there would be no name or icon to show.
        if (!offered || !get.script) continue;
        if (!row.IsTradable())
        {
            CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::ResetTradeTab: row %d trades nothing",
                                              static_cast<int32_t>(row.id));
            continue;
        }
        InvokeRoot("SetList",
                   VScaleformValueArg{VScaleformValue(std::u16string(get.script->itemName)),
                                      VScaleformValue(GetUIString(kListText)),
                                      VScaleformValue(OS::FormatWide(
                                          u"%d", inventory->GetItemCount(static_cast<int32_t>(get.item->id)))),
                                      VScaleformValue(EnhanceIconFile(*get.script)),
                                      VScaleformValue(GetSlotMaskIconPath(get.item->grade)),
                                      VScaleformValue(static_cast<int32_t>(row.id)),
                                      VScaleformValue(int32_t{get.item->grade})});
        // The id is stored right after its SetList call, and a skipped row reaches neither. This
        // keeps the index in m_tradeRows equal to the index in the movie's list, which
        // SelectTradeRow and ClickTrade depend on.
        m_tradeRows.push_back(row.id);
    }
    // Called without arguments, these two empty the selected materials; the button stays off until
    // RefreshTradeSelection finds enough to give.
    InvokeRoot("SetSelectedMaterialTop");
    InvokeRoot("SetSelectedMaterialBottom");
    InvokeRoot("SetSoulStonTradeButtonEnabled", VScaleformValueArg{VScaleformValue(false)});
    InvokeRoot("SetMaxNum", VScaleformValueArg{0, 0});
}

// Returns the row only if it is in the list now shown, so an id left from an earlier list or
// another NPC gives null.
const tb_Reinforce_Exchange* UpgradeDialog_cl::ListedTradeRow(int32_t rowId) const
{
    // The sign is tested before the cast: -1, the value for no selection, would otherwise turn
    // into 4294967295 and be searched as an id.
    if (rowId < 0 || std::find(m_tradeRows.begin(), m_tradeRows.end(), static_cast<uint32_t>(rowId)) == m_tradeRows.end())
        return nullptr;
    return GameTableManager::GetInstance()->Find<tb_Reinforce_Exchange>(static_cast<uint32_t>(rowId));
}

// Draws the selected trade from the amount the player owns now. With no selection, or with a row
// that left the list, it does nothing.
void UpgradeDialog_cl::RefreshTradeSelection() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    const tb_Reinforce_Exchange* row = ListedTradeRow(m_selectedTradeRow);
    if (!inventory || !row || !row->IsTradable()) return;
    const int32_t owned = inventory->GetItemCount(static_cast<int32_t>(row->GiveItemId()));
    // The player owns less than one exchange costs: the button goes off and the count range
    // becomes 0 to match.
    if (owned < row->GiveCount())
    {
        InvokeRoot("SetSoulStonTradeButtonEnabled", VScaleformValueArg{VScaleformValue(false)});
        InvokeRoot("SetMaxNum", VScaleformValueArg{0, 0});
    }
    else
    {
        // The first number is the step in which items are received, the second the largest count
        // the owned material pays for.
        InvokeRoot("SetMaxNum", VScaleformValueArg{VScaleformValue(int32_t{row->GetUnit()}),
                                                   VScaleformValue(row->MaxGetCount(owned))});
        InvokeRoot("SetSoulStonTradeButtonEnabled", VScaleformValueArg{VScaleformValue(true)});
    }
    InvokeRoot("SetExchangeText",
               VScaleformValueArg{VScaleformValue(int32_t{row->GiveCount()}), VScaleformValue(int32_t{row->GetUnit()})});
    const auto selected = [this](const char* function, uint32_t itemId)
    {
        const EnhanceRows rows = EnhanceRowsOf(itemId);
        // An item without a script row is passed over, and the other side is still drawn.
        if (!rows.script) return;
        InvokeRoot(function, VScaleformValueArg{VScaleformValue(std::u16string(rows.script->itemName)),
                                                VScaleformValue(EnhanceIconFile(*rows.script)),
                                                VScaleformValue(GetSlotMaskIconPath(rows.item->grade)),
                                                VScaleformValue(static_cast<int32_t>(itemId)),
                                                VScaleformValue(int32_t{rows.item->grade})});
    };
    selected("SetSelectedMaterialBottom", row->GetItemId());
    selected("SetSelectedMaterialTop", row->GiveItemId());
}

// Turns a row id into its place in the list. With rows 12, 15 and 20 listed, row 15 is found one
// step after the beginning and index 1 goes to the movie.
void UpgradeDialog_cl::SelectTradeRow(int32_t rowId) const
{
    const auto found = std::find(m_tradeRows.begin(), m_tradeRows.end(), static_cast<uint32_t>(rowId));
    if (rowId < 0 || found == m_tradeRows.end()) return;
    InvokeRoot("SetListSelected", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(found - m_tradeRows.begin()))});
}

// Here the row comes as a list index, not as an id, and count is the number of items to receive.
// The request leaves only after the player confirms.
void UpgradeDialog_cl::ClickTrade(int32_t count, int32_t listIndex) const
{
    // The index comes from the movie, so it is checked against both ends before it is used on the
    // vector.
    if (listIndex < 0 || listIndex >= static_cast<int32_t>(m_tradeRows.size()))
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::OnClickTradeEvent: no list entry %d", listIndex);
        return;
    }
    const uint32_t rowId = m_tradeRows[static_cast<size_t>(listIndex)];
    const tb_Reinforce_Exchange* row = GameTableManager::GetInstance()->Find<tb_Reinforce_Exchange>(rowId);
    if (!row || !row->IsTradable() || count <= 0) return;
    // The amount to give is worked out just for the text of the box; the request carries the row
    // and the count to receive.
    const int32_t give = row->GiveAmount(count);
    const EnhanceRows given = EnhanceRowsOf(row->GiveItemId());
    const EnhanceRows got = EnhanceRowsOf(row->GetItemId());
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!given.script || !got.script || !box) return;
    const std::u16string giveText = OS::FormatWide(u"%d", give);
    const std::u16string countText = OS::FormatWide(u"%d", count);
    const uint32_t npcId = m_npcObjectId;
    // The handler copies the NPC, row and count, so it sends what the box asked about even if the
    // selection or the list changes while it is open. Button 0 is the consent; another button
    // closes the box without a request.
    box->OpenPopup(kTradePopup, kTradePopup,
                   [npcId, rowId, count](int32_t button)
                   {
                       if (button == 0)
                           CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_EXCHANGE(static_cast<int32_t>(npcId),
                                                                                    static_cast<int32_t>(rowId), count);
                       return true;
                   },
                   std::u16string(given.script->itemName).c_str(), giveText.c_str(),
                   std::u16string(got.script->itemName).c_str(), countText.c_str());
}

// Shows the tooltip of the evolution candidate under the pointer; the movie passes the candidate's
// index.
void UpgradeDialog_cl::OnOverEvolutionItem(const VOnExternalInterfaceCall& call)
{
    const tb_Item* row = m_target.GetItemRow();
    const tb_Item_Evolution* evolution =
        row ? GameTableManager::GetInstance()->FindItemEvolution(row->EvolutionId()) : nullptr;
    if (call.m_iArgCount < 1 || !evolution) return;
    const int32_t index = call.Arg(0).GetInt();
    // The index has to stay below the row's own candidate count and below the size of the array.
    // The negative case is excluded before the cast to size_t, where it would become a huge
    // number.
    if (index < 0 || index >= evolution->CandidateCount() || index >= static_cast<int32_t>(tb_Item_Evolution::kCandidates))
    {
        CDebugLog::GetInstance()->ShowLog(1, "UpgradeDialog_cl::OnOverEvolutionItem: no candidate %d", index);
        return;
    }
    ShowMaterialTooltip(evolution->Candidate(static_cast<size_t>(index)));
}
