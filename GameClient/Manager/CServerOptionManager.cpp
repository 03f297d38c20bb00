#include "GameClient/Manager/CServerOptionManager.h"

void CServerOptionManager::Init()
{
    m_switches = {};
}

void CServerOptionManager::Release()
{
    m_switches = {};
}

uint8_t CServerOptionManager::GetServerOption(int32_t optionId) const
{
    if (optionId < 0 || optionId >= kOptionCount) return 0;
    return m_switches[static_cast<std::size_t>(optionId)];
}
