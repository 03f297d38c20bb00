/*
 * Routes the movie's events to handler methods and keeps one current page, m_page, which decides
 * what is redrawn, what a dropped item becomes and what is cleared on leaving. A tab click clears
 * the old page's working state, stores the new page number and then redraws, and that order
 * matters because both helpers branch on the page. Opening and closing go through the same two
 * helpers. Hover handlers share the runtime flags for the pointer and the tooltip with the one
 * handler that ends a hover.
 */
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/IconDrag.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace
{
using CardRow = MovieCallback<AkashicRecordDialog_cl>;
// Serves both as the scale of the percentage and as its upper limit in ShowResult.
constexpr int32_t kFullFill = 100;
// Compared with the classification row's useKind; it is one of the conditions for showing the
// player's own card instead of the plain item.
constexpr uint8_t kTooltipCardUseKind = 5;

// Looks up the UI strings in the order of the ids and wraps them as one list argument. An id
// without a row yields an empty string instead of being skipped, so the texts after it keep their
// positions.
VScaleformValueArg CardTexts(std::initializer_list<uint16_t> ids)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : ids)
    {
        const tb_UI_String* text = tables->FindUIString(id);
        texts.emplace_back(text ? std::u16string(text->text) : std::u16string{});
    }
    return VScaleformValueArg(std::move(texts));
}

void PlayCardWindowSound(int32_t variant)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", variant);
}
} // namespace

// Each handler row gives the movie's event name, the argument count and the method. Handlers that
// read call.Arg(0) are listed with a fixed count, so a new handler that reads arguments needs its
// count here too. Several events share a handler: four "out" events end in OnOutToolTipCall and
// three delete or reset buttons in OnSynthesisResetCall.
const MovieCallbackRows<AkashicRecordDialog_cl> AkashicRecordDialog_cl::kCallbacks = {
    CardRow::Load("onLoadAkashicrecordMakeTradePage", AkashicRecordDialog_cl::kTradePageClip),
    CardRow::Ignored("AkashicrecordMakePadPosition"),
    {"onAkashicrecordMakeTabClick", 1, &AkashicRecordDialog_cl::OnAkashicrecordMakeTabClick},
    {"onOutLiberationMaterial", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnOutToolTipCall},
    {"onOutAkashicrecordMaterial", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnOutToolTipCall},
    {"onOutAkashicrecordSelectedMaterial", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnOutToolTipCall},
    {"onOutAkashicrecordTradeList", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnOutToolTipCall},
    {"onLiberationCheckToggle", 1, &AkashicRecordDialog_cl::OnLiberationCheckToggle},
    {"onLiberationListClick", 1, &AkashicRecordDialog_cl::OnLiberationListClick},
    {"onClickLiberationPopupConfirm", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnClickLiberationPopupConfirm},
    {"onClickLiberationPopupCancel", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnClickLiberationPopupCancel},
    {"onOverLiberationMaterial", 1, &AkashicRecordDialog_cl::OnOverLiberationMaterial},
    {"onClickAkashicrecordTradeList", 1, &AkashicRecordDialog_cl::OnClickAkashicrecordTradeList},
    {"onClickAkashicrecordTradeEvent", 2, &AkashicRecordDialog_cl::OnClickAkashicrecordTradeEvent},
    {"onOverAkashicrecordTradeList", 1, &AkashicRecordDialog_cl::OnOverAkashicrecordTradeList},
    {"onOverAkashicrecordMaterial", 1, &AkashicRecordDialog_cl::OnOverAkashicrecordMaterial},
    {"onOverAkashicrecordSelectedMaterial", 1, &AkashicRecordDialog_cl::OnOverAkashicrecordSelectedMaterial},
    {"onAkashicrecordMakeCheckToggle", 1, &AkashicRecordDialog_cl::OnAkashicrecordMakeCheckToggle},
    {"onClickAkashicrecordMakeContents", 1, &AkashicRecordDialog_cl::OnClickAkashicrecordMakeContents},
    {"onClickAkashicrecordMake", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnClickAkashicrecordMake},
    {"onAkashicrecordMakeMotionEnd", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnAkashicrecordMakeMotionEnd},
    {"onClickAkashicrecordSynthesisBtn", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnClickAkashicrecordSynthesisBtn},
    {"onSynthesisEffectAniEnd", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnSynthesisEffectAniEnd},
    {"onClickAkashicrecordSynthesisResetBtn", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnSynthesisResetCall},
    {"onClickAkashicrecordSynthesisSlotDeleteBtn", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnSynthesisResetCall},
    {"onClickAkashicrecordSynthesisMaterialDeleteBtn", CardRow::kAnyArgs, &AkashicRecordDialog_cl::OnSynthesisResetCall},
};

void AkashicRecordDialog_cl::UnregisterCallbacks()
{
    UIObjectOf::UnregisterCallbacks();
    // The next movie is a new one: it gets the texts again.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTextsSent);
}

// The lists are positional: the place of an id matters as well as its value, which is why 6037
// stands twice in the first one. Removing an apparent duplicate would shift the texts behind it.
void AkashicRecordDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetText", CardTexts({6036, 6037, 6038, 6039, 447, 444, 6037, 6040, 6041, 7012, 6042, 814, 1, 2, 6045,
                                     952, 6055, 113, 6057}));
    InvokeRoot("SetSynthesisText", CardTexts({953, 6046, 20, 6045, 806, 378}));
    InvokeMovie(kTradePageClip, "SetAkashicrecordTradeText", CardTexts({984, 378, 973, 985, 986, 975, 987, 988, 968, 983}));
}

void AkashicRecordDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    InGamePanel_cl* panel = GetInGamePanel();
    // The tooltip widget is looked up under the same flag as the texts, so both happen again only
    // after UnregisterCallbacks has cleared the bit.
    if (!(GetRuntimeFlags() & kRuntimeTextsSent))
    {
        if (panel) SetToolTip(panel->Find<ToolTip_cl>());
        SetStaticTexts();
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTextsSent);
    }
    // The cast gives null for a null argument as well as for an object of another type, and both
    // skip the block.
    if (CNpc* npc = dynamic_cast<CNpc*>(arg))
    {
        npc->SetServiceType(kDialogType);
        // The table id is read again only when the object id changes; an NPC without a row gets
        // table id 0.
        if (npc->GetID() != m_npcObjectId)
        {
            m_npcObjectId = npc->GetID();
            m_npcTableId = npc->GetNpcRow() ? npc->GetNpcRow()->id : 0;
        }
    }
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // Toggle is called only while the inventory is closed, so one that is already open is left
    // alone.
    if (panel && inventory && !inventory->IsOpen()) panel->Toggle(InventoryDialog_cl::kDialogType, nullptr);
    // Must be set before RefreshPage, which would otherwise redraw the page left over from the
    // previous opening.
    m_page = kSynthesisPage;
    InvokeRoot("SetAkashicrecordMakeTabSelected", VScaleformValueArg{VScaleformValue(m_page)});
    RefreshPage();
    PlayCardWindowSound(IUISoundPlayer::kWindowOpenVariant);
}

void AkashicRecordDialog_cl::Close()
{
    UIObjectOf::Close();
    // Both pages are cleared whatever m_page holds, so no base or material card outlasts the
    // window.
    LeavePage(kSynthesisPage);
    LeavePage(kMakingPage);
    InvokeRoot("SetCardPopupVisible", VScaleformValueArg{VScaleformValue(false)});
    PlayCardWindowSound(IUISoundPlayer::kWindowCloseVariant);
    // The NPC is looked up afresh and may be gone by now; the mark is cleared only if the flag is
    // set.
    if (CNpc* npc = FindNpc(); npc && npc->HasServiceFlag(CNpc::kServiceDialogOpened)) npc->ClearServiceMark();
}

// The synthesis keeps its base and materials, and the making its material cards and base, only while their page
// is shown.
void AkashicRecordDialog_cl::LeavePage(int32_t page)
{
    if (page == kSynthesisPage) ResetSynthesis();
    if (page == kMakingPage) ClearMakeMaterials(-1);
}

// Reports true even when the slot is null or the page takes no items. The target index matters
// only to the making page.
bool AkashicRecordDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex)
{
    if (sourceSlot && m_page == kSynthesisPage) SetSynthesisBase(*sourceSlot);
    if (sourceSlot && m_page == kMakingPage) SetMakeMaterial(*sourceSlot, targetIndex);
    return true;
}

// Index 0 is the required item, 1 the base item; a base card shows the player's own card.
void AkashicRecordDialog_cl::OnOverAkashicrecordMaterial(const VOnExternalInterfaceCall& call)
{
    const int32_t index = call.Arg(0).GetInt();
    // The index comes from the movie and is checked at both ends before it is used on the
    // two-element array.
    if (index < 0 || index >= static_cast<int32_t>(m_makeItemIds.size())) return;
    const uint32_t itemId = m_makeItemIds[index];
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = itemId ? tables.GetItem(itemId) : nullptr;
    const tb_Item_Classify* classify = row ? tables.FindItemClassify(row->Item_Classify) : nullptr;
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // The inventory is searched only for index 1, a classified item of the card kind and an
    // existing inventory dialog. Otherwise the result is null and the tooltip is built from the
    // item id alone.
    const VUserInterfaceItem* owned = index == 1 && classify && classify->useKind == kTooltipCardUseKind && inventory
                                          ? inventory->FindBestSlotByItemId(static_cast<int32_t>(itemId))
                                          : nullptr;
    if (!owned)
    {
        ShowItemTooltip(itemId);
        return;
    }
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    if (ToolTip_cl* tooltip = GetToolTip())
    {
        const VUserInterfaceItem copy = *owned;
        tooltip->ShowItemTooltip(copy, nullptr, nullptr, nullptr, nullptr, 0, false);
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
    }
}

void AkashicRecordDialog_cl::OnOverAkashicrecordSelectedMaterial(const VOnExternalInterfaceCall& call)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // No tooltip appears while an icon is being dragged.
    if (!panel || panel->Icons().IsDraggingIcon(false)) return;
    CloseToolTip();
    // Here the argument is the item id itself, not an index as in OnOverAkashicrecordMaterial.
    ShowItemTooltip(call.Arg(0).GetUInt());
}

// A tab outside the four is kept: the page then shows nothing and leaving it clears nothing.
void AkashicRecordDialog_cl::OnAkashicrecordMakeTabClick(const VOnExternalInterfaceCall& call)
{
    // Has to run before m_page is overwritten, since it clears by the old page. Going from 0 to 1
    // resets the synthesis; going from 2 to 1 clears nothing.
    LeavePage(m_page);
    m_page = call.Arg(0).GetInt();
    RefreshPage();
}

void AkashicRecordDialog_cl::OnOutToolTipCall(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}

CNpc* AkashicRecordDialog_cl::FindNpc() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // Id 0 means no NPC has been stored yet.
    return objects && m_npcObjectId ? objects->GetNpc(m_npcObjectId) : nullptr;
}

// The widget names the card of the kind: the chosen recipe, the released card, or the fed card with its EXP as a
// percentage of its maximum (full at or above it, and when the card has no maximum).
void AkashicRecordDialog_cl::ShowResult(int32_t kind)
{
    // Stored before the composed branch can return early, so GetShownResult names the latest kind
    // even when no card row was found and no widget opened; m_shownFill then keeps its earlier
    // value.
    m_shownResult = kind;
    int32_t recordId = 0;
    float percent = 0.0f;
    float gain = 0.0f;
    if (kind == kResultMade || kind == kResultMade + 1) recordId = static_cast<int32_t>(m_selectedRecipe);
    if (kind == kResultDismantled) recordId = static_cast<int32_t>(m_selectedReleaseCard);
    if (kind == kResultComposed)
    {
        recordId = m_synthesisBase.IsEmpty() ? 0 : m_synthesisBase.GetItem().itemId;
        const tb_Akashic_Records* card =
            recordId > 0 ? GameTableManager::GetInstance()->FindAkashicRecords(static_cast<uint32_t>(recordId)) : nullptr;
        if (!card) return;
        const uint32_t maxExp = card->MaxExp();
        // A negative EXP is raised to 0 before the cast; -1 would otherwise become a huge unsigned
        // number and count as full.
        const uint32_t exp = static_cast<uint32_t>(std::max(m_synthesisBase.GetItem().exp, 0));
        // The zero test comes first and prevents a division by zero. With 250 of 1000 EXP the
        // result is 0.25 x 100 = 25; with 1200 of 1000 it is 100.
        percent = maxExp == 0 || exp >= maxExp ? static_cast<float>(kFullFill)
                                               : static_cast<float>(exp) / maxExp * static_cast<float>(kFullFill);
        gain = m_requestedGainPercent;
    }
    // The stored fill drops the fraction while the widget gets the exact value: 999 of 1000 EXP
    // stores 99 and shows 99.9.
    m_shownFill = static_cast<int32_t>(percent);
    CDebugLog::GetInstance()->ShowLog(2, "AkashicRecordDialog_cl::ShowResult(%d, %d)", kind, m_shownFill);
    InGamePanel_cl* panel = GetInGamePanel();
    if (UpgradeResultUI_cl* widget = panel ? panel->Find<UpgradeResultUI_cl>() : nullptr)
        widget->ShowAkashicResult(kind, recordId, percent, gain);
}

// The list is rebuilt with the new held numbers and the same exchange chosen again.
void AkashicRecordDialog_cl::RefreshAfterExchange()
{
    ++m_exchangeRefreshes;
    // Copied before the refresh, so the last call selects the entry chosen earlier whatever the
    // redraw does to the member.
    const uint32_t selected = m_selectedTradeEntry;
    RefreshPage();
    ShowTradeSelection();
    SelectTradeListEntry(selected);
}

void AkashicRecordDialog_cl::RefreshPage()
{
    ++m_pageRefreshes;
    if (m_page == kMakingPage)
    {
        FillMakeList();
        // Follows the refill so that the remembered recipe is selected in the new list.
        SelectRecipe(m_selectedRecipe);
    }
    if (m_page == kReleasePage) FillReleaseList();
    if (m_page == kSynthesisPage) ResetSynthesis();
    if (m_page == kTradePage) FillTradeList();
}

void AkashicRecordDialog_cl::RefreshReleaseList()
{
    // Counts every request, even when another page is shown and nothing is redrawn; the release
    // page fills its list anyway when RefreshPage enters it.
    ++m_releaseListRefreshes;
    if (m_page == kReleasePage) FillReleaseList();
}
