#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"

#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "Platform/GamePlugin/CDebugLog.h"

void ItemFixingDialog_cl::OnRestoreResult(int64_t serverId, uint8_t result)
{
    m_running = true;
    m_pendingServerId = serverId;
    m_pendingResult = result;
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound("Restore", 0);
    InvokeRoot("onFixingEffectStart");
    CDebugLog::GetInstance()->ShowLog(2, "ItemFixingDialog_cl::OnRestoreResult(%lld, %u)",
                                      static_cast<long long>(serverId), result);
}
