#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
using SealingRow = MovieCallback<ItemSealingDialog_cl>;
constexpr uint8_t kSealingDestroyedItem = 2;
constexpr uint8_t kUnsealRefusedKind = 2;
constexpr uint16_t kConfirmUnsealPopup = 18030;
constexpr uint16_t kOutsideInventoryPopup = 18074;
constexpr uint16_t kDamagedPopup = 18075;
constexpr uint16_t kNoUnsealTargetText = 953;
constexpr uint16_t kUnsealReadyText = 18027;

void OpenUnsealRefusal(uint16_t popup)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popup, popup, nullptr);
}
} // namespace

const MovieCallbackRows<ItemSealingDialog_cl> ItemSealingDialog_cl::kCallbacks = {
    {"onShowSealingEffectEnd", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnShowSealingEffectEnd},
    {"onClickSealingPopupItemSealingBtn", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnClickSealingPopupItemSealingBtn},
    {"onOverSealingItemSlot", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnOverSealingItemSlot},
    {"onOutSealingItemSlot", SealingRow::kAnyArgs, &ItemSealingDialog_cl::OnOutSealingItemSlot},
};

bool ItemSealingDialog_cl::OpenForMaterial(const VUserInterfaceItem& material)
{
    InGamePanel_cl* panel = GetInGamePanel();
    return MaterialTargetDialog_cl::OpenForMaterial(panel ? panel->Find<ItemSealingDialog_cl>() : nullptr, kDialogType, material);
}

void ItemSealingDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        InvokeRoot("SetText", VScaleformValueArg{VScaleformValue(GetUIString(18026)), VScaleformValue(GetUIString(18028)),
                                                 VScaleformValue(GetUIString(18033)), VScaleformValue(GetUIString(18034))});
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
    }
    if (!ShowSealingItem(FindOpeningMaterial())) return;
    ShowNoTarget();
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetSlotMode(kSlotMode);
    RefreshItemWindows();
}

bool ItemSealingDialog_cl::ShowSealingItem(const VUserInterfaceItem* material)
{
    if (!TakeMaterial(material, kDialogType)) return false;
    const int32_t count = MaterialCount();
    InvokeRoot("SetSealingItemInfo",
               VScaleformValueArg{VScaleformValue(EnhanceTexts::IconPath(material->GetScriptRow())),
                                  VScaleformValue(GetSlotMaskIconPath(material->GetItemRow()->grade)),
                                  VScaleformValue(std::u16string(material->GetScriptRow()->itemName)),
                                  VScaleformValue(EnhanceTexts::CountText(count, 1))});
    return true;
}

bool ItemSealingDialog_cl::DropItem(VUserInterfaceItem* sourceSlot, int32_t)
{
    const tb_Item* row = sourceSlot ? sourceSlot->GetItemRow() : nullptr;
    if (!row) return false;
    const STItemInfo& item = sourceSlot->GetItem();
    if (item.condition == kSealingDestroyedItem || item.sealed == 0 || item.unsealCount >= row->UnsealMax() ||
        row->SealKind() == kUnsealRefusedKind)
        return false;
    if (!IsInventoryTabKind(sourceSlot->GetContainerKind()))
    {
        OpenUnsealRefusal(kOutsideInventoryPopup);
        return false;
    }
    if (item.durability < row->maxDurability)
    {
        OpenUnsealRefusal(kDamagedPopup);
        return false;
    }
    if (!FindDialog<InventoryDialog_cl>()) return false;
    m_target.Place(*sourceSlot, kDialogType, 0);
    SetTargetItemInfo(EnhanceTexts::IconPath(sourceSlot->GetScriptRow()), row->grade + 1,
                      EnhanceTexts::LevelledName(m_target.Slot()), EnhanceTexts::CountText(item.unsealCount, row->UnsealMax()));
    InvokeRoot("SetInfoText", VScaleformValueArg{VScaleformValue(GetUIString(kUnsealReadyText))});
    InvokeRoot("SetSealButtonEnable", VScaleformValueArg{VScaleformValue(true)});
    return true;
}

void ItemSealingDialog_cl::OnClickSealingPopupItemSealingBtn(const VOnExternalInterfaceCall&)
{
    const tb_Item* row = m_target.Slot().GetItemRow();
    if (!row) return;
    OpenConfirmPopup(kConfirmUnsealPopup, row->UnsealMax() - m_target.Slot().GetItem().unsealCount,
                   [](int32_t button)
                   {
                       if (ItemSealingDialog_cl* dialog = FindDialog<ItemSealingDialog_cl>())
                           dialog->ConfirmUnseal(button);
                       return true;
                   });
}

void ItemSealingDialog_cl::ConfirmUnseal(int32_t button)
{
    const VUserInterfaceItem* target = nullptr;
    const VUserInterfaceItem* material = nullptr;
    if (!FindConfirmedSlots(button, kDialogType, "ItemSealingDialog_cl::ConfirmUnseal", target, material)) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_ITEM_UNSEAL(
        target->GetSlotRef(), material->GetSlotRef());
}

void ItemSealingDialog_cl::ResultItemUnseal(int64_t serverId, uint8_t unsealCount)
{
    ShowSealingEffect();
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    VUserInterfaceItem* unsealed = inventory ? inventory->FindByServerId(serverId) : nullptr;
    if (!unsealed)
    {
        CDebugLog::GetInstance()->ShowLog(2, "ItemSealingDialog_cl::ResultItemUnseal: no item %lld",
                                          static_cast<long long>(serverId));
        return;
    }
    unsealed->Unseal(unsealCount);
}

void ItemSealingDialog_cl::ShowSealingEffect()
{
    // Only an open window plays the effect whose end gives the lock back.
    if (!IsOpen()) return;
    InvokeRoot("ShowSealingEffect");
    if (!GetMovieValue(kRootClip).IsUndefined()) SetEffectRunning(true);
}

void ItemSealingDialog_cl::OnUnsealRefused()
{
    SetEffectRunning(false);
}

void ItemSealingDialog_cl::OnShowSealingEffectEnd(const VOnExternalInterfaceCall&)
{
    if (InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>())
    {
        ClearTargetItem();
        ShowSealingItem(inventory->FindSlotByItemId(m_materialItemId));
    }
    SetEffectRunning(false);
}

void ItemSealingDialog_cl::ShowNoTarget()
{
    SetTargetItemInfo(u"", 0, GetUIString(kNoUnsealTargetText), u"");
    InvokeRoot("SetInfoText", VScaleformValueArg{VScaleformValue(std::u16string())});
    InvokeRoot("SetSealButtonEnable", VScaleformValueArg{VScaleformValue(false)});
}

void ItemSealingDialog_cl::SetTargetItemInfo(const std::u16string& icon, int32_t grade, const std::u16string& name,
                                             const std::u16string& count) const
{
    InvokeRoot("SetTargetItemInfo", VScaleformValueArg{VScaleformValue(icon), VScaleformValue(grade),
                                                       VScaleformValue(name), VScaleformValue(count)});
}

void ItemSealingDialog_cl::OnOverSealingItemSlot(const VOnExternalInterfaceCall&)
{
    ShowMaterialTooltip(m_materialItemId);
}

void ItemSealingDialog_cl::OnOutSealingItemSlot(const VOnExternalInterfaceCall&)
{
    HideSlotToolTip(-1);
}

