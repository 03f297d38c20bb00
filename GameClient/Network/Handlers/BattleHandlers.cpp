// Battle messages of the play scene addressed to the local player.
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"

// The server's answer to the local player's skill-action request: the request is no longer pending, so the player
// may start the next attack, skill, jump or evade.
void PlayScene::receive_eSUB_CMD_BATTLE_SUB9(XPacket&)
{
    CPacketParser::GetInstance().SetLastSkillSent(0);
}
