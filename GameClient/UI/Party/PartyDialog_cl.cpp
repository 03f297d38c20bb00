#include "GameClient/UI/Party/PartyDialog_cl.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/MemberFrameMenu.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"

namespace
{
// The maze kinds whose party may look at its applications: a gathering maze anywhere in it, two more only in
// their safe areas.
constexpr uint8_t kGatheringMaze = 6;
constexpr uint8_t kSafeAreaMazes[] = {5, 11};
// The mazes a member leaves with one question, and the kind whose kick is refused and whose leaving drops the
// friends' helpers.
constexpr uint8_t kPlainLeaveMazes[] = {5, 6, 11};
constexpr uint8_t kFixedPartyMaze = 0;

constexpr uint16_t kTextReady = 31047;
constexpr uint16_t kStatusTexts[] = {8400, 8402, 8403};
constexpr uint16_t kPopupChangeLeader = 514;
constexpr uint16_t kPopupKick = 515;
constexpr uint16_t kPopupLeave = 556;
constexpr uint16_t kPopupLeaveFlaggedSector = 53029;
constexpr uint16_t kPopupLeaveMaze = 512;
constexpr uint16_t kPopupLeaveMazeAgain = 513;
constexpr size_t kOwnMenuLabelLength = 79;

// The label text of each choice, by choice number.
constexpr uint16_t kChoiceLabels[] = {501, 502, 503, 504, 505, 506, 29003, 21512, 21554};

using MemberFrameMenu::Contains;
using MemberFrameMenu::InMazeOfKind;

MemberFrameMenu::Entry PartyEntry(int32_t choice, bool enabled)
{
    return {choice, enabled, GetUIString(kChoiceLabels[choice])};
}

bool MazeAllowsPartyFind()
{
    const tb_Maze_Info* maze = WorldResourceHandler::GetInstance().GetCurrentMazeRow();
    if (!maze) return false;
    if (maze->kind == kGatheringMaze) return true;
    if (!Contains(kSafeAreaMazes, maze->kind)) return false;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && player->IsInSafeArea(false);
}

// The class icon: a player's is its class and grade, a helper's its class past the players'.
int32_t ClassIconOf(const SPartyInfo& member)
{
    if (member.entry == SPartyInfo::kMessageEntry) return member.classId + 6 * member.classVariant;
    return static_cast<int32_t>(member.classId) - 99;
}

void SendChangeMaster(uint32_t memberId)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_CHANGE_MASTER(static_cast<int32_t>(memberId));
}

void SendKickOut(uint32_t memberId)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_KICK_OUT(static_cast<int32_t>(memberId));
}

bool SendLeaveOnConfirm(int32_t button)
{
    if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_LEAVE();
    return true;
}

// The second question of leaving a maze: only its second button leaves, and a fixed-party maze drops the
// friends' helpers first.
bool LeaveMazeOnSecondAnswer(int32_t button)
{
    if (button != 1) return true;
    if (InMazeOfKind(kFixedPartyMaze)) CHelperDatacontroller::GetInstance().ClearSummonedHelpers();
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_LEAVE();
    return true;
}

bool AskAgainOnFirstAnswer(int32_t button)
{
    if (button != 0) return true;
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->ReservePopup(kPopupLeaveMazeAgain, &LeaveMazeOnSecondAnswer, 1, nullptr, 1);
    return true;
}

} // namespace

const MovieCallbackRows<PartyDialog_cl> PartyDialog_cl::kCallbacks = {
    {"onClickPartyfindBtn", MovieCallback<PartyDialog_cl>::kAnyArgs, &PartyDialog_cl::_OnClickPartyfindBtn},
};

void PartyDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (!name || GetRootClipName() != name || (GetRuntimeFlags() & kRuntimeTextsSent)) return;
    SendStaticTexts();
}

void PartyDialog_cl::SendStaticTexts()
{
    if (!HasMovieValue(GetRootClipName())) return;
    InvokeRoot("SetReadyString", VScaleformValueArg{GetUIString(kTextReady)});
    std::vector<VScaleformValue> statusTexts{VScaleformValue(std::u16string())};
    for (const uint16_t id : kStatusTexts) statusTexts.emplace_back(GetUIString(id));
    InvokeRoot("SetStatusText", VScaleformValueArg(std::move(statusTexts)));
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTextsSent);
}

void PartyDialog_cl::AddParty(const SPartyInfo& member) const
{
    const int32_t maxHp = static_cast<int32_t>(member.word);
    const float hp = maxHp == 0 ? 0.0f : static_cast<float>(member.hp);
    InvokeRoot("AddParty", VScaleformValueArg{member.entry, member.memberId, static_cast<uint32_t>(member.level),
                                              member.name, hp, maxHp, ClassIconOf(member),
                                              static_cast<const char16_t*>(nullptr)});
}

void PartyDialog_cl::AllClearParty() const
{
    InvokeRoot("AllClearParty");
    ResetReady();
}

void PartyDialog_cl::SetPartyState(uint32_t memberId, int32_t hp, int32_t maxHp) const
{
    InvokeRoot("SetPartyState", VScaleformValueArg{memberId, hp, maxHp});
}

void PartyDialog_cl::SetPartyMemberInfo(const SPartyInfo& member) const
{
    SetPartyState(member.memberId, member.hp, static_cast<int32_t>(member.word));
    InvokeRoot("SetPartyName", VScaleformValueArg{member.memberId, member.level, member.name});
}

void PartyDialog_cl::SetPartyListState(uint32_t memberId, int32_t state) const
{
    InvokeRoot("SetPartyListState", VScaleformValueArg{memberId, state});
}

void PartyDialog_cl::SetPartyLeader(uint32_t leaderId) const
{
    InvokeRoot("SetPartyLeader", VScaleformValueArg{leaderId});
}

void PartyDialog_cl::AddBuff(uint32_t memberId, int32_t buffId, const std::u16string& icon, int32_t count,
                             int32_t group) const
{
    InvokeRoot("AddBuff", VScaleformValueArg{memberId, buffId, icon, count, group});
}

void PartyDialog_cl::SetAddEff(uint32_t memberId, int32_t buffId, int32_t group) const
{
    InvokeRoot("SetAddEff", VScaleformValueArg{memberId, buffId, group});
}

void PartyDialog_cl::SetBuffCount(uint32_t memberId, int32_t buffId, int32_t count, int32_t group) const
{
    InvokeRoot("SetBuffCount", VScaleformValueArg{memberId, buffId, count, group});
}

void PartyDialog_cl::BuffCoolStart(uint32_t memberId, int32_t buffId, int32_t totalMs, int32_t elapsedMs,
                                   int32_t group) const
{
    InvokeRoot("BuffCoolStart", VScaleformValueArg{memberId, buffId, totalMs, elapsedMs, group});
}

void PartyDialog_cl::RemoveBuff(uint32_t memberId, int32_t buffId) const
{
    InvokeRoot("RemoveBuff", VScaleformValueArg{memberId, buffId});
}

void PartyDialog_cl::ClearBuff(uint32_t memberId, int32_t group) const
{
    InvokeRoot("ClearBuff", VScaleformValueArg{memberId, group});
}

void PartyDialog_cl::SetReady(uint32_t memberId, bool ready) const
{
    InvokeRoot("SetReady", VScaleformValueArg{memberId, ready});
}

void PartyDialog_cl::SetPartyfindButton(bool shown, int32_t count) const
{
    InvokeRoot("SetPartyfindButton", VScaleformValueArg{shown, count});
}

void PartyDialog_cl::OpenMemberRightMenu(uint32_t memberId)
{
    m_selectedMemberId = memberId;
    if (!MemberFrameMenu::HasIconManager()) return;
    const SPartyInfo* member = CParty::GetInstance().FindPartyMember(memberId);
    if (member && member->entry == SPartyInfo::kHelperEntry)
        OpenHelperMenu(memberId);
    else
        OpenMemberMenu(memberId);
}

void PartyDialog_cl::OpenHelperMenu(uint32_t memberId) const
{
    const CHelperDatacontroller::FriendHelper* helper =
        CHelperDatacontroller::GetInstance().FindSummonedHelper(memberId);
    if (!helper || !LocalPlayerView::Exists() || helper->ownerId != LocalPlayerView::ObjectId()) return;
    MemberFrameMenu::Open(kMenuType, {PartyEntry(kChoiceDismissHelper, true), PartyEntry(kChoiceReleaseHelpers, true)});
}

void PartyDialog_cl::OpenMemberMenu(uint32_t memberId) const
{
    const SPartyInfo* member = CParty::GetInstance().FindPartyMember(memberId);
    const bool online = member && member->login;
    const bool stranger = member && CCommunityManager::GetInstance().IsStranger(memberId);
    const bool district = WorldResourceHandler::GetInstance().IsInDistrict();
    std::vector<std::optional<MemberFrameMenu::Entry>> entries = {
        PartyEntry(kChoiceInfo, online),
        PartyEntry(kChoiceLeader, m_bLeader && online),
        PartyEntry(kChoiceKick, m_bLeader && !InMazeOfKind(kFixedPartyMaze)),
        PartyEntry(kChoiceWhisper, online),
        PartyEntry(kChoiceFriend, stranger),
    };
    if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kMyRoomFeatureSwitch))
        entries.push_back(PartyEntry(kChoiceMyRoom, district));
    MemberFrameMenu::MarkShown();
    MemberFrameMenu::Open(kMenuType, entries);
}

void PartyDialog_cl::OpenMyRightMenu() const
{
    if (!MemberFrameMenu::HasIconManager() || !GameTableManager::GetInstance()->FindUIString(kChoiceLabels[kChoiceLeave]))
        return;
    MemberFrameMenu::MarkShown();
    MemberFrameMenu::Open(kMenuType,
                          {MemberFrameMenu::Entry{kChoiceLeave, true,
                                                  GetUIString(kChoiceLabels[kChoiceLeave]).substr(0, kOwnMenuLabelLength)}});
}

bool PartyDialog_cl::OnRightMenuSelect(int32_t choice)
{
    const CParty& party = CParty::GetInstance();
    const uint32_t memberId = m_selectedMemberId;
    switch (choice)
    {
    case kChoiceInfo: CPacketParser::ClientSocket().send_eSUB_CMD_OTHER_CHARACTER_INFO(memberId, 1, 1); break;
    case kChoiceLeader: ConfirmMemberRequest(kPopupChangeLeader, &SendChangeMaster); break;
    case kChoiceKick: ConfirmMemberRequest(kPopupKick, &SendKickOut); break;
    case kChoiceLeave: Leave(); break;
    case kChoiceWhisper: WhisperToMember(); break;
    case kChoiceFriend:
        if (const std::u16string name = party.GetPartyMemberName(memberId); !name.empty())
            CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE(name);
        break;
    case kChoiceMyRoom:
        if (WorldResourceHandler::GetInstance().IsInDistrict())
            CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(static_cast<int32_t>(memberId), 0);
        break;
    case kChoiceDismissHelper: return DismissHelper();
    case kChoiceReleaseHelpers:
        if (CMyPlayer* player = CObjectMng::FindMyPlayer()) player->RequestReleaseAllHelpers();
        break;
    default: break;
    }
    return true;
}

void PartyDialog_cl::ConfirmMemberRequest(uint16_t popupId, void (*send)(uint32_t)) const
{
    const uint32_t memberId = m_selectedMemberId;
    const std::u16string name = CParty::GetInstance().GetPartyMemberName(memberId);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (name.empty() || !box) return;
    box->OpenPopup(popupId, popupId,
                   [memberId, send](int32_t button)
                   {
                       if (button == 0) send(memberId);
                       return button == 0 || button == 1;
                   },
                   name.c_str());
}

void PartyDialog_cl::Leave() const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    if (!CPacketParser::GetInstance().IsInMaze() || Contains(kPlainLeaveMazes, WorldResourceHandler::GetInstance().GetMazeKind()))
        box->OpenPopup(kPopupLeave, kPopupLeave, &SendLeaveOnConfirm);
    else if (MemberFrameMenu::CurrentSectorFlagged())
        box->OpenPopup(kPopupLeaveFlaggedSector, kPopupLeaveFlaggedSector, [](int32_t) { return true; });
    else
        box->OpenPopup(kPopupLeaveMaze, kPopupLeaveMaze, &AskAgainOnFirstAnswer);
}

void PartyDialog_cl::WhisperToMember() const
{
    MemberFrameMenu::WhisperTo(CParty::GetInstance().GetPartyMemberName(m_selectedMemberId));
}

bool PartyDialog_cl::DismissHelper() const
{
    const CHelperDatacontroller::FriendHelper* helper =
        CHelperDatacontroller::GetInstance().FindSummonedHelper(m_selectedMemberId);
    if (!helper || !LocalPlayerView::Exists()) return false;
    if (helper->ownerId == LocalPlayerView::ObjectId())
        CPacketParser::ClientSocket().send_eSUB_CMD_HELPER_SUMMON(static_cast<int32_t>(helper->helperId), false);
    return true;
}

void PartyDialog_cl::OnClickPartyfindBtn()
{
    if (CPacketParser::GetInstance().IsInMaze() && !MazeAllowsPartyFind()) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(PartySupporterDialog_cl::kDialogType, nullptr);
}
