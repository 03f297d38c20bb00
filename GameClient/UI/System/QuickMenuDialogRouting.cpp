// The quick menu's buttons: which dialog each click opens, and the rules of the buttons that open only where
// the player may use them (the party search, the league, attendance, the market, the cash shop and the own room).
#include "GameClient/UI/System/QuickMenuDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CAttendanceCheckManager.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// The dialog types the menu's buttons report that open with a rule of their own.
constexpr int32_t kMenuQuestType = 8;
constexpr int32_t kMenuStatusType = 16;
constexpr int32_t kMenuRegionalMovementType = 49;
constexpr int32_t kMenuPartySearchType = 45;
constexpr int32_t kMenuLeagueType = 55;
constexpr int32_t kMenuAttendanceType = 59;
constexpr int32_t kMenuExchangeType = 64;
// The journal's tab the quest and status buttons open it on.
constexpr int32_t kMenuJournalTab = 1;
// The party search waits while the player waits for an arena match; the market opens only in a district or a room.
constexpr uint16_t kMenuArenaMatchingPopup = 29119;
constexpr uint16_t kMenuMarketNotHerePopup = 52324;
// The own room: where the player may not go from here, the room to enter, a room too early, a room to create and
// one the player cannot afford.
constexpr uint16_t kRoomNotHereText = 29063;
constexpr uint16_t kAlreadyInOwnRoomText = 58247;
constexpr uint16_t kRoomEnterPopup = 22004;
constexpr uint16_t kRoomLevelTooLowPopup = 22002;
constexpr uint16_t kRoomCreatePopup = 22000;
constexpr uint16_t kRoomMoneyTooLowPopup = 22003;
constexpr uint32_t kMenuRoomRow = 1;
constexpr int32_t kMenuRoomKind = 1;
constexpr int32_t kRoomConfirmButton = 0;
// The sign-in modes: through the publisher's launcher, or through the storefront.
constexpr int32_t kMenuLauncherSignIn = 0;
constexpr int32_t kMenuStorefrontSignIn = 1;
// The zone kinds of the world's resources and the maze kind of a personal room.
constexpr int32_t kMenuDistrictZone = 0;
constexpr int32_t kMenuMazeZone = 1;
constexpr int32_t kMenuRoomMazeKind = 6;

bool InRoomWorld()
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    return world.IsInMaze() && world.m_mazeKind == kMenuRoomMazeKind;
}

// The market and the cash shop are used in a district or a personal room only.
bool InTradePlace()
{
    return WorldResourceHandler::GetInstance().m_zoneKind == kMenuDistrictZone || InRoomWorld();
}

// The character's own gold, as the money messages set it on the local player.
int64_t PlayerMoney()
{
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    return me ? static_cast<int64_t>(me->ScriptValues().GetGold()) : 0;
}

void OpenMenuPopup(uint16_t popupId, MessageBoxCallback callback)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, std::move(callback));
}
} // namespace

void QuickMenuDialog_cl::_OnClickQuickMenu(const VOnExternalInterfaceCall& call)
{
    OnClickQuickMenu(call.Arg(0).GetInt());
}

void QuickMenuDialog_cl::OnClickQuickMenu(int32_t dialogType)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || panel->IsItemProcessLocked()) return;
    switch (dialogType)
    {
    case kOwnRoomButton:
        OnClickOwnRoom();
        return;
    case kMenuQuestType:
    case kMenuStatusType:
        CQuestMgr::GetInstance().StoreJournalTab(kMenuJournalTab);
        panel->Toggle(dialogType, LocalPlayerView::Entity());
        return;
    case kMenuPartySearchType:
        if (BattleArenaMatchState::GetInstance().GetMatchState() != 0)
        {
            OpenMenuPopup(kMenuArenaMatchingPopup, nullptr);
            return;
        }
        break;
    case kMenuLeagueType:
        if (!CLeagueManager::GetInstance().IsInLeague()) return;
        break;
    case kMenuAttendanceType:
    {
        const CAttendanceCheckManager& attendance = CAttendanceCheckManager::GetInstance();
        if (!attendance.IsAttendanceEnabled() && !attendance.IsPlayTimeEnabled()) return;
        break;
    }
    case kMenuExchangeType:
    {
        const CMyPlayer* player = CObjectMng::FindMyPlayer();
        if (player && player->Transport().IsOnTransport()) return;
        if (!InTradePlace())
        {
            OpenMenuPopup(kMenuMarketNotHerePopup, nullptr);
            return;
        }
        break;
    }
    case kArenaSideButton:
        if (IsOpenDialog(panel->DialogOfType(kMenuRegionalMovementType)))
            panel->Toggle(kMenuRegionalMovementType, nullptr);
        break;
    case kWorldEventSideButton:
        panel->Toggle(dialogType, nullptr);
        RefreshWorldEventButton();
        return;
    default:
        break;
    }
    panel->Toggle(dialogType, nullptr);
}

void QuickMenuDialog_cl::_OnClickQuickMenuCashshop(const VOnExternalInterfaceCall&)
{
    OnClickQuickMenuCashshop();
}

void QuickMenuDialog_cl::OnClickQuickMenuCashshop()
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || panel->IsItemProcessLocked()) return;
    if (!InTradePlace())
    {
        OpenMenuPopup(kMenuMarketNotHerePopup, nullptr);
        return;
    }
    const UIEnvironment& environment = GetUIEnvironment();
    switch (environment.signInMode())
    {
    case kMenuLauncherSignIn:
    {
        const WebCashShopDialog_cl* shop = panel->Find<WebCashShopDialog_cl>();
        if (shop && !shop->IsOpen() && !shop->IsWaitingForAddress()) panel->Toggle(WebCashShopDialog_cl::kDialogType, nullptr);
        return;
    }
    case kMenuStorefrontSignIn:
        // Once while the storefront's shop address is awaited.
        environment.openStorefrontShop();
        return;
    default:
        return;
    }
}

void QuickMenuDialog_cl::OnClickOwnRoom() const
{
    const int32_t zone = WorldResourceHandler::GetInstance().m_zoneKind;
    const bool roomKind = WorldResourceHandler::GetInstance().m_mazeKind == kMenuRoomMazeKind;
    const bool ownRoom = CMyRoomMgr::GetInstance().IsMyRoom();
    if (zone != kMenuDistrictZone && !(zone == kMenuMazeZone && roomKind && !ownRoom))
    {
        if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
            chat->AddSystemMessage(zone == kMenuMazeZone && roomKind && ownRoom ? kAlreadyInOwnRoomText : kRoomNotHereText);
        return;
    }
    if (CMyRoomMgr::GetInstance().HasRoom())
    {
        OpenMenuPopup(kRoomEnterPopup,
                      [](int32_t button)
                      {
                          const CObjectMng* objects = CObjectMng::GetInstance();
                          if (button == kRoomConfirmButton && objects)
                              CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(
                                  static_cast<int32_t>(objects->GetMyPlayerID()), 0);
                          return true;
                      });
        return;
    }
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Myroom_Info* row = tables ? tables->GetMyroomInfo(kMenuRoomRow) : nullptr;
    if (!player || !row) return;
    if (row->requiredLevel > static_cast<uint8_t>(player->GetLevel()))
    {
        OpenMenuPopup(kRoomLevelTooLowPopup, nullptr);
        return;
    }
    const int64_t price = row->price;
    OpenMenuPopup(kRoomCreatePopup,
                  [price](int32_t button)
                  {
                      if (button != kRoomConfirmButton) return true;
                      if (PlayerMoney() < price)
                      {
                          if (MessageBoxDialog_cl* box = GetMessageBox())
                              box->ReservePopup(kRoomMoneyTooLowPopup, nullptr, 0, nullptr, 0);
                      }
                      else
                          CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_CREATE_REQ(kMenuRoomKind);
                      return true;
                  });
}
