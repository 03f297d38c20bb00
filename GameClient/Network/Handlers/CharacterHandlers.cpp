// The play scene's handlers of the character messages (main 3) whose bodies are written: the revival offers.
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"

namespace
{
RevivalDialog_cl* CurrentRevivalDialog()
{
    auto* panel = dynamic_cast<InGamePanel_cl*>(GetCurrentPanel());
    return panel ? panel->GetDialogAs<RevivalDialog_cl>(RevivalDialog_cl::kDialogType) : nullptr;
}
} // namespace

// The revivals of the character's own allowance: used so far and in all. The counts of another player are not
// the local player's.
void PlayScene::receive_eSUB_CMD_CHARACTER_SUB8(XPacket& packet)
{
    const int32_t playerId = packet.ReadInt();
    const int32_t used = packet.ReadInt();
    const int32_t total = packet.ReadInt();
    if (packet.HasError()) return;
    CMyPlayer* me = MyPlayer();
    if (!me || me->GetObjectId() != playerId) return;
    me->SetRevivalAllowance(used, total);
}

// A party member offers to revive the local player: the revival box shows the offer.
void PlayScene::receive_eSUB_CMD_CHARACTER_SUB72(XPacket& packet)
{
    const int32_t reviverId = packet.ReadInt();
    const int32_t itemId = packet.ReadInt();
    if (packet.HasError()) return;
    if (RevivalDialog_cl* revival = CurrentRevivalDialog()) revival->RecvRevivalParty(reviverId, itemId);
}
