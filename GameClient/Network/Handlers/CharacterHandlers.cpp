// The play scene's handlers of the character messages (main 3) whose bodies are written: a party cut-scene's
// wait and the revival offers.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/InGame/RevivalDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr uint16_t kPartyCutSceneWaitText = 49628;

RevivalDialog_cl* CurrentRevivalDialog()
{
    auto* panel = dynamic_cast<InGamePanel_cl*>(GetCurrentPanel());
    return panel ? panel->Find<RevivalDialog_cl>() : nullptr;
}
} // namespace

// The server plays a cut-scene for the party: the others wait under the panel's wait message until it ends.
void PlayScene::receive_eSUB_CMD_CHARACTER_PLAY_CUTSCENE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(1, "receive_eSUB_CMD_CHARACTER_PLAY_CUTSCENE");
    STCutscenePlayInfo cutscene;
    if (!ReadRecord(packet, cutscene) || !m_inGamePanel) return;
    if (cutscene.playing != 0)
        m_inGamePanel->StartWaitMessage(GetUIString(InGamePanel_cl::kWaitMessageTitle),
                                        GetUIString(kPartyCutSceneWaitText));
    else
        m_inGamePanel->EndWaitMessage();
}

// The revivals of the character's own allowance: the player, used so far and in all. The counts of another player
// are not the local player's.
void PlayScene::receive_eSUB_CMD_CHARACTER_SUB8(XPacket& packet)
{
    STThreeIntInfo allowance;
    if (!ReadRecord(packet, allowance)) return;
    const auto [playerId, used, total] = allowance.values;
    CMyPlayer* me = MyPlayer();
    if (!me || me->GetObjectId() != playerId) return;
    me->LocalDeath().SetRevivalAllowance(used, total);
}

// A party member offers to revive the local player: the revival box shows the offer.
void PlayScene::receive_eSUB_CMD_CHARACTER_SUB72(XPacket& packet)
{
    STRevivalOfferInfo offer;
    if (!ReadRecord(packet, offer)) return;
    RevivalDialog_cl* revival = CurrentRevivalDialog();
    if (!revival)
    {
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_REVIVAL_PARTY>> no revival box (%d)",
                                          offer.reviverId);
        return;
    }
    revival->RecvRevivalParty(offer.reviverId, offer.itemId);
}
