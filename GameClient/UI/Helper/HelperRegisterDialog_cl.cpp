#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"

void HelperRegisterDialog_cl::OnSupportRewarded()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_HELPER_SUPPORT_INFO();
}
