// The play scene's handlers of the system messages (main 1): the keep-alive challenge, the echo of the client's
// heartbeat, the server's content switches, the server's event values and a text message the play scene reads
// past.
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

// The server checks the connection: the reply goes out at once, even while the player's requests are held,
// since the socket lets main command 1 pass its lock.
void PlayScene::receive_eSUB_CMD_SYSTEM_KEEP_ALIVE(XPacket& packet)
{
    STKeepAliveChallenge keepAlive;
    if (!ReadRecord(packet, keepAlive)) return;
    CPacketParser::ClientSocket().SendKeepAliveReply(keepAlive.challenge);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SYSTEM_KEEP_ALIVE");
}

// The heartbeat came back: the time it took is the reply delay the local player's debug overlay shows.
void PlayScene::receive_eSUB_CMD_SYSTEM_HEARTBEAT(XPacket& packet)
{
    STHeartbeatEcho echo;
    if (!ReadRecord(packet, echo)) return;
    CPacketParser::ClientSocket().OnHeartbeatEcho(echo.tick);
}

void PlayScene::receive_eSUB_CMD_SYSTEM_SERVER_OPTION_UPDATE(XPacket& packet)
{
    STServerOptionInfo options;
    if (!ReadRecord(packet, options)) return;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SYSTEM_SERVER_OPTION_UPDATE %s", options.Words().c_str());
    CServerOptionManager::GetInstance().ApplyServerOptions(options.values);
}

// A server event value: a new key is added, a known one takes the new value.
void PlayScene::receive_eSUB_CMD_SYSTEM_EVENT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_SYSTEM_EVENT");
    STTwoIntInfo event;
    if (!ReadRecord(packet, event)) return;
    SetSystemEvent(event.valueA, event.valueB);
}

// The play scene reads the text message only while it is the current scene, and does nothing with it.
void PlayScene::receive_eSUB_CMD_SYSTEM_TEXT_MESSAGE(XPacket& packet)
{
    if (!SceneManager::GetInstance().IsCurrentScene(kName)) return;
    STSystemTextInfo texts;
    ReadRecord(packet, texts);
}
