#pragma once
// What the restore and unseal windows share: one target item taken from the inventory, the material item the window
// was opened with, the item-process lock held while the effect runs, and the tooltips of the target and the
// material. Closing gives the lock back, forgets the target and the material and redraws the item windows.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/ItemEnhance/EnhanceTarget.h"

class MaterialTargetDialog_cl : public QuillmarshDialogBase_cl
{
public:
    void Close() override;
    bool ShowSlotToolTip(int32_t slotIndex) override;
    bool HideSlotToolTip(int32_t slotIndex) override;

    const EnhanceTarget& GetTarget() const { return m_target; }
    int32_t GetMaterialItemId() const { return m_materialItemId; }
    bool IsEffectRunning() const { return m_effectRunning; }

protected:
    // The lock is the panel's: a window that took it gives it back on every path, also when it closes mid-effect.
    void SetEffectRunning(bool running);
    // The material's tooltip, over the material's place of the movie.
    void ShowMaterialTooltip();

    EnhanceTarget m_target;
    int32_t m_materialItemId = 0;
    bool m_effectRunning = false;
    bool m_pointerOver = false;
};
