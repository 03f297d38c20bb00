#include "GameClient/System/Quitting.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"

#include <atomic>

namespace
{
std::atomic<bool> g_quitting{false};
} // namespace

// The flag is up before the server hears of the quit, so that a crash on the way out makes no report.
void PrepareQuit(const CGeneral& general)
{
    g_quitting = true;
    if (general.m_iNetworkMode != 0 && general.m_iTestClient == 0 && general.m_byClientReady != 0 &&
        general.m_iAccountKey > 0)
        CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_WORLD_SUB25();
}

bool IsQuitting()
{
    return g_quitting;
}

void ClearQuitting()
{
    g_quitting = false;
}
