/*
 * Runs the shop window of an NPC: it sorts the offered table rows into tabs and sub-tabs, draws
 * them through the movie and answers the movie's clicks and hovers. Open takes the NPC's data,
 * then InitTab builds the tabs, with the buy-back list always behind the goods. The current tab,
 * the sub-tab and the usable-only filter are shared state: the callbacks change them and
 * RefreshList redraws from them. Buy-back entries come and go through separate calls, and currency
 * amounts are read from the inventory whenever they are refreshed.
 */
#include "GameClient/UI/Shop/ShopDialog_cl.h"
#include "GameClient/UI/Inventory/ItemCursorActions.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

#include <algorithm>
#include <string>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/BroachRecord.h"
#include "GameClient/Manager/ItemSocketMap.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/SystemHelp/CHelpDataManager.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr size_t kSlotGrowth = 12;
constexpr uint16_t kAgeLimitedSubTab = 5104;
constexpr int32_t kAdultAge = 15;
// Kinds 0 to 7 are tracked. A row with a higher kind is still listed, but it neither sets the
// shop's currency nor appears among the amounts.
constexpr uint8_t kShownCurrencyKinds = 8;
constexpr uint8_t kUseKindWeapon = 1;
constexpr uint8_t kUseKindArmour = 2;
constexpr int32_t kInventoryDialog = 0;
constexpr int32_t kShopHelpAlarm = 13;
constexpr const char* kShopWindowSound = "Window_Normal";
constexpr int32_t kShopOpenSoundKind = 2;
constexpr int32_t kShopCloseSoundKind = 3;
// The tooltip modes of the list: a bought-back item as it was sold, goods as a new item (costumes in their own).
constexpr int32_t kCompareTooltipMode = 0;
constexpr int32_t kGoodsTooltipMode = 2;
constexpr int32_t kCostumeTooltipMode = 3;
constexpr uint8_t kCostumeTabCode = 2;

void PlayShopWindowSound(int32_t kind)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound(kShopWindowSound, kind);
}

// The worn item in the slot the item would be worn in, to compare with.
const VUserInterfaceItem* WornItemLike(int32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables->GetItem(static_cast<uint32_t>(itemId));
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    return classify && equipment ? equipment->GetEquipSlotItem(classify->SlotType, false) : nullptr;
}

bool IsClassOpen(uint8_t classId)
{
    // Only classes 1 to 6 can be closed. Any other id counts as open, so an item of class 0, which
    // every class may use, is not hidden.
    return classId < 1 || classId > 6 || CGeneral::GetInstance()->IsClassOpen(classId);
}

// The number the movie passes first; false when it passes none.
bool IndexArg(const VOnExternalInterfaceCall& call, int32_t& index)
{
    if (call.m_iArgCount < 1 || !call.Arg(0).IsNumber()) return false;
    index = call.Arg(0).GetInt();
    return true;
}

// An item the player may use: no higher level needed, no other class.
bool IsUsableByPlayer(const tb_Item& item)
{
    return LocalPlayerView::Level() >= item.requiredLevel &&
           (item.classId == 0 || item.classId == LocalPlayerView::ClassId());
}

// Tells whether an item is a weapon or armour. One such item in a list is enough to show the
// usable-only check box.
bool HasCheckableUseKind(const tb_Item* item)
{
    const tb_Item_Classify* classify = item ? GameTableManager::GetInstance()->FindItemClassify(item->Item_Classify) : nullptr;
    return classify && (classify->useKind == kUseKindWeapon || classify->useKind == kUseKindArmour);
}
} // namespace

// Binds the names the movie calls to their handlers. The strings have to match the movie's
// spelling, "onClickShopCancle" included. Every row accepts any arguments, so handlers that need
// one check it themselves.
const MovieCallbackRows<ShopDialog_cl> ShopDialog_cl::kCallbacks = {
    {"onClickShopListBuy", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnClickShopListBuy},
    {"onChangeShopTab", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnChangeShopTab},
    {"onChangeShopSubTab", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnChangeShopSubTab},
    {"onClickShopPossible", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnClickShopPossible},
    {"onRepairAll", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnRepairAll},
    {"onRepairWear", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnRepairWear},
    {"onRepairEach", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnRepairEach},
    {"onSellEach", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnSellEach},
    {"onOutShopList", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnOutShopList},
    {"onOverShopList", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnOverShopList},
    {"onClickShopDisMode", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnClickShopDisMode},
    {"onClickShopConfirm", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnClickShopConfirm},
    {"onClickShopCancle", MovieCallback<ShopDialog_cl>::kAnyArgs, &ShopDialog_cl::OnClickShopCancle},
};

// The order matters: the NPC's data must be in place before InitTab, which filters rows by it, and
// InitTab must come before InitSubTab, which reads the current tab.
void ShopDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InGamePanel_cl* panel = GetInGamePanel();
    // The tooltip is looked up at the first opening that has a panel to ask, and later openings
    // keep it.
    if (!m_openedOnce && panel) SetToolTip(panel->Find<ToolTip_cl>());
    m_openedOnce = true;
    // The NPC is kept by its object id: it may leave the world while the window is open.
    CNpc* npc = dynamic_cast<CNpc*>(arg);
    if (npc)
    {
        m_npcObjectId = static_cast<int32_t>(npc->GetID());
        // An NPC without a table row leaves 0 here, which NpcRow answers with null, so no repair
        // is offered.
        m_npcTableId = npc->GetNpcRow() ? npc->GetNpcRow()->id : 0;
        m_shopId = npc->GetCurrentFunctionParameter();
        npc->SetServiceType(kDialogType);
        // Decides much of what follows: which rows are offered, whether a buy-back list exists,
        // which prices count and how clicks in the inventory work.
        m_specialMerchant = npc->GetCurrentFunctionKind() == kSpecialMerchantFunction;
        m_alternatePrice = m_specialMerchant;
    }
    m_inventory = panel ? dynamic_cast<InventoryDialog_cl*>(panel->DialogOfType(kInventoryDialog)) : nullptr;
    InvokeRoot("SetModeBtnVisible", VScaleformValueArg{VScaleformValue(!m_specialMerchant), VScaleformValue(true)});
    // Without an NPC there is no shop to list nor a buy-back list to ask for: the catalogue stays as it was.
    if (npc && !m_specialMerchant) CPacketParser::ClientSocket().send_eSUB_CMD_SHOP_REPURCHASER_LIST(m_npcObjectId);
    if (npc) InitTab();
    InitSubTab();
    SetRepair();
    if (m_inventory && panel)
    {
        // Toggled only when closed, so opening the shop beside an open inventory leaves it open.
        if (!m_inventory->IsOpen()) panel->Toggle(kInventoryDialog, nullptr);
        m_inventory->SelectTab(0);
    }
    // Close sets the normal click mode again; the two calls belong together.
    if (m_specialMerchant && panel) panel->SetInventoryClickMode(InGamePanel_cl::kInventoryClickSpecialMerchant);
    CHelpDataManager::GetInstance().CompleteHelpAlarm(kShopHelpAlarm);
    // Clears a mode or cursor left from earlier, so that each opening starts in mode 0.
    EndRepairMode();
    if (COptionManager::GetInstance().GetUseGamePad() == 0) SetGamePadLayout(true);
    PlayShopWindowSound(kShopOpenSoundKind);
}

// Undoes what Open set up outside this dialog: the trade box, the inventory's click mode, the
// NPC's service mark and the cursor.
void ShopDialog_cl::Close()
{
    UIObjectOf::Close();
    InGamePanel_cl* panel = GetInGamePanel();
    if (panel) panel->CountBoxes().CloseTradeBox();
    // Without this an OK arriving after the close would still find a purpose in ConfirmBuy and
    // send its request.
    m_countBox = CountBox::kNone;
    if (m_specialMerchant && panel)
    {
        panel->SetInventoryClickMode(InGamePanel_cl::kInventoryClickNormal);
        if (m_inventory) m_inventory->SetRefreshFlag(false);
    }
    // Only the marking modes are reset here. Single-item repair leaves m_mode alone, so its cursor
    // is dealt with separately below.
    if (m_mode == kModeSell || m_mode == kModeDecomposition) EndRepairMode();
    // The NPC may have left the world while the shop was open, so it is looked up again and may be
    // null.
    if (CNpc* npc = FindNpc(); npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened)) npc->ClearServiceMark();
    CloseToolTip();
    m_currencyShown.fill(false);
    // The repair cursor outlives no shop: the panel ends it as it ends any cursor action.
    if (panel && ItemCursorActions::IsRepairCursor(ItemCursorActions::CurrentCursor()))
        panel->CursorActions().EndCursorAction();
    PlayShopWindowSound(kShopCloseSoundKind);
}

void ShopDialog_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_npcTableId = 0;
    m_tabs.clear();
    m_repurchase.clear();
}

CNpc* ShopDialog_cl::FindNpc() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Looked up by id on every call instead of keeping a pointer, which would dangle once the NPC
    // is gone.
    return objects && m_npcObjectId != 0 ? objects->GetNpc(static_cast<uint32_t>(m_npcObjectId)) : nullptr;
}

const tb_NPC* ShopDialog_cl::NpcRow() const
{
    return m_npcTableId != 0 ? GameTableManager::GetInstance()->FindNpc(m_npcTableId) : nullptr;
}

// Null for an index outside the tabs. The pointer refers into m_tabs, so it must not be kept
// across InitTab, which rebuilds them.
const ShopDialog_cl::ShopTab* ShopDialog_cl::GetTab(int32_t index) const
{
    return index >= 0 && index < GetTabCount() ? &m_tabs[static_cast<size_t>(index)] : nullptr;
}

// A row is offered only if it passes every test: known item, open class, listed, this NPC's shop,
// the merchant's currency and the age limit.
bool ShopDialog_cl::IsRowOffered(const tb_Shop& row) const
{
    const tb_Item* item = GameTableManager::GetInstance()->GetItem(row.itemId);
    if (!item || !IsClassOpen(item->classId) || row.listed == 0) return false;
    if (m_npcObjectId == 0 || row.shopId != m_shopId) return false;
    // The special merchant sells for shop points only, so its rows in other currencies are left
    // out.
    if (m_specialMerchant && row.currencyKind != kCurrencyShopPoint) return false;
    // Rows of the limited sub-tab are hidden at 14 and shown from 15 on; other sub-tabs do not
    // look at the age.
    return !(row.subTabStringId == kAgeLimitedSubTab && CGeneral::GetInstance()->m_iUserAge < kAdultAge);
}

// A row of a ninth goods tab or a sixteenth sub-tab has no place in the movie and is left out.
void ShopDialog_cl::AddGoods(const tb_Shop& row)
{
    auto tab = std::find_if(m_tabs.begin(), m_tabs.end(),
                            [&row](const ShopTab& t) { return t.tabTextId == row.tabStringId; });
    if (tab == m_tabs.end())
    {
        if (static_cast<int32_t>(m_tabs.size()) >= kMaxGoodsTabs)
        {
            CDebugLog::GetInstance()->ShowLog(1, "ShopDialog_cl::AddGoods: no room for tab %u of row %u",
                                              static_cast<uint32_t>(row.tabStringId), row.id);
            return;
        }
        // Growing the vector may move the tabs, so the iterator is taken anew from the insertion.
        tab = m_tabs.insert(m_tabs.end(), ShopTab{.tabTextId = row.tabStringId});
    }
    const bool knownSubTab = std::find(tab->subTabTextIds.begin(), tab->subTabTextIds.end(), row.subTabStringId) !=
                             tab->subTabTextIds.end();
    if (!knownSubTab)
    {
        if (tab->subTabTextIds.size() >= kMaxSubTabs)
        {
            CDebugLog::GetInstance()->ShowLog(1, "ShopDialog_cl::AddGoods: no room for sub-tab %u of row %u",
                                              static_cast<uint32_t>(row.subTabStringId), row.id);
            return;
        }
        tab->subTabTextIds.push_back(row.subTabStringId);
    }
    // Grows in steps: a tab filled at 12 slots reserves room for 24 before the next is added.
    if (tab->slots.capacity() <= tab->slots.size()) tab->slots.reserve(tab->slots.size() + kSlotGrowth);
    VUserInterfaceShopSlot slot;
    // The index is the place in the tab's slots, counted across all its sub-tabs. A slot whose
    // Init fails is not added, so the next row reuses the number and indices and places stay
    // equal.
    if (slot.Init(static_cast<int32_t>(tab->slots.size()), row)) tab->slots.push_back(slot);
}

// Rebuilds the whole catalogue from the shop table and returns to the first tab and sub-tab. The
// buy-back entries live in m_repurchase and are not touched.
void ShopDialog_cl::InitTab()
{
    m_tabs.clear();
    m_currencyShown.fill(false);
    for (const tb_Shop& row : GameTableManager::GetInstance()->GetTable<tb_Shop>())
    {
        if (!IsRowOffered(row)) continue;
        if (row.currencyKind < kShownCurrencyKinds && !m_currencyShown[row.currencyKind])
        {
            m_currencyShown[row.currencyKind] = true;
            // The last kind to appear for the first time stays: rows of kinds 1, 4, 1 leave 4.
            m_shopCurrency = row.currencyKind;
        }
        AddGoods(row);
    }
    m_currencyKinds = {};
    size_t shown = 0;
    // Collects the kinds in ascending order, whatever the order of the rows, until the array is
    // full: kinds 4 and 1 become 1, 4. Places left over stay 0.
    for (uint8_t kind = 0; kind < kShownCurrencyKinds && shown < m_currencyKinds.size(); ++kind)
        if (m_currencyShown[kind]) m_currencyKinds[shown++] = kind;
    // The buy-back tab comes last, so its index equals the number of goods tabs: with three of
    // them it is 3. The tab is added for a special merchant too, which is why OnRepurchaseTab also
    // asks for the merchant kind.
    m_repurchaseTab = static_cast<int32_t>(m_tabs.size());
    m_tabs.push_back(ShopTab{});
    m_tabs.back().slots.reserve(kRepurchaseCapacity);
    // While this is set RefreshList returns at once, so a tab callback during the movie's setup
    // cannot draw a half-built catalogue. The list is drawn once at the end, after the flag is
    // cleared.
    m_building = true;
    m_curTab = 0;
    m_curSubTab = 0;
    std::vector<VScaleformValue> names;
    for (int32_t t = 0; t < m_repurchaseTab; ++t)
    {
        const tb_Shop_String* name =
            GameTableManager::GetInstance()->GetShopString(static_cast<uint32_t>(m_tabs[t].tabTextId));
        // A missing name still passes an empty value, so the names after it keep the positions of
        // their tabs.
        names.push_back(name ? VScaleformValue(OS::Utf16ToUtf8(std::u16string(name->text.c_str()))) : VScaleformValue());
    }
    // The last value is a flag, not a name: true for an ordinary shop and false for the special
    // merchant.
    names.push_back(VScaleformValue(!m_specialMerchant));
    InvokeRoot("InitTab", VScaleformValueArg(std::move(names)));
    SetShopText();
    RefreshCurrency(0);
    m_building = false;
    RefreshList();
}

bool ShopDialog_cl::OnRepurchaseTab() const
{
    return m_curTab == m_repurchaseTab && !m_specialMerchant;
}

// The buy-back tab has no sub-tabs, so the movie gets the call without values.
void ShopDialog_cl::InitSubTab() const
{
    const ShopTab* tab = GetTab(m_curTab);
    if (OnRepurchaseTab() || !tab)
    {
        InvokeRoot("InitSubTab");
        return;
    }
    std::vector<VScaleformValue> values;
    for (const int32_t id : tab->subTabTextIds)
    {
        const tb_Shop_String* name = GameTableManager::GetInstance()->GetShopString(static_cast<uint32_t>(id));
        values.push_back(VScaleformValue(name ? OS::Utf16ToUtf8(std::u16string(name->text.c_str())) : std::string()));
    }
    // The movie takes the names first and then one flag for each: three sub-tabs make six values.
    values.insert(values.end(), tab->subTabTextIds.size(), VScaleformValue(true));
    InvokeRoot("InitSubTab", VScaleformValueArg(std::move(values)));
}

// The movie takes these texts by position, so the order of the ids must stay. Only the third
// depends on the merchant: 192 for the special one, 54 otherwise.
void ShopDialog_cl::SetShopText() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : {uint16_t{421}, uint16_t{137}, static_cast<uint16_t>(m_specialMerchant ? 192 : 54),
                              uint16_t{316}, uint16_t{318}, uint16_t{1}, uint16_t{2}, uint16_t{36006}, uint16_t{23},
                              uint16_t{25}})
        texts.push_back(VScaleformValue(OS::Utf16ToUtf8(GetUIString(id))));
    InvokeRoot("SetShopText", VScaleformValueArg(std::move(texts)));
}

// Looks through the service slots of the NPC's table row rather than the live NPC, so the answer
// holds after it has left the world.
bool ShopDialog_cl::OffersRepair() const
{
    const tb_NPC* row = NpcRow();
    if (!row) return false;
    for (size_t slot = 0; slot < tb_NPC::kServiceSlots; ++slot)
        if (row->ServiceKind(slot) == kRepairService) return true;
    return false;
}

void ShopDialog_cl::SetRepair() const
{
    // Only the first flag depends on the NPC; the other three are fixed.
    InvokeRoot("SetRepair", VScaleformValueArg{VScaleformValue(OffersRepair()), VScaleformValue(false),
                                               VScaleformValue(true), VScaleformValue(true)});
}

namespace
{
constexpr int32_t kShopPadTabs = 1;
constexpr int32_t kShopPadSubTabs = 2;
constexpr int32_t kShopPadButtons = 5;
struct ShopPadRect
{
    float x, y, width, height;
};
constexpr ShopPadRect kPadFirstTab{731, 237, 77, 46};
constexpr float kPadTabStep = 80;
constexpr ShopPadRect kPadFirstSubTab{733, 288, 80, 25};
constexpr float kPadSubTabStep = 84;
constexpr ShopPadRect kPadPossible{734, 800, 16, 16};
constexpr ShopPadRect kPadRepairButtons[] = {{734, 827, 32, 32}, {769, 827, 32, 32}, {804, 827, 32, 32}};

// The shift moves the rectangle along x only, so one rectangle and a step describe a whole row of
// buttons.
void AddShopPadButton(VScaleformGamePadManager& pad, int32_t group, const ShopPadRect& rect, float shift = 0)
{
    pad.AddButtonGroup(ShopDialog_cl::kPadPanel, group, 0, rect.x + shift, rect.y, rect.width, rect.height);
}
} // namespace

// Each group is removed before it is filled again, so buttons of an earlier, longer row of tabs do
// not remain. Without buttons only the tab and sub-tab groups are renewed.
void ShopDialog_cl::SetGamePadLayout(bool withButtons) const
{
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    pad.RemoveButtonGroup(kPadPanel, kShopPadTabs);
    // The third tab stands at 731 + 2 * 80 = 891; by the same rule the third sub-tab stands at 733
    // + 2 * 84 = 901.
    for (int32_t i = 0; i < GetTabCount(); ++i)
        AddShopPadButton(pad, kShopPadTabs, kPadFirstTab, kPadTabStep * static_cast<float>(i));
    pad.RemoveButtonGroup(kPadPanel, kShopPadSubTabs);
    if (const ShopTab* tab = GetTab(m_curTab))
        for (size_t j = 0; j < tab->subTabTextIds.size(); ++j)
            AddShopPadButton(pad, kShopPadSubTabs, kPadFirstSubTab, kPadSubTabStep * static_cast<float>(j));
    if (!withButtons) return;
    pad.RemoveButtonGroup(kPadPanel, kShopPadButtons);
    AddShopPadButton(pad, kShopPadButtons, kPadPossible);
    // The three repair buttons are reachable by pad only at an NPC that repairs, in line with the
    // flag SetRepair passes.
    if (OffersRepair())
        for (const ShopPadRect& rect : kPadRepairButtons)
            AddShopPadButton(pad, kShopPadButtons, rect);
}

// Clears the movie's list, has one of the two list methods add its rows and then completes it.
// Those methods also report whether the check box is needed.
void ShopDialog_cl::RefreshList()
{
    if (m_building) return;
    const VScaleformValue root = GetMovieValue(kRootClip);
    if (!root.IsDisplayObject()) return;
    InvokeRoot("SetListClear");
    bool checkShown = false;
    // Without a local player there is no level or class to compare, so no rows are added; the list
    // is still completed and the check box hidden.
    if (LocalPlayerView::Exists())
    {
        if (OnRepurchaseTab())
            ListRepurchaseEntries(checkShown);
        else
            ListGoods(checkShown);
    }
    InvokeRoot("SetListComplete");
    root.SetMember("checkBtn.visible", VScaleformValue(checkShown));
}

// The log names the entries listed, by server id, as the list is drawn.
void ShopDialog_cl::ListRepurchaseEntries(bool& checkShown) const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    std::string listed;
    for (size_t n = 0; n < m_repurchase.size(); ++n)
    {
        const tb_Item* item = GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(m_repurchase[n].item.itemId));
        // An entry whose item has a sale price of 0 is not listed, though it stays in
        // m_repurchase.
        if (!item || item->salePrice == 0) continue;
        // Noted before the filter below. Otherwise a filter that hides every row would hide its
        // own check box, and the player could not switch it off.
        checkShown = checkShown || HasCheckableUseKind(item);
        if (m_usableOnly && !IsUsableByPlayer(*item)) continue;
        // The row carries its place in m_repurchase, not its place on screen: if entry 1 is
        // skipped, entry 2 still passes 2, and buying or hovering finds the right one.
        AddSellListRow(m_repurchase[n].item, static_cast<int32_t>(n), root);
        listed += (listed.empty() ? "" : " ") + std::to_string(m_repurchase[n].item.serverId);
    }
    CDebugLog::GetInstance()->ShowLog(2, "ShopDialog_cl::RefreshList(buy-back: %s)", listed.c_str());
}

void ShopDialog_cl::ListGoods(bool& checkShown) const
{
    const ShopTab* tab = GetTab(m_curTab);
    if (!tab) return;
    // The sub-tab index can lie beyond this tab's sub-tabs, since changing tabs does not reset it,
    // so it is checked and -1 stands for none.
    const int32_t subTab = m_curSubTab >= 0 && static_cast<size_t>(m_curSubTab) < tab->subTabTextIds.size()
                               ? tab->subTabTextIds[static_cast<size_t>(m_curSubTab)]
                               : -1;
    const tb_NPC* npcRow = NpcRow();
    const int32_t creditKey = npcRow ? npcRow->creditKey : 0;
    const VScaleformValue root = GetMovieValue(kRootClip);
    for (const VUserInterfaceShopSlot& slot : tab->slots)
    {
        const tb_Item* item = slot.GetItemRow();
        // Counts the goods of the whole tab, before the sub-tab test, so the check box does not
        // come and go between sub-tabs.
        checkShown = checkShown || HasCheckableUseKind(item);
        if (!slot.GetShopRow() || slot.GetShopRow()->subTabStringId != subTab) continue;
        if (m_usableOnly && (!item || !IsUsableByPlayer(*item))) continue;
        // The cast is needed because AddListRow is not const while the tab is read as const here.
        // Without an NPC row the credit key is 0.
        const_cast<VUserInterfaceShopSlot&>(slot).AddListRow(creditKey, m_specialMerchant, root);
    }
}

void ShopDialog_cl::OnClickShopListBuy(const VOnExternalInterfaceCall& call)
{
    int32_t index = 0;
    if (!IndexArg(call, index)) return;
    if (OnRepurchaseTab())
    {
        // On the buy-back tab the same index means an entry of m_repurchase, not a shop slot, so
        // the branch must come before the slot search.
        BuyRepurchaseRow(index);
        return;
    }
    const ShopTab* tab = GetTab(m_curTab);
    if (!tab) return;
    const auto slot = std::find_if(tab->slots.begin(), tab->slots.end(),
                                   [index](const VUserInterfaceShopSlot& s) { return s.GetSlotIndex() == index; });
    // A click on a locked slot is dropped without a message; an index that matches no slot goes on
    // to BuyRow, which ignores it.
    if (slot != tab->slots.end() && slot->IsLocked()) return;
    BuyRow(index);
}

void ShopDialog_cl::OnChangeShopTab(const VOnExternalInterfaceCall& call)
{
    int32_t index = 0;
    if (!IndexArg(call, index)) return;
    // The movie uses one fixed number for the buy-back tab, while here its index varies with the
    // number of goods tabs. With two goods tabs it becomes 2.
    if (index == kMovieRepurchaseTab && !m_specialMerchant) index = m_repurchaseTab;
    if (index < 0 || index >= GetTabCount())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ShopDialog_cl::OnChangeShopTab: no tab %d", index);
        return;
    }
    m_curTab = index;
    // The sub-tabs are sent before the list, as they belong to the new tab. m_curSubTab keeps its
    // value.
    InitSubTab();
    RefreshList();
}

void ShopDialog_cl::OnChangeShopSubTab(const VOnExternalInterfaceCall& call)
{
    int32_t index = 0;
    if (!IndexArg(call, index)) return;
    // Checked against the movie's maximum, not against the current tab, so ListGoods and
    // ShowGoodsTooltip check the index again before they use it.
    if (index < 0 || static_cast<size_t>(index) >= kMaxSubTabs)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ShopDialog_cl::OnChangeShopSubTab: no sub-tab %d", index);
        return;
    }
    m_curSubTab = index;
    RefreshList();
}

void ShopDialog_cl::OnClickShopPossible(const VOnExternalInterfaceCall& call)
{
    // A call without an argument switches the filter off.
    m_usableOnly = call.m_iArgCount > 0 && call.Arg(0).GetBool();
    RefreshList();
}

void ShopDialog_cl::OnOutShopList(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}

void ShopDialog_cl::OnOverShopList(const VOnExternalInterfaceCall& call)
{
    int32_t index = 0;
    if (!IndexArg(call, index)) return;
    // The pointer flag and the hovered slot are recorded before the tooltip is tested, so they are
    // right even when none can be shown. OnOutShopList clears the flag again.
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    SetLastHoveredSlot(index);
    if (!GetMovieValue(kRootClip).IsDisplayObject() || !GetToolTip()) return;
    if (OnRepurchaseTab())
        ShowRepurchaseTooltip(index);
    else
        ShowGoodsTooltip(index);
}

// The entry as the server sent it, with its own sockets and brooch, beside the worn item of its slot.
void ShopDialog_cl::ShowRepurchaseTooltip(int32_t index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_repurchase.size())
    {
        CDebugLog::GetInstance()->ShowLog(1, "ShopDialog_cl::ShowRepurchaseTooltip: no entry %d", index);
        return;
    }
    const RepurchaseEntry& entry = m_repurchase[static_cast<size_t>(index)];
    ItemSocketMap sockets;
    for (const STSocketInfo& socket : entry.sockets)
        sockets.Set(socket);
    const BroachRecord brooch = BroachRecord::Of(entry.brooch);
    ToolTip_cl* tooltip = GetToolTip();
    // An earlier tooltip is removed first, as the pointer can pass from row to row.
    tooltip->RemoveTooltip(false);
    tooltip->ShowItemIdTooltip(entry.item, &sockets, &brooch, WornItemLike(entry.item.itemId), nullptr, kCompareTooltipMode);
    // This tooltip is shown directly on the tooltip object, so its open flag is set here by hand.
    // The cast is needed because the method is const.
    const_cast<ShopDialog_cl*>(this)->SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

// The goods of the row as a new item of their id.
void ShopDialog_cl::ShowGoodsTooltip(int32_t index) const
{
    const ShopTab* tab = GetTab(m_curTab);
    // Unlike the list, which falls back to -1, the tooltip ends here if the sub-tab index does not
    // fit the tab.
    const ShopTab* shown = tab && m_curSubTab >= 0 && static_cast<size_t>(m_curSubTab) < tab->subTabTextIds.size() ? tab : nullptr;
    if (!shown) return;
    const int32_t subTab = shown->subTabTextIds[static_cast<size_t>(m_curSubTab)];
    // Slot numbers run across the whole tab, so the sub-tab is compared as well: a row that is not
    // on show gets no tooltip.
    const auto slot = std::find_if(shown->slots.begin(), shown->slots.end(),
                                   [index, subTab](const VUserInterfaceShopSlot& s)
                                   { return s.GetShopRow() && s.GetShopRow()->subTabStringId == subTab && s.GetSlotIndex() == index; });
    const tb_Item* item = slot != shown->slots.end() ? slot->GetItemRow() : nullptr;
    if (!item)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ShopDialog_cl::ShowGoodsTooltip: no goods %d", index);
        return;
    }
    const tb_Item_Classify* classify = GameTableManager::GetInstance()->FindItemClassify(item->Item_Classify);
    const int32_t mode = classify && classify->inventoryKind == kCostumeTabCode ? kCostumeTooltipMode : kGoodsTooltipMode;
    ShopDialog_cl* self = const_cast<ShopDialog_cl*>(this);
    GetToolTip()->RemoveTooltip(false);
    self->OpenToolTip(*item, nullptr, nullptr, WornItemLike(static_cast<int32_t>(item->id)), nullptr, mode);
}

void ShopDialog_cl::AddRepurchaseItems(const STRepurchaseListInfo& list)
{
    // New entries are added at the end, so the first is the oldest and is the one to give way when
    // the list is full.
    if (m_repurchase.size() >= kRepurchaseCapacity) m_repurchase.erase(m_repurchase.begin());
    for (const STItemInfo& item : list.items)
    {
        RepurchaseEntry entry{.item = item};
        // Sockets and brooches arrive in lists of their own and are matched to their item by its
        // server id; an item without any keeps an empty socket list and a default brooch.
        for (const STSocketInfo& socket : list.sockets)
            if (socket.itemServerId == item.serverId) entry.sockets.push_back(socket);
        // Of several brooch records of the item the last one holds.
        const auto brooch = std::find_if(list.brooches.rbegin(), list.brooches.rend(),
                                         [&item](const STBroochInfo& b) { return b.itemServerId == item.serverId; });
        if (brooch != list.brooches.rend()) entry.brooch = *brooch;
        m_repurchase.push_back(std::move(entry));
    }
    // On a goods tab the entries are only stored; they are drawn when the player turns to the
    // buy-back tab.
    if (OnRepurchaseTab()) RefreshList();
}

void ShopDialog_cl::ClearRepurchaseList()
{
    m_repurchase.clear();
    // Before the first opening there is no list to redraw, so only the entries are cleared.
    if (m_openedOnce) RefreshList();
}

bool ShopDialog_cl::RemoveRepurchaseItem(int64_t serverId)
{
    const auto entry = std::find_if(m_repurchase.begin(), m_repurchase.end(),
                                    [serverId](const RepurchaseEntry& e) { return e.item.serverId == serverId; });
    if (entry == m_repurchase.end()) return false;
    // Later entries move up by one, which is why the redraw follows: the rows on screen would
    // otherwise carry old indices.
    m_repurchase.erase(entry);
    RefreshList();
    return true;
}

// Kind 0 refreshes in any case, as InitTab asks; another kind is ignored unless this shop shows
// it. Both amounts are then read again, not just the one that changed.
void ShopDialog_cl::RefreshCurrency(int32_t kind)
{
    if (kind != 0 && std::find(m_currencyKinds.begin(), m_currencyKinds.end(), kind) == m_currencyKinds.end())
        return;
    // A kind of 0 marks an unused place and gets the amount 0 without asking the inventory.
    for (size_t i = 0; i < m_currencyKinds.size(); ++i)
        m_currencyAmounts[i] = m_currencyKinds[i] == 0 ? 0 : CurrencyAmount(m_currencyKinds[i]);
    CDebugLog::GetInstance()->ShowLog(2, "ShopDialog_cl::RefreshCurrency(%lld, %lld)",
                                      static_cast<long long>(m_currencyAmounts[0]),
                                      static_cast<long long>(m_currencyAmounts[1]));
    // The amounts are already stored at this point; only the drawing waits for a window that has
    // been opened and has its movie.
    if (!m_openedOnce || !GetMovieValue(kRootClip).IsDisplayObject()) return;
    // Passed as text, so that large 64-bit amounts reach the movie with every digit.
    InvokeRoot("SetMoney", VScaleformValueArg{VScaleformValue(OS::Format("%lld", static_cast<long long>(m_currencyAmounts[0]))),
                                              VScaleformValue(OS::Format("%lld", static_cast<long long>(m_currencyAmounts[1])))});
    InvokeRoot("SetMoneyIcon", VScaleformValueArg{VScaleformValue(m_currencyKinds[0]), VScaleformValue(m_currencyKinds[1])});
}

void ShopDialog_cl::RefreshOpenShopCurrency(int32_t kind)
{
    if (ShopDialog_cl* shop = FindDialog<ShopDialog_cl>(); IsOpenDialog(shop)) shop->RefreshCurrency(kind);
}

// Kind 5 and the kinds without a meaning read as 0.
int64_t ShopDialog_cl::CurrencyAmount(int32_t kind)
{
    // Finds the inventory itself instead of using m_inventory, so it needs no open shop. Without
    // an inventory each balance reads as 0.
    const InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return 0;
    switch (kind)
    {
    case kCurrencyMoney:
        return inventory->GetMoney();
    case kCurrencySoulPoint:
        return inventory->GetSoulPoint();
    case kCurrencyCashPoint:
        return inventory->GetCash();
    case kCurrencyShopPoint:
        return inventory->GetShopCurrency();
    case kCurrencyCoinItem:
        // The coin and token currencies are not balances but items: the amount is the number of
        // them the player carries.
        return inventory->GetItemCount(kCoinItemId);
    case kCurrencyTokenItem:
        return inventory->GetItemCount(kTokenItemId);
    default:
        return 0;
    }
}
