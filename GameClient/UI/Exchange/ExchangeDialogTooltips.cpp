// The grade colours of item names, the name completion under the search field, the booster lines of the
// registrations tab, and the item tooltips of every list and pop-up, compared with the worn item of the same slot.
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

#include <array>

namespace
{
// One grade's colour in two forms: the tag for text with markup and the same value as a number for
// the movie. The two have to be changed together.
struct GradeColour
{
    const char16_t* tag;
    uint32_t colour;
};

// Indexed by item grade, 0 to 6. WrapGradeColor takes its limit from the array's size, so a new
// grade needs only a new row at the end.
constexpr std::array<GradeColour, 7> kGradeColours = {{{u"<font color = '#959595' >", 0x959595},
                                                        {u"<font color = '#FFFFFF' >", 0xFFFFFF},
                                                        {u"<font color = '#86F457' >", 0x86F457},
                                                        {u"<font color = '#55B6FA' >", 0x55B6FA},
                                                        {u"<font color = '#FAD45F' >", 0xFAD45F},
                                                        {u"<font color = '#FE4B71' >", 0xFE4B71},
                                                        {u"<font color = '#BD53E9' >", 0xBD53E9}}};
constexpr const char16_t* kFontEnd = u"</font>";

// The booster effects that change the market, listed in this order: more registrations, no registration fee, a
// longer registration period.
constexpr std::array<uint8_t, 3> kMarketEffects = {14, 15, 16};
// A rate flag of 1 marks an effect value shown in percent.
constexpr uint8_t kRateEffect = 1;
constexpr uint8_t kLastClass = 6;
constexpr int32_t kCompareMode = 0;

bool IsMarketEffect(uint8_t effectType)
{
    for (const uint8_t market : kMarketEffects)
        if (market == effectType) return true;
    return false;
}

// The descriptions of a booster's market effects, one a line; the slots end at the first empty one.
std::u16string MarketEffectLines(const tb_Booster& row)
{
    std::u16string text;
    // Slot types are read up to the first 0, so anything after an empty slot is ignored even if it
    // is filled.
    for (size_t slot = 0; slot < row.effectTypes.size() && row.effectTypes[slot] != 0; ++slot)
    {
        if (!IsMarketEffect(row.effectTypes[slot])) continue;
        // A rate is stored as a fraction: 0.5 with the rate flag becomes 50. The cast below drops
        // decimals, so 0.125 becomes 12.5 and is shown as 12.
        const float value = row.effectValues[slot] * (row.f11_18[slot] == kRateEffect ? 100.0f : 1.0f);
        const std::u16string line = FormatUIStringNumber(row.f27_34[slot], static_cast<int32_t>(value));
        if (line.empty()) continue;
        // The break goes in only between lines, so the text neither starts nor ends with one.
        if (!text.empty()) text += u"\n";
        text += line;
    }
    return text;
}

ItemSocketMap SocketsOf(const std::vector<STSocketInfo>& records)
{
    ItemSocketMap sockets;
    for (const STSocketInfo& socket : records)
        sockets.Set(socket);
    return sockets;
}

// Takes down the tooltip on screen before another is built and hands the same pointer back, so
// that the call can be chained. Null comes back as null, which is why callers test the tooltip
// before using the result.
ToolTip_cl* FreshTooltip(ToolTip_cl* tooltip)
{
    if (tooltip) tooltip->RemoveTooltip(false);
    return tooltip;
}

// The item of a sale or a registration, with its own sockets and brooch, against the worn item of its slot.
template <class Entry> void ShowSaleTooltip(ToolTip_cl* tooltip, const Entry& entry)
{
    // Leaves before FreshTooltip, so an entry without an item does not disturb a tooltip that is
    // already shown.
    if (!tooltip || entry.item.itemId <= 0) return;
    // The socket map and the brooch record are locals handed over by address, so those pointers
    // hold only until this function returns.
    const ItemSocketMap sockets = SocketsOf(entry.sockets);
    const BroachRecord broach = BroachRecord::Of(entry.brooch);
    FreshTooltip(tooltip)->ShowItemIdTooltip(entry.item, &sockets, &broach,
                                             ExchangeDialog_cl::GetCompareItem(entry.item.itemId), nullptr, kCompareMode);
}
} // namespace

// Builds the text in its grade colour and gives the colour as a number too. Grade 3 puts the
// 55B6FA tag in front and the closing tag behind. A null text leaves both outputs untouched; a
// grade above 6 empties the text and leaves the colour alone, and the completion list takes an
// empty result as a sign to skip the item. The text must not point into the output string, which
// is cleared before the text is read.
void ExchangeDialog_cl::WrapGradeColor(const char16_t* text, uint8_t grade, std::u16string& out, uint32_t& colour)
{
    if (!text) return;
    out.clear();
    if (grade >= kGradeColours.size()) return;
    out = std::u16string(kGradeColours[grade].tag) + text + kFontEnd;
    colour = kGradeColours[grade].colour;
}

// Fills four parallel arrays in which one index describes one suggestion: name, item id, colour
// and class label. The map is ordered by item id, so the list is too, and the cut at
// kMaxCompletionRows keeps the lowest ids.
void ExchangeDialog_cl::ShowNameCompletionList(const std::map<int32_t, std::u16string>& matches) const
{
    VScaleformMovieInstance* movie = GetMovieValue(kSearchClip).GetMovie();
    VScaleformValue names;
    VScaleformValue ids;
    VScaleformValue colours;
    VScaleformValue labels;
    if (!movie || !movie->CreateArray(names) || !movie->CreateArray(ids) || !movie->CreateArray(colours) ||
        !movie->CreateArray(labels))
        return;
    size_t rows = 0;
    for (const auto& [itemId, name] : matches)
    {
        // A short list is what the player reads; a name of one common character would list the whole table.
        if (rows == kMaxCompletionRows)
        {
            CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::ShowNameCompletionList: %d matches, %d shown",
                                              static_cast<int32_t>(matches.size()), static_cast<int32_t>(rows));
            break;
        }
        // Rows that are skipped do not count towards the limit, so the list can still fill up with
        // later matches.
        if (name.empty()) continue;
        const tb_Item* item = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(itemId));
        if (!item) continue;
        // Class 0 is bound to no class and passes. An item of a class that is not open is left
        // out, just as that class is missing from the class list.
        if (item->classId != 0 && !CGeneral::GetInstance()->IsClassOpen(item->classId)) continue;
        std::u16string tagged;
        uint32_t colour = 0;
        WrapGradeColor(name.c_str(), item->grade, tagged, colour);
        // Only the colour number and the plain name are sent; the tagged text serves here to
        // notice a grade without a colour.
        if (tagged.empty()) continue;
        std::u16string label;
        if (item->classId >= 1 && item->classId <= kLastClass)
            if (const tb_UI_String* className = GetCharacterClassName(item->classId))
                label = u"(" + std::u16string(className->text.c_str()) + u")";
        // The four pushes stay together behind the last check. A skip between them would shift the
        // arrays against each other, and a click would pick another item's id.
        names.PushBack(VScaleformValue(name));
        ids.PushBack(VScaleformValue(itemId));
        colours.PushBack(VScaleformValue(colour));
        labels.PushBack(VScaleformValue(label));
        ++rows;
    }
    InvokeOn(kSearchClip, "AddInputSearchListContentsAll", VScaleformValueArg{names, ids, colours, labels});
}

void ExchangeDialog_cl::ClearVIPInfo() const
{
    InvokeOn(kEntryClip, "ClearVIPInfo", VScaleformValueArg());
}

void ExchangeDialog_cl::AddVIPInfo(const std::u16string& name, const std::u16string& text) const
{
    InvokeOn(kEntryClip, "AddVIPInfo", VScaleformValueArg{VScaleformValue(name), VScaleformValue(text)});
}

// Rebuilds the booster lines from nothing each time, so the old lines are cleared before new ones
// are added. On other tabs it does nothing.
void ExchangeDialog_cl::RefreshVipInfo()
{
    if (m_iCurrentTab != kMyListTab) return;
    ClearVIPInfo();
    std::vector<uint16_t> ids;
    const CBoosterEffectManager& boosters = CBoosterEffectManager::GetInstance();
    for (const uint8_t effect : kMarketEffects)
        boosters.CollectBoostersWithEffect(effect, ids);
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const uint16_t id : ids)
    {
        const tb_Booster* row = tables->GetBooster(id);
        const tb_Booster_Script* script = row ? tables->GetBoosterScriptText(row->scriptId) : nullptr;
        // The script is looked up only for a row that exists, so having a script also proves that
        // the row may be dereferenced below.
        if (!script) continue;
        const std::u16string text = MarketEffectLines(*row);
        if (!text.empty()) AddVIPInfo(std::u16string(script->texts[0].c_str()), text);
    }
}

// Finds the worn item that a tooltip is compared with. Null is a normal answer: without a local
// player, for an unknown item, for one of another class, or when the classification row or the
// equipment window is missing. The tooltip is then shown without a comparison.
VUserInterfaceItem* ExchangeDialog_cl::GetCompareItem(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(static_cast<uint32_t>(itemId));
    if (!LocalPlayerView::Exists() || !item) return nullptr;
    // An item with class 0 fits everyone; otherwise the player could never wear it, and a
    // comparison would mean nothing.
    if (item->classId != 0 && item->classId != LocalPlayerView::ClassId()) return nullptr;
    const tb_Item_Classify* classify = tables->FindItemClassify(item->Item_Classify);
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    return classify && equipment ? equipment->GetEquipSlotItem(classify->SlotType, false) : nullptr;
}

// Tooltip from the table row alone, for lists that hold item ids and no actual item, so there are
// no sockets, brooch or worn item to pass.
void ExchangeDialog_cl::ShowPlainTooltip(int32_t itemId) const
{
    const tb_Item* row = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(itemId));
    if (!row || !GetToolTip()) return;
    FreshTooltip(GetToolTip())->ShowItemRecordTooltip(*row, nullptr, nullptr, nullptr, nullptr, kCompareMode, false);
}

void ExchangeDialog_cl::OnOverExchangeSearchIcon(const VOnExternalInterfaceCall& call)
{
    // The movie sends the entry's key and not its row, so a result that is gone from the list is
    // simply not found.
    const auto key = call.Arg(0).GetInt();
    if (const ExchangeSearchEntry* entry = CItemExchangeManager::GetInstance().FindSearchResult(key))
        ShowSaleTooltip(GetToolTip(), *entry);
}

void ExchangeDialog_cl::OnOverExchangeEntryListIcon(const VOnExternalInterfaceCall& call)
{
    const auto row = call.Arg(0).GetInt();
    if (row < 0 || row >= kRowsPerPage)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnOverExchangeEntryListIcon: no row %d", row);
        return;
    }
    // The row counts within the page shown. On page 2, row 3 is entry kRowsPerPage + 3 of the
    // whole list. The last page can be short, so a valid row may still have no entry.
    if (const ExchangeMyEntry* entry =
            CItemExchangeManager::GetInstance().GetMyListEntryAt((m_iEntryPage - 1) * kRowsPerPage + row))
        ShowSaleTooltip(GetToolTip(), *entry);
}

void ExchangeDialog_cl::OnOverExchangeBuyPopupIcon(const VOnExternalInterfaceCall&)
{
    if (const ExchangeSearchEntry* entry = BuyEntry()) ShowSaleTooltip(GetToolTip(), *entry);
}

void ExchangeDialog_cl::OnOverExchangeEntryPopupIcon(const VOnExternalInterfaceCall&)
{
    const VUserInterfaceItem* slot = EntrySlot();
    if (!slot || !GetToolTip()) return;
    // The item is still the player's own here, so its sockets and brooch come from the player's
    // managers by server id and not from a market entry.
    const int64_t serverId = slot->GetItem().serverId;
    const STBroochInfo* brooch = CMyBroachManager::GetInstance().GetBroachInfo(serverId);
    const BroachRecord broach = brooch ? BroachRecord::Of(*brooch) : BroachRecord{};
    // Without a brooch a null pointer is passed, not the empty record made above.
    FreshTooltip(GetToolTip())
        ->ShowItemIdTooltip(slot->GetItem(), CMySocketManager::GetInstance().GetItemSockets(serverId),
                            brooch ? &broach : nullptr, GetCompareItem(slot->GetItem().itemId), nullptr, kCompareMode);
}

void ExchangeDialog_cl::OnOverExchangeStandbyPopupIcon(const VOnExternalInterfaceCall&)
{
    if (!m_StandbySlot || !GetToolTip()) return;
    FreshTooltip(GetToolTip())->ShowItemIdTooltip(m_StandbySlot->GetItem(), nullptr, nullptr, nullptr, nullptr, kCompareMode);
}

void ExchangeDialog_cl::OnOverExchangeBookmarkPopupList(const VOnExternalInterfaceCall& call)
{
    // An id of 0 means that the row has no bookmarked item; the function name is passed along for
    // the log.
    const int32_t itemId = BookmarkInterestAt(call.Arg(0).GetInt(), "OnOverExchangeBookmarkPopupList");
    if (itemId != 0) ShowPlainTooltip(itemId);
}

void ExchangeDialog_cl::OnOverExchangeSellListIcon(const VOnExternalInterfaceCall& call)
{
    const auto row = call.Arg(0).GetInt();
    const auto& history = CItemExchangeManager::GetInstance().GetPriceHistory();
    // The rows follow the price history as it is now, so the limit is read on each call.
    if (row < 0 || static_cast<size_t>(row) >= history.size())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnOverExchangeSellListIcon: no price row %d", row);
        return;
    }
    // In a price history record this value is used as the item id, with 0 for no item.
    const int32_t itemId = history[static_cast<size_t>(row)]->value;
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(itemId));
    if (itemId == 0 || !item || !GetToolTip()) return;
    FreshTooltip(GetToolTip())->ShowItemRecordTooltip(*item, nullptr, nullptr, nullptr, nullptr, kCompareMode, true);
}

void ExchangeDialog_cl::OnOverExchangeEntryPopupUserItem(const VOnExternalInterfaceCall& call)
{
    const auto row = call.Arg(0).GetInt();
    if (row < 0 || static_cast<size_t>(row) >= kUseItems.size())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::OnOverExchangeEntryPopupUserItem: no use-item row %d", row);
        return;
    }
    ShowPlainTooltip(kUseItems[static_cast<size_t>(row)]);
}

// Shared by the mouse-out events of all the lists and pop-ups. It needs no argument, so it works
// whatever the movie passes.
void ExchangeDialog_cl::OnOutTooltip(const VOnExternalInterfaceCall&)
{
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->RemoveTooltip(false);
}
