// The soul stone window's exchange tab: every exchange row with the result item the player holds, the chosen
// exchange's six alternative materials with what the player owns of each and how many exchanges that allows, and
// the exchange request after its confirmation.
#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kExchangeQuantityText = 48427;
constexpr uint16_t kExchangeConfirmPopup = 830;

// An item of the exchange with both its rows: its name, icon, slot mask and grade; false without them.
bool ExchangeItemTexts(uint32_t itemId, std::u16string& name, std::u16string& icon, std::u16string& mask,
                       int32_t& grade)
{
    // The four outputs are written only after both rows are found, so a false return leaves the
    // caller's variables as they were. The callers then drop that entry, or the whole draw when it
    // is the result item that fails.
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = EnhanceItems::ItemRow(static_cast<int32_t>(itemId));
    // The script is reached through the item row, so an id without an item row ends here with a
    // null script and FindItemScript is not called.
    const tb_item_script* script = item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
    if (!script) return false;
    name = script->itemName;
    icon = EnhanceTexts::IconPath(script);
    mask = GetSlotMaskIconPath(item->grade);
    grade = item->grade;
    return true;
}
} // namespace

// Rebuilds the whole list from the exchange table and the inventory and changes no member of the
// window. It has to run again whenever the held counts should show anew.
void SoulStoneManagementDialog_cl::SetSoulStoneExchangeList() const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue list;
    // The movie is tested before CreateArray because the array is made by that movie. If any of
    // these is missing the movie gets no call at all, not an empty list.
    if (!GetInGamePanel() || !inventory || !movie || !movie->CreateArray(list)) return;
    const std::u16string quantityLabel = GetUIString(kExchangeQuantityText);
    for (const tb_Fragment_Exchange& row : GameTableManager::GetInstance()->GetTable<tb_Fragment_Exchange>())
    {
        std::u16string name;
        std::u16string icon;
        std::u16string mask;
        int32_t grade = 0;
        VScaleformValue entry;
        // A row whose result item has no texts is left out, so the list can be shorter than the
        // table and a position in it does not identify an exchange; the id member below does.
        if (!ExchangeItemTexts(row.ResultItemId(), name, icon, mask, grade) || !movie->CreateObject(entry)) continue;
        entry.SetMember("sItemName", VScaleformValue(name));
        entry.SetMember("sIconPath", VScaleformValue(icon));
        entry.SetMember("sGradePath", VScaleformValue(mask));
        entry.SetMember("nGrade", VScaleformValue(grade));
        entry.SetMember("sQuantity", VScaleformValue(quantityLabel));
        // This counts the result item already in the inventory, not how many could be made from
        // the materials.
        entry.SetMember("nQuantity", VScaleformValue(inventory->GetItemCount(static_cast<int32_t>(row.ResultItemId()))));
        entry.SetMember("id", VScaleformValue(row.id));
        list.PushBack(entry);
    }
    InvokeRoot("SetSoulStoneExchangeList", VScaleformValueArg{list});
}

// How many exchanges the owned pieces allow: a material the row asks none of allows none.
void SoulStoneManagementDialog_cl::SetSoulStoneExchangeItemInfo(int32_t exchangeId) const
{
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    // Id 0 stands for no exchange and skips the lookup; the null row then ends the method below
    // without touching the movie.
    const tb_Fragment_Exchange* row =
        exchangeId != 0 ? GameTableManager::GetInstance()->FindFragmentExchange(static_cast<uint32_t>(exchangeId))
                        : nullptr;
    std::u16string name;
    std::u16string icon;
    std::u16string mask;
    int32_t grade = 0;
    VScaleformValue list;
    // The order matters: the row is tested before its result id is read, and the movie before it
    // creates the array. ExchangeItemTexts also fills the result's name, icon, mask and grade
    // here, which the final call passes on.
    if (!row || !GetInGamePanel() || !inventory || !movie ||
        !ExchangeItemTexts(row->ResultItemId(), name, icon, mask, grade) || !movie->CreateArray(list))
        return;
    for (size_t i = 0; i < tb_Fragment_Exchange::kMaterials; ++i)
    {
        std::u16string materialName;
        std::u16string materialIcon;
        std::u16string materialMask;
        int32_t materialGrade = 0;
        VScaleformValue entry;
        if (!ExchangeItemTexts(row->MaterialId(i), materialName, materialIcon, materialMask, materialGrade) ||
            !movie->CreateObject(entry))
            continue;
        const int32_t owned = inventory->GetItemCount(static_cast<int32_t>(row->MaterialId(i)));
        const int32_t need = row->MaterialCount(i);
        entry.SetMember("sItemName", VScaleformValue(materialName));
        entry.SetMember("sIconPath", VScaleformValue(materialIcon));
        entry.SetMember("sGradePath", VScaleformValue(materialMask));
        entry.SetMember("nGrade", VScaleformValue(materialGrade));
        entry.SetMember("nOwnNum", VScaleformValue(owned));
        entry.SetMember("nNeedNum", VScaleformValue(need));
        // Whole exchanges only: 17 owned at 5 each gives 3, and the 2 left over do not count. The
        // test on need also keeps the division from running with zero. Neither the player's money
        // nor kMaxExchangeCount lowers this number.
        entry.SetMember("nMaxNum", VScaleformValue(owned > 0 && need > 0 ? owned / need : 0));
        entry.SetMember("nNeedZeny", VScaleformValue(row->MaterialCost(i)));
        // The id is the material's index in the row, not its place in the list. If material 2 was
        // skipped above, the entries carry 0, 1, 3, 4, 5. OnClickSoulStoneExchange reads its
        // material argument as this same index.
        entry.SetMember("id", VScaleformValue(static_cast<int32_t>(i)));
        list.PushBack(entry);
    }
    InvokeRoot("SetSoulStoneExchangeItemInfo",
               VScaleformValueArg{name, icon, mask, VScaleformValue(grade), VScaleformValue(exchangeId),
                                  VScaleformValue(LocalPlayerMoney()), list});
}

void SoulStoneManagementDialog_cl::OnClickSoulStoneExchangeList(const VOnExternalInterfaceCall& call)
{
    // The argument count is tested before Arg(0) is read, and a call that arrives while another
    // tab is current changes nothing.
    if (call.m_iArgCount != 1 || m_currentTab != kExchangeTab) return;
    const int32_t id = call.Arg(0).GetInt();
    // Clicking the row already chosen neither redraws the materials nor counts them again.
    if (id == m_selectedExchange) return;
    m_selectedExchange = id;
    SetSoulStoneExchangeItemInfo(id);
}

void SoulStoneManagementDialog_cl::OnClickSoulStoneExchange(const VOnExternalInterfaceCall& call)
{
    // The NPC id goes into the request, so without one there is nobody to address and no
    // confirmation is opened.
    if (call.m_iArgCount != 3 || m_currentTab != kExchangeTab || m_npcId == 0) return;
    const int32_t exchangeId = call.Arg(0).GetInt();
    // Kept in 64 bits until the range check below, so an oversized value is refused instead of
    // being cut down to a valid index.
    const int64_t material = call.Arg(1).GetInt64();
    const int32_t count = call.Arg(2).GetInt();
    const tb_Fragment_Exchange* row =
        GameTableManager::GetInstance()->FindFragmentExchange(static_cast<uint32_t>(exchangeId));
    // Both bounds are needed: a negative index would turn into a huge one in the cast to size_t,
    // and the upper bound keeps it within the row's materials.
    if (!row || material < 0 || material >= static_cast<int64_t>(tb_Fragment_Exchange::kMaterials)) return;
    // The count travels as one byte in the request, so kMaxExchangeCount must stay at 255 or
    // below; 256 would be sent as 0.
    if (count < 1 || count > kMaxExchangeCount)
    {
        CDebugLog::GetInstance()->ShowLog(1, "SoulStoneManagementDialog_cl::OnClickSoulStoneExchange>> exchange(%d) "
                                             "count(%d) refused", exchangeId, count);
        return;
    }
    const auto index = static_cast<size_t>(material);
    const std::u16string materialName = EnhanceItems::ItemName(static_cast<int32_t>(row->MaterialId(index)));
    const std::u16string resultName = EnhanceItems::ItemName(static_cast<int32_t>(row->ResultItemId()));
    MessageBoxDialog_cl* box = GetMessageBox();
    // The box names both items, so if either name is empty the player is not asked and no request
    // can follow.
    if (materialName.empty() || resultName.empty() || !box) return;
    // The total for all exchanges, not for one: a material needed 5 times with a count of 20 shows
    // 100. Widening to 64 bits before the multiplication keeps the product from overflowing.
    const std::u16string materialText =
        materialName + u" " + DecimalText(static_cast<int64_t>(row->MaterialCount(index)) * count);
    const std::u16string resultText = resultName + u" " + DecimalText(count);
    // The request is fixed here and copied into the handler, so a later click on another exchange
    // does not alter what the player is confirming.
    const STIntIntByteByte request{m_npcId, exchangeId, static_cast<uint8_t>(count), static_cast<uint8_t>(material)};
    box->OpenPopup(kExchangeConfirmPopup, kExchangeConfirmPopup,
                   [request](int32_t button)
                   {
                       // A window closed while the box was up has let its NPC go: the answer asks nothing of him.
                       const SoulStoneManagementDialog_cl* window = FindDialog<SoulStoneManagementDialog_cl>();
                       // Only button 0 sends. The window is looked up afresh instead of capturing
                       // this, which could be gone by the time of the answer. valueA holds the NPC
                       // id from the click, so a window since reopened at another NPC does not
                       // send the old request.
                       if (button == 0 && window && window->IsOpen() && window->GetNpcId() == request.valueA)
                           CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_SOCKET_EXCHANGE(request);
                       return true;
                   },
                   materialText.c_str(), resultText.c_str());
}
