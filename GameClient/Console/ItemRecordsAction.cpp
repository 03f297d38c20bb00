/*
 * Logs the client's item-related records: the first argument names a report, and the comparisons
 * at the end of the file call the function that writes it. The reports read manager singletons,
 * dialogs found by type and the local player, and pass their text to one shared function that adds
 * the prefix. A source that is missing shows as "none", as an empty or zero field, or as no line
 * at all, depending on the report. The bank report can also toggle its window before it reads it.
 */
#include "GameClient/Console/ItemRecordsAction.h"

#include <string>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CGameItemUseInfoManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CMyBroachManager.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/BankDialog_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"
#include "GameClient/UI/MyRoom/CubeInventoryDialog_cl.h"
#include "GameClient/UI/System/RewardPopupDialog_cl.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// The text is passed as an argument of a fixed format, so a percent sign in a title or file name
// is printed as it stands.
void Show(const std::string& line)
{
    CDebugLog::GetInstance()->ShowLog(0, "ItemRecords>> %s", line.c_str());
}

// An entry with count 3 and bonus 1 under "first" gives "first(3, 1)"; a null entry gives
// "first(none)".
std::string CountText(const char* map, const ShopItemCount* entry)
{
    return std::string(map) + (entry ? "(" + std::to_string(entry->count) + ", " + std::to_string(entry->bonus) + ")"
                                     : "(none)");
}

void ShowCredit(int32_t key)
{
    const NpcCreditInfo* credit = CCustomerGradeMgr::GetInstance().GetNpcCredit(key);
    // The conditional needs its parentheses: + binds tighter than ?:, so without them the joined
    // text would become the condition.
    Show("credit(" + std::to_string(key) + ") " +
         (credit ? "grade(" + std::to_string(credit->grade) + ") points(" + std::to_string(credit->creditPoints) +
                       ") count(" + std::to_string(credit->creditCount) + ")"
                 : "none"));
}

void ShowShop(int32_t id)
{
    const CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    // The two counts are looked up separately, so one can be "none" while the other has values.
    Show("shop(" + std::to_string(id) + ") " + CountText("first", grades.GetShopItemCount(id)) + " " +
         CountText("second", grades.GetShopItemCountEx(id)));
}

void ShowExchange()
{
    const CItemExchangeManager& exchange = CItemExchangeManager::GetInstance();
    std::string line = "exchange search(";
    // The last character of the line decides the separator: nothing after an opening bracket,
    // otherwise a space. Registrations 7 with count 2 and 9 with count 1 give "search(7x2 9x1".
    // Other lists below use the same test, which relies on no entry ending in an opening bracket.
    for (const ExchangeSearchEntry& entry : exchange.GetSearchResults())
        line += (line.back() == '(' ? "" : " ") + std::to_string(entry.registrationId) + "x" +
                std::to_string(entry.item.count);
    // Ending this text with a bracket restarts the separator test for the next list.
    line += ") interests(";
    for (const int32_t id : exchange.GetInterests())
        line += (line.back() == '(' ? "" : " ") + std::to_string(id);
    line += ") mine(" + std::to_string(exchange.GetMyListSize()) + ")";
    Show(line);
}

void ShowSockets(int64_t serverId)
{
    const CMySocketManager::SocketSlotMap* map = CMySocketManager::GetInstance().GetItemSockets(serverId);
    std::string line = "sockets(" + std::to_string(serverId) + ")";
    if (!map) line += " none";
    // Slots without an entry are left out but keep their number. The bare "sockets(<id>)" thus
    // means a record with nothing in these eight slots, while "none" means there is no record.
    for (int32_t slot = 0; map && slot < 8; ++slot)
        if (const ItemSocketEntry* entry = map->Get(slot))
            line += " " + std::to_string(slot) + ":" + std::to_string(entry->gemItemId);
    Show(line);
}

void ShowBrooches(int64_t serverId)
{
    const STBroochInfo* record = CMyBroachManager::GetInstance().GetBroachInfo(serverId);
    std::string line = "brooches(" + std::to_string(serverId) + ")";
    if (!record) line += " none";
    // Ids of 0 or less are skipped and the index still counts on, so the ids 0 and 31 print as "
    // 1:31".
    for (size_t slot = 0; record && slot < record->broochIds.size(); ++slot)
        if (record->broochIds[slot] > 0)
            line += " " + std::to_string(slot) + ":" + std::to_string(record->broochIds[slot]);
    Show(line);
}

void ShowUse(int32_t kind)
{
    const ItemUseInfo* use = CGameItemUseInfoManager::GetInstance().GetUseInfo(kind);
    Show("use(" + std::to_string(kind) + ") " + (use ? std::to_string(use->useCount) : std::string("none")));
}

void ShowLeague(int32_t slot)
{
    const LeagueInventoryDialog_cl* league = FindDialog<LeagueInventoryDialog_cl>();
    const VUserInterfaceItem* cell = league ? league->GetSlot(slot) : nullptr;
    // "empty" covers a missing window as well as a missing cell; a cell that exists prints its
    // item's server id. " open" is added only if the window exists and is open.
    Show("league(" + std::to_string(slot) + ") " +
         (cell ? std::to_string(cell->GetItem().serverId) : std::string("empty")) +
         (league && league->IsOpen() ? " open" : ""));
}

// One line per kind: every filled slot as slot:item x count, and the open rows of an inventory, bank or cube kind.
void ShowSlots(int32_t kind)
{
    std::string line = "slots(" + std::to_string(kind) + ")";
    // Appends to the line captured by reference and accepts a null cell, so the loops below can
    // pass on whatever a look-up returns.
    auto add = [&line](int32_t slot, const VUserInterfaceItem* cell)
    {
        if (cell && !cell->IsEmpty())
            line += " " + std::to_string(slot) + ":" + std::to_string(cell->GetItem().itemId) + "x" +
                    std::to_string(cell->GetItem().count);
    };
    // The first window that knows the kind supplies the slots, asked in the order inventory, bank,
    // cube. The equipment comes last and is read slot by slot through FindSlot, so its line has no
    // rows part. A kind that none of them fills leaves just "slots(<kind>)".
    const ItemSlotArray* slots = nullptr;
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>(); inventory && inventory->GetSlotArray(kind))
        slots = inventory->GetSlotArray(kind);
    else if (BankDialog_cl* bank = FindDialog<BankDialog_cl>(); bank && bank->GetSlotArray(kind))
        slots = bank->GetSlotArray(kind);
    else if (CubeInventoryDialog_cl* cube = FindDialog<CubeInventoryDialog_cl>(); cube && kind == cube->kCubeContainer)
        slots = &cube->GetSlots();
    if (slots)
    {
        line += " rows(" + std::to_string(slots->GetOpenRows()) + ")";
        // The loop runs over the whole array and not just the open rows, so an item in a row that
        // is not open would be listed too.
        for (int32_t slot = 0; slot < slots->GetSize(); ++slot) add(slot, slots->Cell(slot));
    }
    else if (EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>())
        for (int32_t slot = 0; slot < EquipmentDialog_cl::kSlotCount; ++slot)
            add(slot, equipment->FindSlot(kind, slot));
    Show(line);
}

// The bank as the window keeps it: open or not, its tab, page and kind, the units of its tab and its money. With
// "toggle" the bank is opened or closed first, as its NPC's service does.
void ShowBank(bool toggle)
{
    InGamePanel_cl* panel = GetInGamePanel();
    // The toggle comes before the look-up so that the line shows the state after it. Without a
    // panel the toggle is skipped and the bank is still reported.
    if (toggle && panel) panel->Toggle(BankDialog_cl::kDialogType, nullptr);
    const BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (!bank)
    {
        Show("bank none");
        return;
    }
    Show("bank open(" + std::to_string(bank->IsOpen() ? 1 : 0) + ") tab(" + std::to_string(bank->GetCurrentTab()) +
         ") page(" + std::to_string(bank->GetCurrentPage()) + ") kind(" + std::to_string(bank->GetCurrentKind()) +
         ") units(" + std::to_string(bank->GetUnits(bank->GetCurrentKind())) + ") money(" +
         std::to_string(bank->GetBankMoney()) + ")");
}

// The wallet as the local player and the dialogs keep it.
void ShowWallet()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    const BankDialog_cl* bank = FindDialog<BankDialog_cl>();
    if (!me)
    {
        Show("wallet none");
        return;
    }
    // bank(0) can mean an empty bank or a missing bank window. The other amounts come from the
    // player, which is why the whole line is "none" without him, even if the bank window knows its
    // money.
    Show("wallet money(" + std::to_string(me->ScriptValues().GetGold()) + ") bank(" +
         std::to_string(bank ? bank->GetBankMoney() : 0) + ") soul(" +
         std::to_string(me->Status().Wallet().GetSoulPoint()) + ") ether(" +
         std::to_string(me->Status().Wallet().GetEther()) + ") cash(" +
         std::to_string(me->Status().Wallet().GetCash()) + ") shop(" +
         std::to_string(me->Status().Wallet().GetShopCurrency()) + ")");
}

// The card and item quick slots (card:value, server id:item), and the limit effects of equipment slots 10 to 19.
void ShowQuickSlots()
{
    // The window is only a condition here, as the values come from the skill list. Without it
    // nothing is logged, though the command still returns true.
    if (!FindDialog<QuickSlotDialog_cl>()) return;
    const CMySkillList& skills = CMySkillList::GetInstance();
    std::string line = "quickslots cards(";
    // Entries are not filtered, so an entry's place in the list is its index in the array; the
    // items below follow the same rule.
    for (const CMySkillList::QuickCard& card : skills.m_aQuickCard)
        line += (line.back() == '(' ? "" : " ") + std::to_string(card.nCardId) + ":" + std::to_string(card.nCardItemId);
    line += ") items(";
    for (const CMySkillList::QuickItem& item : skills.m_aQuickItem)
        line += (line.back() == '(' ? "" : " ") + std::to_string(item.nSerial) + ":" + std::to_string(item.nItemId);
    Show(line + ")");
}

void ShowEquipLimits()
{
    const EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    if (!equipment) return;
    std::string line = "limits(";
    // Each value is printed, whatever it is, so its place in the list is the index passed to
    // GetLimitEffect.
    for (int32_t n = 0; n < EquipmentDialog_cl::kLimitedSlotCount; ++n)
        line += (n == 0 ? "" : " ") + std::to_string(equipment->GetLimitEffect(n));
    Show(line + ")");
}

void ShowTitles()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    const CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    int32_t owned = 0;
    int32_t open = 0;
    for (const CTitleList::TitleInfo* title : CTitleList::GetInstance().GetSortedTitles())
    {
        // A comparison adds 1 when true and 0 when false, and titles in other states add to
        // neither sum: two owned titles and one open title give owned(2) open(1).
        owned += title->state == CTitleList::kOwned;
        open += title->state == CTitleList::kOpen;
    }
    // The two sums do not depend on the player, so without him the line reads "titles none" and
    // still carries them.
    Show((me ? "titles(" + std::to_string(me->NamePlate().GetTitleId()) + ", " +
                   std::to_string(me->NamePlate().GetSecondTitle()) + ")"
             : std::string("titles none")) +
         " owned(" + std::to_string(owned) + ") open(" + std::to_string(open) + ")");
}

// What the reward window holds: its title, goods, title pairs and entries (kind:id x count), and the kind shown.
void ShowReward()
{
    const RewardPopupDialog_cl* window = FindDialog<RewardPopupDialog_cl>();
    if (!window) return;
    const RewardPopupDialog_cl::Goods& goods = window->GetGoods();
    // The goods are printed without names, in the fixed order exp, gold, bp, ether. The window's
    // title is free text, but the literal after it ends in an opening bracket, so the title cannot
    // disturb the separators of the lists.
    std::string line = "reward kind(" + std::to_string(window->GetShownKind()) + ") title(" +
                       OS::Utf16ToUtf8(window->GetTitle()) + ") goods(" + std::to_string(goods.exp) + " " +
                       std::to_string(goods.gold) + " " + std::to_string(goods.bp) + " " +
                       std::to_string(goods.ether) + ") titles(";
    for (const RewardPopupDialog_cl::RewardTitlePair& pair : window->GetTitlePairs())
        line += (line.back() == '(' ? "" : " ") + std::to_string(pair.first) + "/" + std::to_string(pair.second);
    line += ") entries(";
    for (const RewardPopupDialog_cl::RewardItemEntry& entry : window->GetEntries())
        line += (line.back() == '(' ? "" : " ") + std::to_string(entry.nKind) + ":" + std::to_string(entry.nId) + "x" +
                std::to_string(entry.nCount);
    Show(line + ")");
}

// The item cool-down list's total for a group, and the bag and cash slots whose cool-down runs.
void ShowCooling(int32_t group)
{
    // The cast drops any fraction, so the total is printed as a whole number.
    std::string line = "cooling group(" + std::to_string(group) + ") total(" +
                       std::to_string(static_cast<int64_t>(CMySkillList::GetInstance().GetItemCoolTimeTotal(group))) +
                       ") slots(";
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The group selects the total alone; the slots listed are those of both containers whose
    // cool-down runs, whatever their group. Each is written as container kind and slot, so slot 4
    // of the bag appears as the bag's kind followed by ":4".
    for (const int32_t kind : {InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCashContainer})
    {
        const ItemSlotArray* slots = inventory ? inventory->GetSlotArray(kind) : nullptr;
        // Without an inventory window the array is null and the loop does not start, which leaves
        // "slots()" beside a total that is still valid.
        for (int32_t slot = 0; slots && slot < slots->GetSize(); ++slot)
            if (const VUserInterfaceItem* cell = slots->Filled(slot); cell && cell->GetRemainingCoolTime() > 0.0f)
                line += (line.back() == '(' ? "" : " ") + std::to_string(kind) + ":" + std::to_string(slot);
    }
    Show(line + ")");
}

// The local player's stored appearance values and the kinds the equipment's fashion view marks as changed.
void ShowLook()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    // Both sources are needed, since the line sets the player's stored values beside the window's;
    // if either is missing nothing is logged.
    if (!me || !equipment) return;
    std::string line = "look stored(";
    for (const int16_t value : me->Customize().GetAppearanceOverride())
        line += (line.back() == '(' ? "" : " ") + std::to_string(value);
    line += ") changed(";
    for (const int16_t value : equipment->GetSelectedFashion())
        line += (line.back() == '(' ? "" : " ") + std::to_string(value);
    Show(line + ")");
}

// The effect files the local player shows.
void ShowEffects()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    const auto* particles = me ? me->GetComponentOfType<VCharacterParticleComponent>() : nullptr;
    std::string line = "effects(";
    // No player, no particle component and no effect shown all give "effects()". The list has one
    // entry per particle, so a file shown twice appears twice.
    if (particles)
        for (const auto& [handle, particle] : particles->GetExtraParticles())
            line += (line.back() == '(' ? "" : " ") + particle.effectFile;
    Show(line + ")");
}
} // namespace

bool ItemRecordsAction::Do(const VArgList& args)
{
    const std::string what = args.GetText(0);
    // The number is read before the word is known, and the reports that take no id ignore it. The
    // bank report reads the same argument as text instead.
    const int32_t id = args.AsInt(1);
    // Only an unknown word makes the command return false; a report that found nothing to log
    // still counts as done. A new report needs its branch before the final else.
    if (what == "credit")
        ShowCredit(id);
    else if (what == "shop")
        ShowShop(id);
    else if (what == "exchange")
        ShowExchange();
    else if (what == "sockets")
        ShowSockets(id);
    else if (what == "brooches")
        ShowBrooches(id);
    else if (what == "use")
        ShowUse(id);
    else if (what == "league")
        ShowLeague(id);
    else if (what == "titles")
        ShowTitles();
    else if (what == "slots")
        ShowSlots(id);
    else if (what == "wallet")
        ShowWallet();
    else if (what == "bank")
        ShowBank(args.GetText(1) == "toggle");
    else if (what == "quickslots")
        ShowQuickSlots();
    else if (what == "limits")
        ShowEquipLimits();
    else if (what == "reward")
        ShowReward();
    else if (what == "cooling")
        ShowCooling(id);
    else if (what == "look")
        ShowLook();
    else if (what == "effects")
        ShowEffects();
    else
        return false;
    return true;
}

