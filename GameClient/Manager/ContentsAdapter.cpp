#include "GameClient/Manager/ContentsAdapter.h"

#include "GameClient/GameObject/CDropObject.h"
#include "GameClient/GameObject/LocalSimulation.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"

ContentsAdapter& ContentsAdapter::GetInstance()
{
    static ContentsAdapter instance;
    return instance;
}

bool ContentsAdapter::RequestPickup(CDropObject& drop, float now)
{
    if (drop.GetObjectFlags() & CDropObject::kFlagPickupRequested) return false;
    if (IsLocalSimulation())
    {
        drop.LockPickupRequest();
        ContentsSnapshot::GetInstance().ShowPickupPop(drop.m_serial);
        return true;
    }
    if (now < m_fNextRequestTime) return false;
    CPacketParser::GetInstance().GetSocket().send_eSUB_CMD_DROP_PICK_UP(static_cast<int32_t>(drop.m_uSourceKey),
                                                                        static_cast<int64_t>(drop.m_serial));
    drop.LockPickupRequest();
    m_fNextRequestTime = now + kRequestInterval;
    return true;
}
