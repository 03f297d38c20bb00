#pragma once
// What the restore and unseal windows share: one target item taken from the inventory, the material item the window
// was opened with, the item-process lock held while the effect runs, and the tooltips of the target and the
// material. Closing gives the lock back, forgets the target and the material and redraws the item windows.
#include <cstdint>

#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"

class MaterialTargetDialog_cl : public QuillmarshDialogBase_cl
{
public:
    void Deinitialize() override;
    void Close() override;
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;
    void OnRightClickSlot(int32_t) override { ClearTargetItem(); }
    void OnDoubleClickSlot(int32_t) override { ClearTargetItem(); }

    const EnhanceTarget& GetTarget() const { return m_target; }
    int32_t GetMaterialItemId() const { return m_materialItemId; }
    bool IsEffectRunning() const { return m_effectRunning; }

protected:
    // The use of the window's material item: the window is asked open with it, kept by its place and server id
    // until the window opens (a first opening only reserves the toggle until the movie is there).
    static bool OpenForMaterial(MaterialTargetDialog_cl* dialog, int32_t dialogType,
                                const VUserInterfaceItem& material);
    // The material the window was asked open with, while that place still holds that item.
    VUserInterfaceItem* FindOpeningMaterial() const;
    // Takes the material the window shows; without one it can show, the window closes.
    bool TakeMaterial(const VUserInterfaceItem* material, int32_t dialogType);
    // How many of the material the bag holds.
    int32_t MaterialCount() const;
    // Forgets the target and shows the window without one.
    void ClearTargetItem();
    virtual void ShowNoTarget() = 0;

    // The lock is the panel's: a window that took it gives it back on every path, also when it closes mid-effect.
    void SetEffectRunning(bool running);
    // The material's tooltip, over the material's place of the movie.
    void ShowMaterialTooltip(int32_t itemId);
    // Asks the player to confirm the process on the target, naming it and the uses it has left; the answer goes to
    // `onAnswer`, which finds the window again (it may have closed while the box waited).
    void OpenConfirmPopup(uint16_t popupId, int32_t usesLeft, MessageBoxCallback onAnswer);
    // The box waited for the player: the request goes only while the material and the same target are still in the
    // bag. Without the material the window closes; without the target it forgets it.
    bool FindConfirmedSlots(int32_t button, int32_t dialogType, const char* caller, const VUserInterfaceItem*& target,
                            const VUserInterfaceItem*& material);

    EnhanceTarget m_target;
    STItemSlotRef m_openingMaterial;
    int64_t m_openingMaterialId = -1;
    int32_t m_materialItemId = 0;
    bool m_effectRunning = false;
    bool m_pointerOver = false;
};
