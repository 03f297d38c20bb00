#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void ProductionDialog_cl::EndProduction()
{
    m_producing = false;
    InvokeRoot("EndProduction");
}

void ProductionDialog_cl::RefreshAfterProduction()
{
    ++m_refreshCount;
    CDebugLog::GetInstance()->ShowLog(2, "ProductionDialog_cl::RefreshAfterProduction");
}

bool ProductionDialog_cl::AddMaterial(const VUserInterfaceItem& slot)
{
    if (m_recipeMaterialId == 0 || slot.GetItem().itemId != m_recipeMaterialId) return false;
    m_lastMaterial = {static_cast<uint8_t>(slot.GetContainerKind()), static_cast<int16_t>(slot.GetContainerSlot())};
    CDebugLog::GetInstance()->ShowLog(2, "ProductionDialog_cl::AddMaterial>> item(%d)", m_recipeMaterialId);
    return true;
}
