/*
 * Binds a cube cell to a furniture item through its item, script and furniture rows, and draws the
 * icon named by the script row. The last two lookups use ids from the item row, so that row has to
 * be found first.
 */
#include "GameClient/UI/Widgets/VUserInterfaceCubeEquip.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool VUserInterfaceCubeEquip::Init(int32_t slotGroup, int32_t slotIndex, int32_t firstValue, int32_t secondValue,
                                   uint32_t itemId)
{
    m_slotGroup = slotGroup;
    m_slotIndex = slotIndex;
    m_extraPosition = slotIndex;
    m_slotFlags &= ~kSlotEmpty;
    m_firstValue = firstValue;
    m_secondValue = secondValue;
    m_itemId = itemId;
    // Cleared before the first return, so an unknown item id leaves no rows of an earlier item.
    m_scriptRow = nullptr;
    m_furnitureRow = nullptr;
    const GameTableManager& tables = *GameTableManager::GetInstance();
    CDebugLog& log = *CDebugLog::GetInstance();
    m_itemRow = tables.GetItem(itemId);
    if (!m_itemRow)
    {
        log.ShowLog(0, "VUserInterfaceCubeEquip::Init>> Wrong Item ID:%d", itemId);
        return false;
    }
    m_scriptRow = tables.Find<tb_item_script>(m_itemRow->Item_Script_ID);
    // Both lookups run before the result is judged, so one call logs both missing rows.
    if (!m_scriptRow)
        log.ShowLog(0, "VUserInterfaceCubeEquip::Init>> Wrong temScript ID:%d", m_itemRow->Item_Script_ID);
    m_furnitureRow = tables.GetMyroomFurniture(m_itemRow->furnitureId);
    if (!m_furnitureRow)
        log.ShowLog(0, "VUserInterfaceCubeEquip::Init>> Wrong Furniture ID:%d", m_itemRow->furnitureId);
    if (!m_scriptRow || !m_furnitureRow) return false;
    // Reached only with all three rows; a failed Init clears just the empty flag.
    m_slotFlags = 0;
    return true;
}

void VUserInterfaceCubeEquip::UpdateSlotInfo(bool show, int32_t)
{
    ShowIconCell(show, m_scriptRow ? &m_scriptRow->iconName : nullptr);
}
