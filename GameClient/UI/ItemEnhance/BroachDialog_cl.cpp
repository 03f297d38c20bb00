#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

int32_t BroachDialog_cl::GetBroochSlotCount(int32_t row, const STItemInfo* record)
{
    constexpr int32_t kRows = 5;
    constexpr size_t kSocketsPerRow = 3;
    if (!record || row < 1 || row > kRows) return 0;
    const size_t first = static_cast<size_t>(row - 1) * kSocketsPerRow;
    int32_t count = 0;
    for (size_t n = first; n < first + kSocketsPerRow && n < record->broochSockets.size(); ++n)
        if (record->broochSockets[n] != '0') ++count;
    return count;
}

void BroachDialog_cl::RefreshTarget()
{
    if (m_targetItem == 0) return;
    CDebugLog::GetInstance()->ShowLog(2, "BroachDialog_cl::RefreshTarget(%lld)", static_cast<long long>(m_targetItem));
}

void BroachDialog_cl::SetExtractionPopupVisible(bool visible)
{
    InvokeRoot("SetExtractionPopupVisible", VScaleformValueArg{VScaleformValue(visible)});
}
