#include "GameClient/UI/ItemEnhance/BroachDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void BroachDialog_cl::RefreshTarget()
{
    if (m_targetItem == 0) return;
    CDebugLog::GetInstance()->ShowLog(2, "BroachDialog_cl::RefreshTarget(%lld)", static_cast<long long>(m_targetItem));
}

void BroachDialog_cl::SetExtractionPopupVisible(bool visible)
{
    InvokeRoot("SetExtractionPopupVisible", VScaleformValueArg{VScaleformValue(visible)});
}
