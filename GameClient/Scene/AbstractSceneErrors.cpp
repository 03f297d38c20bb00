// The error entry of every scene: one place for every error reply of the client. A reply names the request
// that failed by its (main, sub) with bit 0x80 set in sub, and carries a 16-bit error code that is, in most
// cases, the id of the pop-up that tells the player.
#include "GameClient/Scene/AbstractScene.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/IRemoteSnapshot.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/System/CXQAuthManager.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/CashShop/WebCashShopDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Dungeon/InfiniteTowerEnterUI_cl.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Dungeon/MazeResultDialog_cl.h"
#include "GameClient/UI/Dungeon/RankingListDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/ItemEnhance/BroachComposeDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemFixingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ItemSealingDialog_cl.h"
#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"
#include "GameClient/UI/ItemEnhance/RandomOptionChangeDlg_cl.h"
#include "GameClient/UI/ItemEnhance/SocketDialog_cl.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "GameClient/UI/League/LeagueListDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"
#include "GameClient/UI/Map/MiniMapControl_cl.h"
#include "GameClient/UI/Map/TeleportDialog_cl.h"
#include "GameClient/UI/MyRoom/MyRoomNoticeDialog_cl.h"
#include "GameClient/UI/PersonalTrade/PersonalTradeDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <initializer_list>
#include <string>

namespace
{
constexpr uint8_t kErrorBit = 0x80;
constexpr uint16_t kPartyMemberRefused = 55044;
constexpr uint16_t kPartyMemberRefusedNamed = 20031;
constexpr uint16_t kPartyMemberRefusedUnnamed = 20030;
constexpr uint16_t kItemRefusedUnnamed = 55057;
constexpr uint16_t kPartySearchGone = 53023;
constexpr uint16_t kBlockListFull = 55106;
constexpr uint16_t kApplicantTitle = 49600;
constexpr uint16_t kApplicantText = 28080;
constexpr uint16_t kOkLabel = 1;

enum class Then
{
    Final,
    Stop,
    CommonWorld,
    NextRow
};

struct ErrorReply
{
    XPacket& packet;
    uint8_t main;
    uint8_t sub;
    uint16_t code;
    bool partyMemberRefused = false;
    std::u16string memberName;
    bool itemRefused = false;
    std::u16string itemText;
    bool applicantFailed = false;
};

using RowAction = Then (*)(ErrorReply& reply);

// A row applies to its main command and either one sub command or, with kAnySub, all of them.
constexpr int32_t kAnySub = -1;
struct ErrorRow
{
    uint8_t main;
    int32_t sub;
    RowAction action;
};

bool ClosesBox(int32_t)
{
    return true;
}

void OpenPopup(uint16_t popupId, const char16_t* argument = nullptr, MessageBoxCallback callback = ClosesBox)
{
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, std::move(callback), argument);
}

bool IsTowerEntryOpen()
{
    const InfiniteTowerEnterUI_cl* entry = FindDialog<InfiniteTowerEnterUI_cl>();
    return entry && entry->IsOpen();
}

bool ClearTowerEntryWaiting(int32_t)
{
    InfiniteTowerEnterUI_cl* entry = FindDialog<InfiniteTowerEnterUI_cl>();
    if (entry && entry->IsOpen()) entry->ClearWaiting();
    return true;
}

std::u16string ItemText(uint32_t itemId)
{
    return GameTableManager::GetInstance()->GetItemName(itemId);
}

Then ApplicantRequest(ErrorReply& reply)
{
    if (LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>())
        reply.applicantFailed = applicants->TakeWaiting();
    return Then::Final;
}

// A refused acceptance or refusal of an applicant lets the applicant list's rows work again.
Then ApplicantAnswer(ErrorReply&)
{
    if (LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>())
        applicants->SetRequestPending(false);
    return Then::Final;
}

Then PartyMemberRefused(ErrorReply& reply)
{
    if (reply.code != kPartyMemberRefused) return Then::NextRow;
    STErrorMemberInfo member;
    ReadRecord(reply.packet, member);
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (member.characterId != (objects ? static_cast<int32_t>(objects->GetMyPlayerID()) : -1))
        reply.memberName = CParty::GetInstance().GetPartyMemberName(static_cast<uint32_t>(member.characterId));
    reply.partyMemberRefused = true;
    return Then::NextRow;
}

Then TowerEntryOpen(ErrorReply& reply)
{
    if (!IsTowerEntryOpen()) return Then::NextRow;
    OpenPopup(reply.code, nullptr, ClearTowerEntryWaiting);
    return Then::Stop;
}

Then WorldStep(ErrorReply&)
{
    return Then::CommonWorld;
}

Then MazeCreateRefused(ErrorReply& reply)
{
    if (reply.code == 55035 || reply.code == 55056)
    {
        STErrorItemInfo item;
        ReadRecord(reply.packet, item);
        reply.itemText = ItemText(static_cast<uint32_t>(item.itemId));
        reply.itemRefused = true;
    }
    else if (reply.code == kItemRefusedUnnamed)
    {
        reply.itemRefused = true;
        reply.itemText.clear();
    }
    return Then::CommonWorld;
}

Then WorldRequestAgain(ErrorReply&)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->Status().WorldState().SetLastWorldRequestTime(0.0f);
    return Then::CommonWorld;
}

// A failed learning or sub-skill request: the skill window may send the next one.
Then SkillRequest(ErrorReply&)
{
    if (SkillDialog_cl* skills = FindDialog<SkillDialog_cl>()) skills->SetRequestPending(0);
    return Then::Final;
}

Then AkashicSummon(ErrorReply&)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->ClearAkashicLink();
    return Then::Final;
}

Then ChatLine(ErrorReply& reply)
{
    AddChatSystemMessage(reply.code);
    return Then::Final;
}

// A refused matching request of an entrance lets the entrance's buttons and keys work again.
Then EntranceMatching(ErrorReply&)
{
    if (MazeEnterUI_cl* maze = FindDialog<MazeEnterUI_cl>()) maze->SetMatchingRequested(false);
    if (CasualRaidEnterUI_cl* raid = FindDialog<CasualRaidEnterUI_cl>()) raid->SetMatchingRequested(false);
    return Then::Final;
}

Then MazeReward(ErrorReply&)
{
    if (MazeResultDialog_cl* result = FindDialog<MazeResultDialog_cl>()) result->SetPurchasePending(false);
    return Then::Stop;
}

Then ItemUse(ErrorReply& reply)
{
    AddChatSystemMessage(reply.code);
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->SetEnableInputProcess(true);
    return Then::Stop;
}

Then PopupAndStop(ErrorReply& reply)
{
    OpenPopup(reply.code);
    return Then::Stop;
}

Then Stop(ErrorReply&)
{
    return Then::Stop;
}

// The trade request was refused: the trade is idle again (its request box stays until the player closes it).
Then TradeRequest(ErrorReply&)
{
    if (PersonalTradeDialog_cl* trade = FindDialog<PersonalTradeDialog_cl>()) trade->SetTradeState(0);
    return Then::Final;
}

// A refused gacha use: the use pop-up leaves its loading state.
// A refused purchase or gift: the shop's pop-ups close, so that the cart is not emptied by a later answer.
Then CashPurchase(ErrorReply&)
{
    if (CashShopUI_cl* shop = FindDialog<CashShopUI_cl>()) shop->OnBuyRefused();
    return Then::Final;
}

// A refused shop address: whoever waits for it stops waiting (the storefront's wait box closes), so that the
// cash-shop button and key may ask again.
Then ShopAddress(ErrorReply&)
{
    CXQAuthManager::GetInstance().SetShopWaitBox(false);
    if (WebCashShopDialog_cl* web = FindDialog<WebCashShopDialog_cl>()) web->SetWaitingForAddress(false);
    return Then::Final;
}

Then GachaRequest(ErrorReply&)
{
    if (GachaUseDialog_cl* gacha = FindDialog<GachaUseDialog_cl>()) gacha->AbandonUse();
    return Then::Final;
}

Then PartyAwaiter(ErrorReply&)
{
    GetSceneEnvironment().removePartySearchAwaiter();
    return Then::Final;
}

Then SocketEquip(ErrorReply&)
{
    if (SocketDialog_cl* sockets = FindDialog<SocketDialog_cl>()) sockets->RefreshTargetItem();
    return Then::Final;
}

// A refused composition ends the wait: the window takes materials again once it is opened anew.
Then BroochCompose(ErrorReply&)
{
    if (BroachComposeDialog_cl* compose = FindDialog<BroachComposeDialog_cl>()) compose->OnComposeRefused();
    return Then::Final;
}

Then Refine(ErrorReply&)
{
    if (RandomOptionChangeDlg_cl* options = FindDialog<RandomOptionChangeDlg_cl>()) options->SetErrorPacket();
    return Then::Final;
}

// An option change, a restore or an unseal that the server refused ends the window's effect and lock.
Then Renovate(ErrorReply&)
{
    if (RandomOptionChangeDlg_cl* options = FindDialog<RandomOptionChangeDlg_cl>()) options->OnOptionChangeRefused();
    return Then::Final;
}

Then Restore(ErrorReply&)
{
    if (ItemFixingDialog_cl* restore = FindDialog<ItemFixingDialog_cl>()) restore->OnRestoreRefused();
    return Then::Final;
}

Then Unseal(ErrorReply&)
{
    if (ItemSealingDialog_cl* unseal = FindDialog<ItemSealingDialog_cl>()) unseal->OnUnsealRefused();
    return Then::Final;
}

Then Production(ErrorReply&)
{
    ProductionDialog_cl* production = FindDialog<ProductionDialog_cl>();
    if (IsOpenDialog(production) && production->IsProducing()) production->EndProduction();
    return Then::Final;
}

// A refused synthesis gives the base and the marked cards back: the page starts empty again.
Then CardSynthesis(ErrorReply&)
{
    AkashicRecordDialog_cl* cards = FindDialog<AkashicRecordDialog_cl>();
    if (IsOpenDialog(cards) && cards->GetPage() == AkashicRecordDialog_cl::kSynthesisPage) cards->ResetSynthesis();
    return Then::Final;
}

Then MailRefresh(ErrorReply&)
{
    if (MailMainDialog_cl* mail = FindDialog<MailMainDialog_cl>()) mail->OnRefreshError();
    return Then::Final;
}

Then LeagueName(ErrorReply&)
{
    if (LeagueManagerDialog_cl* league = FindDialog<LeagueManagerDialog_cl>()) league->SetNameConfirmed(false);
    return Then::Final;
}

// A refused list or search lets the league list ask again.
Then LeagueList(ErrorReply&)
{
    if (LeagueListDialog_cl* list = FindDialog<LeagueListDialog_cl>()) list->SetRequestPending(false);
    return Then::Final;
}

Then MyRoomItemUse(ErrorReply&)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->Furniture().ClearUsePending();
    return Then::Final;
}

Then MyRoomItemDelete(ErrorReply&)
{
    CMyRoomMgr::GetInstance().ClearPendingFurniture();
    return Then::Final;
}

// A refused post closes the board's write pop-up, as any answer to a post does.
Then MyRoomBoardWrite(ErrorReply&)
{
    const MyRoomNoticeDialog_cl* board = FindDialog<MyRoomNoticeDialog_cl>();
    if (IsOpenDialog(board) && board->GetTab() == MyRoomNoticeDialog_cl::kPostTab) board->CloseMyroomBoardWritePopup();
    return Then::Final;
}

Then MyRoomEnter(ErrorReply&)
{
    CMyRoomMgr::GetInstance().SetEnterRequestDelay(false);
    return Then::Final;
}

Then TowerChapter(ErrorReply& reply)
{
    OpenPopup(reply.code, nullptr, ClearTowerEntryWaiting);
    return Then::Stop;
}

// A refused operation ranking ends the ranking window's wait for it.
Then RankingList(ErrorReply&)
{
    if (RankingListDialog_cl* ranking = FindDialog<RankingListDialog_cl>()) ranking->SetEnabledDialog(true);
    return Then::Final;
}

Then SocialItem(ErrorReply&)
{
    if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->LocalSocialItem().SetReady(1);
    return Then::Final;
}

Then ForceLeave(ErrorReply& reply)
{
    if (reply.code != 55035) return Then::Final;
    STErrorItemInfo item;
    ReadRecord(reply.packet, item);
    const std::u16string text = item.itemId > 0 ? ItemText(static_cast<uint32_t>(item.itemId)) : std::u16string();
    if (text.empty()) return Then::Final;
    const std::u16string argument = u"[" + text + u"]";
    OpenPopup(reply.code, argument.c_str());
    return Then::Stop;
}

// A refused channel change: the menu shows the channel the player is still in.
Then ChannelChange(ErrorReply&)
{
    if (const MiniMapControl_cl* minimap = FindDialog<MiniMapControl_cl>())
        minimap->SetChanelSelect(CPacketParser::GetInstance().GetSocket().GetChannel());
    return Then::Final;
}

// Rows of one main command are tried in order; a main command without a matching row goes to the final step.
constexpr ErrorRow kErrorRows[] = {
    {3, 117, ApplicantRequest}, {4, 1, PartyMemberRefused}, {4, 1, TowerEntryOpen},  {4, 1, WorldStep},
    {4, 65, MazeCreateRefused}, {4, 51, WorldRequestAgain}, {4, kAnySub, WorldStep}, {17, kAnySub, WorldStep},
    {6, 113, SkillRequest},     {6, 119, SkillRequest},     {6, 33, AkashicSummon},  {7, kAnySub, ChatLine},
    {8, 71, MazeReward},        {8, 17, ItemUse},           {8, 83, PopupAndStop},   {8, kAnySub, Stop},
    {9, 38, GachaRequest},      {9, 33, CashPurchase},      {9, 37, CashPurchase},      {9, 50, ShopAddress},
    {10, 1, TradeRequest},      {18, 48, EntranceMatching}, {18, 68, PartyAwaiter},     {24, 5, SocketEquip},    {24, 41, Refine},
    {24, 34, Restore},          {24, 36, Unseal},           {24, 39, Renovate},      {24, 35, BroochCompose},
    {24, 1, Production},        {24, 23, CardSynthesis},    {32, 33, MailRefresh},      {34, 33, LeagueName},
    {34, 24, ApplicantAnswer},  {34, 25, ApplicantAnswer},
    {34, 3, LeagueList},        {34, 32, LeagueList},       {38, 34, MyRoomItemUse},    {38, 33, MyRoomItemDelete},
    {38, 17, MyRoomEnter},      {40, 2, TowerChapter},      {42, kAnySub, ChatLine},    {45, kAnySub, SocialItem},
    {38, 66, MyRoomBoardWrite},
    {46, 5, ForceLeave},        {46, 48, EntranceMatching}, {51, 33, RankingList},
    {241, 2, ChannelChange},
};

Then RunCommandStep(ErrorReply& reply)
{
    for (const ErrorRow& row : kErrorRows)
    {
        if (row.main != reply.main || (row.sub != kAnySub && row.sub != reply.sub)) continue;
        const Then then = row.action(reply);
        if (then != Then::NextRow) return then;
    }
    return Then::Final;
}

// A refused district transport: the open teleport dialog takes clicks again.
void EndTransportRequest()
{
    TeleportDialog_cl* teleport = FindDialog<TeleportDialog_cl>();
    if (IsOpenDialog(teleport)) teleport->SetRequestPending(false);
}

void RunCommonWorldStep(const ErrorReply& reply)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (player && (reply.sub == 36 || reply.sub == 66 || reply.sub == 2 || reply.sub == 64))
        player->MoveReport().SetAllowed(true);
    if (reply.main == 4 && reply.sub == 64) EndTransportRequest();
    CGeneral::GetInstance()->m_iUserLock = 0;
    if (player) player->MoveInput().StepBackFromGate();
}

void OpenApplicantBox()
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
    const std::u16string name = applicants ? applicants->GetRequestedName() : std::u16string();
    MessageBoxRequest request;
    request.title = GetUIString(kApplicantTitle);
    request.text = FormatText(GetUIString(kApplicantText), {name.c_str()});
    request.boxId = -1;
    request.callback = ClosesBox;
    request.button1 = GetUIString(kOkLabel);
    box->OpenMessageBox(std::move(request));
}

void RunFinalStep(const ErrorReply& reply)
{
    if (reply.code == kPartySearchGone) GetSceneEnvironment().removePartySearchAwaiter();
    if (reply.partyMemberRefused)
    {
        if (reply.memberName.empty())
            OpenPopup(kPartyMemberRefusedUnnamed);
        else
            OpenPopup(kPartyMemberRefusedNamed, reply.memberName.c_str());
        return;
    }
    if (reply.itemRefused)
    {
        if (reply.itemText.empty())
            OpenPopup(kItemRefusedUnnamed);
        else
            OpenPopup(reply.code, reply.itemText.c_str());
        return;
    }
    if (reply.main == 3 && reply.applicantFailed)
    {
        OpenApplicantBox();
        return;
    }
    if (reply.main == 25 && reply.sub == 33 && reply.code == kBlockListFull)
    {
        OpenPopup(reply.code, u"50");
        return;
    }
    OpenPopup(reply.code);
}
} // namespace

void AbstractScene::OnPacketError(IRemoteSnapshot& snapshot, uint16_t)
{
    XPacket* packet = snapshot.GetPacket();
    if (!packet) return;
    snapshot.TakePacket();
    const uint8_t main = packet->GetMainCmd();
    if ((packet->GetSubCmd() & kErrorBit) == 0) return;
    const uint8_t sub = packet->GetSubCmd() & static_cast<uint8_t>(~kErrorBit);
    STErrorReplyCode code;
    ReadRecord(*packet, code);
    ErrorReply reply{*packet, main, sub, code.code, false, {}, false, {}, false};
    CPacketParser::GetInstance().GetSocket().ClearPendingReply(main, sub);
    CDebugLog::GetInstance()->ShowLog(0, "Error: Main:%2X,Sub:%2X ErrorCode:%4X", main, sub, reply.code);

    const Then then = RunCommandStep(reply);
    if (then == Then::Stop) return;
    if (then == Then::CommonWorld) RunCommonWorldStep(reply);
    RunFinalStep(reply);
}
