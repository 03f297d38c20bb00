#pragma once
// A gesture quick slot: the gesture's table row and its icon cell.
#include "GameClient/UI/Widgets/VUserInterfaceSlot.h"

struct tb_Gesture;

class VUserInterfaceSocial : public VUserInterfaceSlot
{
public:
    // The gesture row (null when missing); the slot is then neither empty nor shown.
    void Init(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, uint16_t gestureId);
    void UpdateSlotInfo(bool show, int32_t variant) override;

    const tb_Gesture* GetGestureRow() const { return m_gestureRow; }

private:
    const tb_Gesture* m_gestureRow = nullptr;
};
