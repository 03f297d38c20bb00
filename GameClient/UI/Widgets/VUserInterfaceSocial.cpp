/*
 * Fills a quick slot from a gesture's table row, which Init looks up once and each icon update
 * reads again.
 */
#include "GameClient/UI/Widgets/VUserInterfaceSocial.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"

void VUserInterfaceSocial::Init(int32_t slotGroup, int32_t slotIndex, int32_t extraPosition, uint16_t gestureId)
{
    m_slotGroup = slotGroup;
    m_slotIndex = slotIndex;
    m_extraPosition = extraPosition;
    // Kept as a pointer into the table, so the row must outlive its use here.
    m_gestureRow = GameTableManager::GetInstance()->FindGesture(gestureId);
    m_slotFlags = 0;
}

void VUserInterfaceSocial::UpdateSlotInfo(bool show, int32_t)
{
    // The gesture row's icon name.
    ShowIconCell(show, m_gestureRow ? &m_gestureRow->iconName : nullptr);
}
