#pragma once
// Dialog type 67 of the in-game panel (movie "Fixing"): restores a destroyed item with one restore item. Opened
// with the restore item that was used as its material, it shows the material with the pieces carried; the player
// drops the item to restore on its one target slot, confirms in the message box, and the request names both
// places. The reply plays the restore effect under the item-process lock; at the effect's end the inventory's
// item is whole again with its new restore count, and the window shows the material left (or closes without).
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"
#include "GameClient/UI/ItemEnhance/MaterialTargetDialog_cl.h"

class ItemFixingDialog_cl : public UIObjectOf<ItemFixingDialog_cl, MaterialTargetDialog_cl>
{
public:
    // The window keeps the dialog base's class name: it is found by its panel index only.
    static constexpr const char* kClassName = "QuillmarshDialogBase_cl";
    static constexpr int32_t kDialogType = 67;
    static constexpr DialogSlot kSlot{{u"Fixing"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "ItemFixingDialog";
    static constexpr const char* kLoadCallback = "onLoadSFixing";
    static const MovieCallbackRows<ItemFixingDialog_cl> kCallbacks;
    static constexpr int32_t kSlotMode = 3;
    static constexpr uint32_t kRuntimeSetUp = 0x02;

    // The use of a restore item: the window opens with that item as its material (kept by its place and server
    // id until the window opens, also when its movie loads first).
    static bool OpenForMaterial(const VUserInterfaceItem& material);

    void Open(VTypedObject* arg) override;
    bool DropItem(VUserInterfaceItem* sourceSlot, int32_t targetIndex) override;
    VUserInterfaceItem* SearchItemFromScaleformIndex(int32_t) override
    {
        return m_target.IsEmpty() ? nullptr : &m_target.Slot();
    }

    // The restore reply: the effect starts; the item is written back when it ends.
    void ResultItemRestore(int64_t serverId, uint8_t restoreCount);
    // An error reply to the restore request: nothing is locked before the reply, so only a running effect ends.
    void OnRestoreRefused();

    int64_t GetPendingServerId() const { return m_restoredServerId; }
    uint8_t GetPendingRestoreCount() const { return m_restoreCount; }

private:
    void OnClickFixingEvent(const VOnExternalInterfaceCall& call);
    void OnOverFixingItemSlot(const VOnExternalInterfaceCall& call);
    void OnOutFixingItemSlot(const VOnExternalInterfaceCall& call);
    void OnFixingEffectEnd(const VOnExternalInterfaceCall& call);

    bool ShowFixingItem(const VUserInterfaceItem* material);
    // The inventory's item is whole again with its restore count.
    void WriteRestoredItem(int64_t serverId, uint8_t restoreCount) const;
    void ConfirmRestore(int32_t button);
    void ShowNoTarget() override;
    void SetConstText() const;
    void SetFixingStatus(const std::u16string& text, bool targetSet) const;
    void SetFixingItem(const std::u16string& icon, const std::u16string& mask, const std::u16string& name,
                       const std::u16string& count) const;
    void SetFixingTargetItemName(const std::u16string& name, const std::u16string& count) const;
    void SetResultItemInfo(const std::u16string& icon, int32_t grade, const std::u16string& name) const;

    int64_t m_restoredServerId = 0;
    uint8_t m_restoreCount = 0;
};
