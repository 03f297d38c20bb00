#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"

#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
constexpr int32_t kFullFill = 100;
} // namespace

void AkashicRecordDialog_cl::ShowResult(int32_t kind, int32_t fillPercent)
{
    m_shownResult = kind;
    m_shownFill = std::clamp(fillPercent, 0, kFullFill);
    CDebugLog::GetInstance()->ShowLog(2, "AkashicRecordDialog_cl::ShowResult(%d, %d)", kind, m_shownFill);
}

void AkashicRecordDialog_cl::RefreshView()
{
    ++m_viewRefreshes;
}

void AkashicRecordDialog_cl::RefreshAfterExchange()
{
    ++m_exchangeRefreshes;
    RefreshView();
}

void AkashicRecordDialog_cl::RefreshComposeView()
{
    RefreshView();
}

void AkashicRecordDialog_cl::RefreshPage()
{
    ++m_pageRefreshes;
}

void AkashicRecordDialog_cl::OnItemMove(const VUserInterfaceItem& item, int32_t)
{
    m_composeServerId = item.GetItem().serverId;
}

void AkashicRecordDialog_cl::AddOwnedCard(int32_t cardId, int32_t newFlag)
{
    m_ownedCards.push_back({cardId, newFlag != 0});
}
