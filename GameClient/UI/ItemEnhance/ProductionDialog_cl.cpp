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
