#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"

#include <algorithm>

#include "Platform/GamePlugin/CDebugLog.h"

bool WebCashShopDialog_cl::StoreAddress(std::string_view address)
{
    const size_t kept = std::min(address.size(), m_address.size() - 1);
    std::copy_n(address.begin(), kept, m_address.begin());
    m_address[kept] = '\0';
    return kept == address.size();
}

void WebCashShopDialog_cl::OpenUrl()
{
    if (m_address[0] == '\0') return;
    m_shownAddress = m_address.data();
    CDebugLog::GetInstance()->ShowLog(2, "WebCashShopDialog_cl::OpenUrl(%u characters)",
                                      static_cast<uint32_t>(m_shownAddress.size()));
}
