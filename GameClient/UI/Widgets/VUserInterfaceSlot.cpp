/*
 * Inserts or deletes a cell's icon in the movie, addressed by slot group and index, and keeps the
 * shown bit in step.
 */
#include "GameClient/UI/Widgets/VUserInterfaceSlot.h"

#include "GameClient/Table/TableText.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

void VUserInterfaceSlot::ShowIconCell(bool show, const TableText* iconName)
{
    const VScaleformValue iconManager = GetIconManagerValue();
    if (!show)
    {
        m_slotFlags &= ~kSlotShown;
        if (!iconManager.IsUndefined()) iconManager.Apply("DeleteIcon", VScaleformValueArg{m_slotGroup, m_slotIndex});
        return;
    }
    m_slotFlags |= kSlotShown;
    // Nothing is queued for later: the icon appears only if this is called again once the clip
    // exists.
    if (iconManager.IsUndefined()) return;
    const std::string icon = iconName ? WideToStdString(iconName->c_str()) : std::string();
    iconManager.Apply("InsertIcon", VScaleformValueArg{m_slotGroup, m_slotIndex, VScaleformValue(icon), 1});
}
