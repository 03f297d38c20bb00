/*
 * Runs crafting at an NPC from opening the dialog to the reply. Open remembers the NPC and builds
 * the lists, then the movie's calls arrive through kCallbacks: tab, menu and check box handlers
 * store a choice and rebuild the shown list, and a row click fills the material panel. The
 * production button only starts an animation; its end checks everything again and sends the
 * request. m_producing covers the time from that click to EndProduction, and m_selectedRow, an
 * index into the shown list, tells both the request and the result which recipe is meant.
 */
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <vector>

namespace
{
using ProductionRow = MovieCallback<ProductionDialog_cl>;
// The order is the order of the arguments the movie receives, so an id can be replaced in place
// but not moved.
constexpr uint16_t kProductionTexts[] = {57, 434, 435, 450, 440, 436, 437, 431, 432, 433, 446, 447};
constexpr size_t kProductionTextLength = 79;
constexpr uint16_t kShortfallText = 52254;
constexpr uint16_t kProductMadeText = 445;
constexpr uint16_t kMadeCardText = 29062;
// A product whose classify row has this inventory kind gets a second chat line, kMadeCardText,
// after the usual one.
constexpr uint8_t kCardInventoryKind = 9;
constexpr int32_t kProducingSoundKind = 4;
} // namespace

// The number is the argument count a call must have before its handler runs, so handlers listed
// with 1 read Arg(0) without a check of their own. Handlers listed with kAnyArgs either ignore the
// arguments or count them themselves.
const MovieCallbackRows<ProductionDialog_cl> ProductionDialog_cl::kCallbacks = {
    {"onClickProductionPossible1", 1, &ProductionDialog_cl::OnClickPossible1},
    {"onClickProductionPossible2", 1, &ProductionDialog_cl::OnClickPossible2},
    {"onClickProductionPossible3", 1, &ProductionDialog_cl::OnClickPossible3},
    {"onChangeProductionTab", 1, &ProductionDialog_cl::OnChangeProductionTab},
    {"onDropdownMenuItemChange", 1, &ProductionDialog_cl::OnItemMenuChange},
    {"onDropdownMenuClassChange", 1, &ProductionDialog_cl::OnClassMenuChange},
    {"onDropdownMenuGradeChange", 1, &ProductionDialog_cl::OnGradeMenuChange},
    {"onOverProductionList", 1, &ProductionDialog_cl::OnOverProductionList},
    {"onOutProductionList", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnOutToolTipCall},
    {"onClickProductionList", 1, &ProductionDialog_cl::OnClickProductionList},
    // Any number of arguments reaches the handler, which acts on exactly one.
    {"ProductionmotionEnd", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnProductionMotionEnd},
    {"onOverMaterialList", 1, &ProductionDialog_cl::OnOverMaterialList},
    {"onOutMaterialList", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnOutToolTipCall},
    {"onClickProductionEvent", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnClickProductionEvent},
    {"onOverDefaultMaterialSlot", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnOverDefaultMaterialSlot},
    {"onOutDefaultMaterialSlot", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnOutToolTipCall},
    {"onOverMaterialOutputSlot", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnOverMaterialOutputSlot},
    {"onOutMaterialOutputSlot", ProductionRow::kAnyArgs, &ProductionDialog_cl::OnOutToolTipCall},
};

// For the default material, -1 means nothing has been placed. It differs from 0, which
// PlaceDefaultMaterial stores when the recipe needs no default material, and OnProductionMotionEnd
// refuses only the -1.
void ProductionDialog_cl::Initialize()
{
    UIObjectOf::Initialize();
    m_playerClass = 0;
    m_playerLevel = 0;
    m_defaultSlotNumber = -1;
    m_defaultKind = -1;
    m_defaultServerId = -1;
    m_npcObjectId = 0;
    m_npcTableId = 0;
    m_goldSufficient = false;
    m_fateSufficient = false;
    m_producing = false;
    m_currentTab = 0;
    m_itemFilter = 0;
    m_classFilter = 0;
    m_gradeFilter = 0;
    m_levelFilter = false;
    m_usableFilter = false;
    m_makeableFilter = false;
}

// Values other than the root clip also register here, so the labels wait for the root clip's own
// name; before that there is no clip to send them to.
void ProductionDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (!name || GetRootClipName() != name) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetProductionText();
}

// All twelve texts or none: the movie lays its labels out together.
void ProductionDialog_cl::SetProductionText() const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kProductionTexts)
    {
        const tb_UI_String* text = tables->FindUIString(id);
        if (!text)
        {
            CDebugLog::GetInstance()->ShowLog(1, "ProductionDialog_cl::SetProductionText: no text %d", id);
            return;
        }
        texts.emplace_back(BoundedText(std::u16string(text->text), kProductionTextLength));
    }
    InvokeRoot("SetProductionText", VScaleformValueArg(std::move(texts)));
}

// The argument may be null or something other than an NPC: the cast then gives null, and the NPC
// kept from an earlier opening stays in use.
void ProductionDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (const CMyPlayer* me = CObjectMng::FindMyPlayer())
    {
        m_playerClass = me->GetClassId();
        m_playerLevel = me->GetLevel();
    }
    if (CNpc* npc = dynamic_cast<CNpc*>(arg))
    {
        npc->SetServiceType(kDialogType);
        // The tabs depend on the NPC, so they are built again only when another one is opened. The
        // ids must be stored before InitTab runs.
        if (npc->GetID() != m_npcObjectId)
        {
            m_npcObjectId = npc->GetID();
            // An NPC without a table row leaves 0 here, for which NpcRow returns null and
            // HasCreditDiscount says no.
            m_npcTableId = npc->GetNpcRow() ? npc->GetNpcRow()->id : 0;
            InitTab();
        }
    }
    ResetDropdownMenus();
    _RefreshProductionList();
    InGamePanel_cl* panel = GetInGamePanel();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Toggle would shut an inventory that is already open, so it is called only for a closed one.
    if (panel && inventory && !inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    m_producing = false;
}

// Closing in the middle of a production also ends it, so the flag does not stay set. The NPC is
// looked up again by id, since it may be gone by now.
void ProductionDialog_cl::Close()
{
    UIObjectOf::Close();
    if (m_producing) EndProduction();
    ReleaseDefaultMaterialMark();
    if (CNpc* npc = FindNpc(); npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened)) npc->ClearServiceMark();
}

// Only a server id above 0 names a real item: -1 is nothing placed and 0 is a recipe without
// default material. The inventory's refresh flag is set even when no slot was found.
void ProductionDialog_cl::ReleaseDefaultMaterialMark() const
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    if (!inventory) return;
    if (VUserInterfaceItem* slot = m_defaultServerId > 0 ? inventory->FindByServerId(m_defaultServerId) : nullptr)
        slot->SetInUseMark(0);
    inventory->SetRefreshFlag(false);
}

// The dialog takes one kind of drop, the default material, so the target index does not matter.
// False means the item was not accepted.
bool ProductionDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t)
{
    return PlaceDefaultMaterial(sourceSlot);
}

// Nothing is sent yet. The button is disabled for the length of the animation, and the raised flag
// makes OnEscapeEvent return true until EndProduction.
void ProductionDialog_cl::StartProduction()
{
    InvokeRoot("StartProductionMotion");
    SetMaterialEnabled(false);
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound("Create_Doing", kProducingSoundKind);
    m_producing = true;
}

// The animation's end sends the request for the count the movie names. Every way out that sends nothing ends
// the production, so the dialog never stays waiting for a reply that will not come.
void ProductionDialog_cl::OnProductionMotionEnd(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount != 1)
    {
        CDebugLog::GetInstance()->ShowLog(1, "ProductionDialog_cl::OnProductionMotionEnd: %d arguments", call.m_iArgCount);
        return;
    }
    const int32_t count = call.Arg(0).GetInt();
    const tb_Make* recipe = GetSelectedProduction();
    // The count must fit the request's single byte: 255 passes, while 256 would be cut to 0 by the
    // cast below. The dialog may also have been closed while the animation was still playing.
    if (count <= 0 || count > kMaxMakeCount || m_defaultSlotNumber == -1 || m_defaultKind == -1 || !recipe ||
        !IsOpen())
    {
        if (count > kMaxMakeCount)
            CDebugLog::GetInstance()->ShowLog(1, "ProductionDialog_cl::OnProductionMotionEnd: count %d", count);
        EndProduction();
        return;
    }
    // The bag can change during the animation, so the state the button was enabled with is not
    // relied on. The first material that falls short stops the loop with one chat line.
    for (size_t material = 0; material < kMaterialCount; ++material)
    {
        if (HasMaterial(*recipe, material)) continue;
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessage(kShortfallText);
        EndProduction();
        return;
    }
    // The producing flag stays up after sending; EndProduction lowers it when the result is
    // handled.
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_MAKE(static_cast<int32_t>(m_npcObjectId),
                                                          static_cast<int32_t>(recipe->id), static_cast<uint8_t>(count));
}

void ProductionDialog_cl::EndProduction()
{
    m_producing = false;
    InvokeRoot("EndProduction");
}

// The product's name comes from the recipe selected now, not from an argument, so the selection
// has to stay on the made recipe until this has run. Without a recipe or product the chat stays
// silent, but the production still ends.
void ProductionDialog_cl::OnProductionResult()
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Make* recipe = GetSelectedProduction();
    const tb_Item* product = recipe ? tables->GetItem(recipe->productItemId) : nullptr;
    if (product)
    {
        const tb_item_script* script = tables->FindItemScript(product->Item_Script_ID);
        ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        if (chat && script)
        {
            const std::u16string name(script->itemName);
            chat->AddSystemMessageFormat(kProductMadeText, &name);
            const tb_Item_Classify* classify = tables->FindItemClassify(product->Item_Classify);
            if (classify && classify->inventoryKind == kCardInventoryKind) chat->AddSystemMessageFormat(kMadeCardText, &name);
        }
        // The bag is smaller now. If it no longer covers another item, this call hides the costs
        // and clears both cost flags.
        UpdateProductionState(true);
    }
    EndProduction();
}

// The result goes first because it may clear the gold and fate flags; SelectProduction then works
// them out again from what the player has left. With no row selected it only clears the material
// list.
void ProductionDialog_cl::RefreshAfterProduction()
{
    ++m_refreshCount;
    OnProductionResult();
    SelectProduction(m_selectedRow);
}

const tb_NPC* ProductionDialog_cl::NpcRow() const
{
    return m_npcTableId ? GameTableManager::GetInstance()->FindNpc(m_npcTableId) : nullptr;
}

// The object is looked up on each use instead of keeping a pointer, which could outlive the NPC.
// Callers must expect null.
CNpc* ProductionDialog_cl::FindNpc() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && m_npcObjectId ? objects->GetNpc(m_npcObjectId) : nullptr;
}

// The reference is to one of the dialog's own filter members, so the new value is in place before
// the list is rebuilt from it.
void ProductionDialog_cl::SetFilter(bool& filter, const VOnExternalInterfaceCall& call)
{
    filter = call.Arg(0).GetBool();
    _RefreshProductionList();
}

void ProductionDialog_cl::SetMenuFilter(int32_t& filter, const VOnExternalInterfaceCall& call)
{
    filter = call.Arg(0).GetInt();
    _RefreshProductionList();
}

void ProductionDialog_cl::OnClickPossible1(const VOnExternalInterfaceCall& call)
{
    SetFilter(m_levelFilter, call);
}

void ProductionDialog_cl::OnClickPossible2(const VOnExternalInterfaceCall& call)
{
    SetFilter(m_usableFilter, call);
}

void ProductionDialog_cl::OnClickPossible3(const VOnExternalInterfaceCall& call)
{
    SetFilter(m_makeableFilter, call);
}

void ProductionDialog_cl::OnChangeProductionTab(const VOnExternalInterfaceCall& call)
{
    const int32_t tab = call.Arg(0).GetInt();
    // With eight tabs, 0 to 7 are accepted; 8 is logged and the current tab stays.
    if (tab < 0 || tab >= static_cast<int32_t>(kTabCount))
    {
        CDebugLog::GetInstance()->ShowLog(1, "ProductionDialog_cl::OnChangeProductionTab: no tab %d", tab);
        return;
    }
    m_currentTab = tab;
    // The menus are reset before the list is rebuilt, so the choices made for the previous tab do
    // not carry over.
    ResetDropdownMenus();
    _RefreshProductionList();
}

void ProductionDialog_cl::OnItemMenuChange(const VOnExternalInterfaceCall& call)
{
    SetMenuFilter(m_itemFilter, call);
}

void ProductionDialog_cl::OnClassMenuChange(const VOnExternalInterfaceCall& call)
{
    SetMenuFilter(m_classFilter, call);
}

void ProductionDialog_cl::OnGradeMenuChange(const VOnExternalInterfaceCall& call)
{
    SetMenuFilter(m_gradeFilter, call);
}

void ProductionDialog_cl::OnOutToolTipCall(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}

void ProductionDialog_cl::OnClickProductionList(const VOnExternalInterfaceCall& call)
{
    // Clearing comes first because it also sets m_selectedRow to -1: done after the assignment
    // below, it would drop the new choice. A row outside the list therefore leaves no recipe
    // selected.
    ClearDefaultMaterial();
    const int32_t row = call.Arg(0).GetInt();
    if (row < 0 || row >= static_cast<int32_t>(m_shownList.size()))
    {
        CDebugLog::GetInstance()->ShowLog(1, "ProductionDialog_cl::OnClickProductionList: no row %d", row);
        return;
    }
    m_selectedRow = row;
    SelectProduction(m_selectedRow);
}

void ProductionDialog_cl::OnClickProductionEvent(const VOnExternalInterfaceCall&)
{
    StartProduction();
}
