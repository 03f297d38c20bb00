// Character list, creation, selection and entry, and the character requests made in the world.
#include "GameClient/Network/Senders/RequestSend.h"

#include "GameClient/Network/Records/WorldRecords.h"

namespace
{
constexpr RequestRow kEnterGameServer = QM_REQUEST(3, 33, ENTER_GAMESERVER_REQ);
} // namespace

bool CQMSocket::send_eSUB_CMD_ENTER_GAMESERVER_REQ(uint8_t entryFlag)
{
    return Send(kEnterGameServer, STEnterGameServerInfo{m_accountKey, m_ownCharacterId, m_worldKey, entryFlag, m_loginId});
}
