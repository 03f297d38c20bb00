#pragma once
// Dialog type 65 of the in-game panel (movie "sealing"): unseals a sealed item with one unsealing item. Opened
// with the unsealing item that was used as its material, it takes the sealed item on its one target slot, asks
// for confirmation and sends both places. The reply unseals the inventory's item at once and plays the sealing
// effect under the item-process lock; the effect's end empties the target and shows the material left (or
// closes the window without).
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/ItemEnhance/MaterialTargetDialog_cl.h"

class ItemSealingDialog_cl : public UIObjectOf<ItemSealingDialog_cl, MaterialTargetDialog_cl>
{
public:
    static constexpr const char* kClassName = "ItemSealingDialog_cl";
    static constexpr int32_t kDialogType = 65;
    static constexpr DialogSlot kSlot{{u"sealing"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "ItemSealingDialog";
    static constexpr const char* kLoadCallback = "onLoadItemSceling";
    static const MovieCallbackRows<ItemSealingDialog_cl> kCallbacks;
    static constexpr int32_t kSlotMode = 6;
    static constexpr uint32_t kRuntimeSetUp = 0x02;

    // The use of an unsealing item: the window opens with that item as its material.
    static bool OpenForMaterial(const VUserInterfaceItem& material);

    void Open(VTypedObject* arg) override;
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t) override { return &m_target.Slot(); }

    // The unseal reply: the inventory's item is unsealed, the effect starts.
    void ResultItemUnseal(int64_t serverId, uint8_t unsealCount);
    // An error reply to the unseal request: only a running effect ends.
    void OnUnsealRefused();


private:
    void OnShowSealingEffectEnd(const VOnExternalInterfaceCall& call);
    void OnClickSealingPopupItemSealingBtn(const VOnExternalInterfaceCall& call);
    void OnOverSealingItemSlot(const VOnExternalInterfaceCall& call);
    void OnOutSealingItemSlot(const VOnExternalInterfaceCall& call);

    bool ShowSealingItem(const VUserInterfaceItem* material);
    void ConfirmUnseal(int32_t button);
    void ShowSealingEffect();
    void ShowNoTarget() override;
    void SetTargetItemInfo(const std::u16string& icon, int32_t grade, const std::u16string& name,
                           const std::u16string& count) const;

};
