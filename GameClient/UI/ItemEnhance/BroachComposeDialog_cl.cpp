#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void BroachComposeDialog_cl::OnComposeResult(int64_t serverId)
{
    if (serverId <= 0) return;
    CDebugLog::GetInstance()->ShowLog(2, "BroachComposeDialog_cl::OnComposeResult(%lld)",
                                      static_cast<long long>(serverId));
}

void BroachComposeDialog_cl::AddMaterial(int64_t serverId)
{
    CDebugLog::GetInstance()->ShowLog(2, "BroachComposeDialog_cl::AddMaterial(%lld)", static_cast<long long>(serverId));
}
