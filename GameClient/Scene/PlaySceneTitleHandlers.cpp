// The play scene's handlers of the title messages of the character command (main 3): the title list loaded,
// a title gained, worn, opened, taken away or cleared, and another character's worn titles.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Character/TitleDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kTitleGainPopup = 313;

// The local player's plate, made once its titles are known; in a player-fight area it shows the fight's values
// and full gauges.
void ShowOwnPlate(CMyPlayer& me)
{
    if (!PlayScene::CreateOwnPlate(me)) return;
    me.UpdateNameTag();
    me.ApplyPvPHeadUp();
    if (me.NamePlate().GetHeadUpFlag() == 1) me.SetHeadUpGauges(1.0f, 1.0f);
}

void WearTitles(CPlayer& player, int32_t first, int32_t second)
{
    player.SetTitle(first, second);
    player.UpdateNameTag();
}
} // namespace

CharacterHeadUpDisplay* PlayScene::CreateOwnPlate(CMyPlayer& me)
{
    // The own plate floats where the other players' plates do: its class's overhead height and more.
    constexpr float kOwnPlateRaise = 60.0f;
    HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    const tb_Character_Info* info = me.GetCharacterInfo();
    if (!hud || !info) return nullptr;
    const float height = static_cast<float>(info->overheadHeight) + kOwnPlateRaise;
    return hud->CreateCharacterHeadUpDisplay(me.GetID(), &me, height);
}

void PlayScene::receive_eSUB_CMD_CHARACTER_LOAD_TITLE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_LOAD_TITLE");
    STTitleListInfo record;
    if (!ReadRecord(packet, record)) return;
    CTitleList::GetInstance().Load({.owned = record.titles1, .open = record.titles2});
    if (CMyPlayer* me = MyPlayer()) ShowOwnPlate(*me);
}

// A title gained: owned, sorted in, and its signal shown.
void PlayScene::receive_eSUB_CMD_CHARACTER_ADD_TITLE(XPacket& packet)
{
    STTitleGainInfo record;
    if (!ReadRecord(packet, record)) return;
    CHelpPopupManager::GetInstance().ShowHelpPopupOnce(kTitleGainPopup);
    CTitleList& titles = CTitleList::GetInstance();
    titles.SetTitleState(record.titleId, CTitleList::kOwned);
    titles.Sort();
    const tb_Title_Info* row = GameTableManager::GetInstance()->FindTitleInfo(static_cast<uint32_t>(record.titleId));
    if (const InGamePanel_cl* panel = GetInGamePanel(); panel && row) panel->CharacterEvents().SetTitleSignal(*row);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_ADD_TITLE");
}

// The server's answer to the titles the player chose: worn and shown on the plate, unless it refused them.
void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_TITLE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_UPDATE_TITLE");
    STTitleUpdateInfo record;
    if (!ReadRecord(packet, record)) return;
    CMyPlayer* me = MyPlayer();
    if (record.flag == 0 || !me) return;
    CTitleList::GetInstance().SetEquippedTitles(record.values);
    WearTitles(*me, record.values[0], record.values[1]);
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    if (!IsOpenDialog(status)) return;
    status->ShowCharacter();
    status->SetSubStatus();
}

// Another character's worn titles, for its name plate.
void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_TITLE_BT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_UPDATE_TITLE_BT");
    STThreeIntInfo record;
    if (!ReadRecord(packet, record)) return;
    const CObjectMng* objects = CObjectMng::GetInstance();
    CPlayer* player = objects ? objects->GetPlayer(static_cast<uint32_t>(record.values[2])) : nullptr;
    if (player) WearTitles(*player, record.values[0], record.values[1]);
}

// A title taken away: no longer held nor worn.
void PlayScene::receive_eSUB_CMD_CHARACTER_SUB40(XPacket& packet)
{
    STIntResult record;
    if (!ReadRecord(packet, record)) return;
    CTitleList::GetInstance().RemoveTitle(record.value);
    CMyPlayer* me = MyPlayer();
    if (!me) return;
    const auto kept = [&record](int32_t worn) { return worn == record.value ? 0 : worn; };
    WearTitles(*me, kept(me->NamePlate().GetTitleId()), kept(me->NamePlate().GetSecondTitle()));
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_SUB40");
}

// Every title state goes; the local player wears none.
void PlayScene::receive_eSUB_CMD_CHARACTER_CLEAR_TITLE(XPacket&)
{
    CTitleList::GetInstance().Clear();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_CLEAR_TITLE");
    if (CMyPlayer* me = MyPlayer()) WearTitles(*me, 0, 0);
}

void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_OPEN_TITLE(XPacket& packet)
{
    STIntResult record;
    if (!ReadRecord(packet, record)) return;
    CTitleList& titles = CTitleList::GetInstance();
    titles.SetTitleState(record.value, CTitleList::kOpen);
    titles.Sort();
    TitleDialog_cl* dialog = FindDialog<TitleDialog_cl>();
    if (IsOpenDialog(dialog)) dialog->RefreshTitleList();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_UPDATE_OPEN_TITLE");
}
