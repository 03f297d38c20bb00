#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/Manager/CItemExchangeManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>

void ExchangeDialog_cl::SetSearchPage(int32_t page, int32_t pageCount)
{
    InvokeRoot("SetExchangeSearchPage", VScaleformValueArg{VScaleformValue(page), VScaleformValue(pageCount)});
}

void ExchangeDialog_cl::RedrawSearchList()
{
    CDebugLog::GetInstance()->ShowLog(
        2, "ExchangeDialog_cl::RedrawSearchList(%d)",
        static_cast<int32_t>(CItemExchangeManager::GetInstance().GetSearchResults().size()));
}

void ExchangeDialog_cl::ShowPriceHistory(int32_t value)
{
    if (value == 0) return;
    CDebugLog::GetInstance()->ShowLog(
        2, "ExchangeDialog_cl::ShowPriceHistory(%d) %d prices", value,
        static_cast<int32_t>(CItemExchangeManager::GetInstance().GetPriceHistory().size()));
}

void ExchangeDialog_cl::RedrawInterestList()
{
    CDebugLog::GetInstance()->ShowLog(2, "ExchangeDialog_cl::RedrawInterestList");
}

void ExchangeDialog_cl::RedrawMyList()
{
    CDebugLog::GetInstance()->ShowLog(2, "ExchangeDialog_cl::RedrawMyList(%d)",
                                      static_cast<int32_t>(CItemExchangeManager::GetInstance().GetMyListSize()));
}

void ExchangeDialog_cl::SetMoney(int64_t money)
{
    m_money = money;
    InvokeRoot("SetMoney", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(money)))});
}
