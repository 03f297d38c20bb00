#include "GameClient/UI/ItemEnhance/UpgradeDialog_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"

#include "Platform/GamePlugin/CDebugLog.h"

void UpgradeDialog_cl::OnUpgradeResult(uint8_t result, const STItemInfo& item)
{
    ++m_upgradeResults;
    m_lastUpgradeResult = result;
    m_lastUpgradedItem = item;
    CDebugLog::GetInstance()->ShowLog(2, "UpgradeDialog_cl::OnUpgradeResult(%u, %lld, +%u)", result,
                                      static_cast<long long>(item.serverId), item.upgradeLevel);
}

void UpgradeDialog_cl::OnExchangeDone()
{
    ++m_exchangesDone;
    CDebugLog::GetInstance()->ShowLog(2, "UpgradeDialog_cl::OnExchangeDone");
}

void UpgradeDialog_cl::OnEvolutionResult(int32_t result, int64_t serverId)
{
    InvokeRoot("SetBackGroundAniReset", VScaleformValueArg{1});
    const bool success = result != 0;
    m_evolutionShown = {success, success ? serverId : m_targetServerId};
    CDebugLog::GetInstance()->ShowLog(2, "UpgradeDialog_cl::OnEvolutionResult(%s, %lld)", success ? "success" : "failure",
                                      static_cast<long long>(m_evolutionShown.serverId));
}

void UpgradeDialog_cl::SetUpgradeTarget(const VUserInterfaceItem& slot)
{
    m_targetServerId = slot.GetItem().serverId;
    CDebugLog::GetInstance()->ShowLog(2, "UpgradeDialog_cl::SetUpgradeTarget(%lld)",
                                      static_cast<long long>(m_targetServerId));
}
