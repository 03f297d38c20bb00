#include "GameClient/UI/ItemEnhance/DisAssembleRewardDlg_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void DisAssembleRewardDlg_cl::ShowResult(const std::vector<STDisassembleEntry>& entries)
{
    m_shown = entries;
    for (const STDisassembleEntry& entry : entries)
        InvokeRoot("SetResult", VScaleformValueArg{entry.firstItemId, static_cast<int32_t>(entry.firstCount),
                                                   entry.secondItemId, entry.secondCount});
    CDebugLog::GetInstance()->ShowLog(2, "DisAssembleRewardDlg_cl::ShowResult(%d)", static_cast<int32_t>(entries.size()));
}
