#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"

#include "Platform/GamePlugin/CDebugLog.h"

void GachaResultDialog_cl::ShowResults()
{
    CDebugLog::GetInstance()->ShowLog(2, "GachaResultDialog_cl::ShowResults(%d)",
                                      static_cast<int32_t>(m_results.size()));
}

void GachaResultDialog_cl::Open(VTypedObject* arg)
{
    QuillmarshDialogBase_cl::Open(arg);
    ShowResults();
}
