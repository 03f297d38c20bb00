#include "GameClient/UI/ItemEnhance/SoulStoneManagementDialog_cl.h"

#include "GameClient/Network/Records/ItemRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"

void SoulStoneManagementDialog_cl::OnUpgradeResult(bool success, uint8_t value, int64_t serverId)
{
    if (!success) return;
    CDebugLog::GetInstance()->ShowLog(2, "SoulStoneManagementDialog_cl::OnUpgradeResult(%u, %lld)", value,
                                      static_cast<long long>(serverId));
}

void SoulStoneManagementDialog_cl::RefreshTab(int32_t select, int64_t serverId)
{
    m_running = false;
    CDebugLog::GetInstance()->ShowLog(2, "SoulStoneManagementDialog_cl::RefreshTab(%d) select(%d, %lld)", m_tab, select,
                                      static_cast<long long>(serverId));
}

void SoulStoneManagementDialog_cl::ShowExtractResult(int32_t flag, const STSocketExtractInfo& result)
{
    CDebugLog::GetInstance()->ShowLog(2, "SoulStoneManagementDialog_cl::ShowExtractResult(%d) item(%d x %d)", flag,
                                      result.value, static_cast<int32_t>(result.shortValue));
}
