#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"

#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/HelperRecords.h"

void HelperRegisterDialog_cl::ApplySupportInfo(const STHelperSupportInfo& info)
{
    if (info.helperId == 0)
        m_supportState = kNoSupport;
    else
        m_supportState = info.value1 == 0 ? kFirstKindSupport : kSecondKindSupport;
    InvokeRoot("SetSupportState", VScaleformValueArg{m_supportState, info.helperId});
}

void HelperRegisterDialog_cl::OnSupportRegistered()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_HELPER_SUPPORT_INFO();
}

void HelperRegisterDialog_cl::OnSupportRewarded()
{
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_HELPER_SUPPORT_INFO();
}
