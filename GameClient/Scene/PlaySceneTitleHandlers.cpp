// The play scene's handlers of the title messages of the character command (main 3): the title list loaded,
// a title gained, opened or cleared.
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/Manager/CTitleList.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/SystemHelp/CHelpPopupManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr int32_t kTitleGainPopup = 313;

} // namespace

void PlayScene::receive_eSUB_CMD_CHARACTER_LOAD_TITLE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_LOAD_TITLE");
    STTitleListInfo record;
    if (!ReadRecord(packet, record)) return;
    CTitleList::GetInstance().Load({.owned = record.titles1, .open = record.titles2});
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
    if (const InGamePanel_cl* panel = GetInGamePanel(); panel && row) panel->SetTitleSignal(*row);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_ADD_TITLE");
}

// Every title state goes; the local player wears none.
void PlayScene::receive_eSUB_CMD_CHARACTER_CLEAR_TITLE(XPacket&)
{
    CTitleList::GetInstance().Clear();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_CLEAR_TITLE");
    if (CMyPlayer* me = MyPlayer())
    {
        me->SetTitle(0, 0);
        me->UpdateNameTag();
    }
}

void PlayScene::receive_eSUB_CMD_CHARACTER_UPDATE_OPEN_TITLE(XPacket& packet)
{
    STIntResult record;
    if (!ReadRecord(packet, record)) return;
    CTitleList& titles = CTitleList::GetInstance();
    titles.SetTitleState(record.value, CTitleList::kOpen);
    titles.Sort();
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_CHARACTER_UPDATE_OPEN_TITLE");
}
