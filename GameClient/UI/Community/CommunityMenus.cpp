// The community window's context menus on a user of the friend tree, the recruiting board or the recommended
// users: which entries are offered and enabled, and what a chosen entry sends. A choice is carried out only when
// the menu built anew at that moment still offers it enabled: the party, league or force state may have changed
// while the menu was up.
#include "GameClient/UI/Community/CommunityDialog_cl.h"

#include <algorithm>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CMyRoomMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// Indexed by CommunityMenuChoice, so the order follows the enum: kChoiceAccept is 3 and takes text
// 8, kChoiceDeleteFriend is 7 and takes 2118. A choice added to the enum without a label here
// would get text id 0.
constexpr uint16_t kCommunityChoiceLabels[CommunityDialog_cl::kChoiceCount] = {501, 642, 506,  8,     9,
                                                                               645, 646, 2118, 29003, 60208};
constexpr uint32_t kCommunityLeagueInviteRight = 1;
constexpr int32_t kCommunityDeleteConfirmButton = 0;
constexpr uint8_t kCommunityDeleteFlag = 0;
constexpr uint8_t kCommunityAccept = 1;
constexpr uint8_t kCommunityRefuse = 0;
// The maze kind of a personal room.
constexpr uint8_t kCommunityPersonalRoomMaze = 6;

bool CommunityArenaMatching()
{
    return BattleArenaMatchState::GetInstance().GetMatchingPhase() != 0;
}

bool CommunityCanInviteToParty(uint32_t characterId)
{
    // Outside a party the id is not tested; inside one CParty decides. Being in a force, an open
    // automatic matching or an arena matching rules the invitation out in both cases.
    const CParty& party = CParty::GetInstance();
    return (!party.IsParty() || party.CanInviteToParty(characterId)) && !CForceMgr::GetInstance().IsInForce() &&
           !CForceMgr::IsAutoMatchingOpen() && !CommunityArenaMatching();
}

bool CommunityCanInviteToLeague()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Exists() is tested before ObjectId(), so the league right is looked up for a player who is
    // there.
    return leagues.IsInLeague() && LocalPlayerView::Exists() &&
           leagues.HasAuthority(LocalPlayerView::ObjectId(), kCommunityLeagueInviteRight);
}

bool CommunityCanInviteToForce(uint32_t characterId)
{
    return CForceMgr::GetInstance().CanInviteToForce(characterId) && !CommunityArenaMatching();
}

// A district, or a personal room of someone other than the user.
bool CommunityCanVisitRoom(uint32_t characterId)
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    // A district allows the visit whoever the user is. The owner test matters in a personal room,
    // where the owner's room is the one the player already stands in.
    if (world.IsInDistrict()) return true;
    return world.IsInMaze() && world.GetMazeKind() == kCommunityPersonalRoomMaze &&
           !CMyRoomMgr::GetInstance().IsRoomOwner(static_cast<int32_t>(characterId));
}

bool CommunityRoomVisitsListed()
{
    const CGeneral* general = CGeneral::GetInstance();
    // Decides whether the visit entry is listed at all, while CommunityCanVisitRoom decides
    // whether it is enabled. Without CGeneral the entry is left out.
    return general && general->GetFeatureSwitch(CGeneral::kMyRoomFeatureSwitch);
}

void CommunityWhisperTo(const std::u16string& name)
{
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat) return;
    // The input is toggled only when it is not open yet; toggling an open one would shut it just
    // before the whisper target is set.
    if (!chat->IsWriteMode()) chat->ToggleChatInput();
    chat->SetDropdownSelected(ChattingDialog_cl::kWhisperChannel, name);
}

void AnswerCommunityFriendRequest(const CommunityFriendInfo& entry, uint8_t answer)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The answer carries the player's own id, so without a player nothing is sent and the pop-up
    // is left as it is.
    if (!objects || !objects->GetMyPlayer()) return;
    // An answer given from the menu also closes the friend request pop-up, which would otherwise
    // go on asking.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->CloseIfOpen(CommunityDialog_cl::kFriendRequestPopup);
    STInviteAcceptRequest request;
    // valueA is the player who answers, valueB the one who asked; the name is that of the asker
    // too.
    request.valueA = objects->GetMyPlayerID();
    request.valueB = static_cast<int32_t>(entry.characterId);
    request.name = entry.name;
    request.answer = answer;
    CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE_ACCEPT(request);
}

// A full league shows pop-up 21022 instead of inviting.
void CommunityInviteToLeague(const CommunityFriendInfo& entry)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const CPlayer* own = LocalPlayerView::Player();
    if (!own || !leagues.IsInLeague()) return;
    const STLeagueInfo& league = leagues.GetMyLeague();
    // The member limit follows the league's level. The comparison includes equality: with a limit
    // of 50, a league of 50 members is full and one of 49 can still invite.
    if (league.MemberCount() >= CLeagueManager::FindGlobalEntryValue(league.Level()))
    {
        if (MessageBoxDialog_cl* box = GetMessageBox())
            box->OpenPopup(CommunityDialog_cl::kLeagueFullPopup, CommunityDialog_cl::kLeagueFullPopup, nullptr);
        return;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_INVITE(own->GetNameW(), league.name, entry.name,
                                                              static_cast<int32_t>(LocalPlayerView::ObjectId()),
                                                              static_cast<int32_t>(entry.characterId));
}

void CommunityVisitRoom(const CommunityFriendInfo& entry)
{
    // Tested here as well, because CarryOutMenuChoice is public and can be reached without the
    // menu's own check.
    if (!CommunityCanVisitRoom(entry.characterId)) return;
    CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(static_cast<int32_t>(entry.characterId), 0);
    CMyRoomMgr::GetInstance().RefreshMyRoomMenu();
}
} // namespace

std::vector<CommunityDialog_cl::MenuEntry> CommunityDialog_cl::BuildFriendMenu(const CommunityFriendInfo& entry)
{
    const bool online = entry.online != 0;
    // A pending request has its own short menu and returns before the room switch is looked at.
    // Accepting and refusing stay enabled for a requester who is offline; whispering does not.
    if (entry.relationState == CommunityFriendInfo::kPendingRequest)
        return {{kChoiceWhisper, online}, {kChoiceAccept, true}, {kChoiceRefuse, true}};
    std::vector<MenuEntry> entries;
    if (online)
    {
        // A party or league invitation that is not possible now stays listed but disabled, while
        // the force entry is left out where the district does not allow forces.
        entries = {{kChoiceInformation, true},
                   {kChoiceWhisper, true},
                   {kChoicePartyInvite, CommunityCanInviteToParty(entry.characterId)},
                   {kChoiceLeagueInvite, CommunityCanInviteToLeague()},
                   {kChoiceDeleteFriend, true}};
        if (CForceMgr::CurrentDistrictAllowsForce())
            entries.push_back({kChoiceForceInvite, CommunityCanInviteToForce(entry.characterId)});
    }
    else
        entries = {{kChoiceDeleteFriend, true}};
    // Stands after both branches, so an offline friend is offered the visit too.
    if (CommunityRoomVisitsListed()) entries.push_back({kChoiceRoomVisit, CommunityCanVisitRoom(entry.characterId)});
    return entries;
}

std::vector<CommunityDialog_cl::MenuEntry> CommunityDialog_cl::BuildRecruitMenu(const CommunityFriendInfo& entry)
{
    const bool online = entry.online != 0;
    // The same three entries are returned for any user, and an offline one has all of them
    // disabled. Adding a friend also needs IsStranger to hold for the id.
    return {{kChoiceInformation, online},
            {kChoiceWhisper, online},
            {kChoiceAddFriend, online && CCommunityManager::GetInstance().IsStranger(entry.characterId)}};
}

const CommunityFriendInfo* CommunityDialog_cl::FindMenuTarget() const
{
    // -1 means no target and is caught before the cast, which would turn it into 4294967295 and
    // start a search for that id.
    if (m_menuTargetId == -1) return nullptr;
    const CCommunityManager& community = CCommunityManager::GetInstance();
    const auto characterId = static_cast<uint32_t>(m_menuTargetId);
    // The lookup goes to the list the menu was opened from and gives null when the user is not
    // found there. The callers use the pointer at once and store none.
    switch (m_menuSource)
    {
    case kSourceRecruitBoard:
        return community.FindRecruit(characterId);
    case kSourceRecommended:
        return community.FindRecommended(characterId);
    case kSourceFriendTree:
        return community.FindFriend(characterId);
    default:
        return nullptr;
    }
}

void CommunityDialog_cl::OpenFriendRightMenu()
{
    // Relies on m_menuTargetId and m_menuSource having been set, as the click handlers do; a user
    // who is not found opens no menu.
    if (const CommunityFriendInfo* entry = FindMenuTarget()) OpenRightMenu(BuildFriendMenu(*entry));
}

void CommunityDialog_cl::OpenRecruitRightMenu()
{
    if (const CommunityFriendInfo* entry = FindMenuTarget()) OpenRightMenu(BuildRecruitMenu(*entry));
}

// Labels, then choices, then enabled flags, entry by entry.
void CommunityDialog_cl::OpenRightMenu(const std::vector<MenuEntry>& entries) const
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->HasMovieValue(InGamePanel_cl::kIconManagerClip) || entries.empty()) return;
    std::vector<VScaleformValue> values;
    // The values form three runs of equal length, not triples. For a request from an online user
    // they are texts 642, 8 and 9, then choices 1, 3 and 4, then three times true. Joining the
    // loops into one would break this layout.
    for (const MenuEntry& entry : entries)
        values.emplace_back(GetUIString(kCommunityChoiceLabels[entry.choice]));
    for (const MenuEntry& entry : entries)
        values.emplace_back(entry.choice);
    for (const MenuEntry& entry : entries)
        values.emplace_back(entry.enabled);
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kMenuType});
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen", VScaleformValueArg(std::move(values)));
    panel->ContextMenu().SetShown(true);
}

void CommunityDialog_cl::OnRightMenuSelect(int32_t choice)
{
    // kSourceNone is -1: without a menu opened from this window the choice is not meant for it.
    if (m_menuSource < 0) return;
    const CommunityFriendInfo* entry = FindMenuTarget();
    if (entry)
    {
        // The source also picks which menu is rebuilt, and it has to be the kind that was shown: a
        // choice the rebuilt menu does not hold is dropped.
        const std::vector<MenuEntry> offered =
            m_menuSource == kSourceFriendTree ? BuildFriendMenu(*entry) : BuildRecruitMenu(*entry);
        const bool enabled = std::ranges::any_of(offered, [choice](const MenuEntry& offer)
                                                 { return offer.choice == choice && offer.enabled; });
        if (enabled) CarryOutMenuChoice(choice, *entry);
    }
    // The target is used up whether or not anything was sent, so a repeated selection finds no
    // user and does nothing.
    m_menuTargetId = -1;
}

void CommunityDialog_cl::CarryOutMenuChoice(int32_t choice, const CommunityFriendInfo& entry) const
{
    CQMSocket& socket = CPacketParser::ClientSocket();
    const auto characterId = static_cast<int32_t>(entry.characterId);
    switch (choice)
    {
    case kChoiceInformation:
        // The sheet gets its target from the entry before the request goes out. Without the sheet
        // dialog no information is requested.
        if (AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>())
        {
            sheet->SetTarget(entry.name, entry.classId, entry.appearance);
            socket.send_eSUB_CMD_FRIEND_INFO(characterId);
        }
        break;
    case kChoiceWhisper:
        CommunityWhisperTo(entry.name);
        break;
    case kChoiceAddFriend:
        // A friend is invited by name, as in AddFriendDialog_cl::InviteListed, while the party and
        // force invitations send the id as well.
        socket.send_eSUB_CMD_FRIEND_INVITE(entry.name);
        break;
    case kChoiceAccept:
        AnswerCommunityFriendRequest(entry, kCommunityAccept);
        break;
    case kChoiceRefuse:
        AnswerCommunityFriendRequest(entry, kCommunityRefuse);
        break;
    case kChoicePartyInvite:
        socket.send_eSUB_CMD_PARTY_INVITE(characterId, entry.name, 0);
        break;
    case kChoiceLeagueInvite:
        CommunityInviteToLeague(entry);
        break;
    case kChoiceDeleteFriend:
        // Nothing is deleted at this point: the packet leaves from the pop-up's button.
        ConfirmDeleteFriend(entry.characterId);
        break;
    case kChoiceRoomVisit:
        CommunityVisitRoom(entry);
        break;
    case kChoiceForceInvite:
        socket.send_eSUB_CMD_FORCE_INVITE(characterId, entry.name, 0);
        break;
    default:
        break;
    }
}

bool CommunityDialog_cl::ConfirmDeleteFriend(uint32_t characterId) const
{
    const CommunityFriendInfo* entry = CCommunityManager::GetInstance().FindFriend(characterId);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!entry || !box) return false;
    // The callback keeps the id by value and not the entry, because it runs after this method has
    // returned and the friend list may have changed by then. Button 0 sends the deletion; another
    // button sends nothing.
    box->OpenPopup(
        kDeleteFriendPopup, kDeleteFriendPopup,
        [characterId](int32_t button)
        {
            if (button == kCommunityDeleteConfirmButton)
                CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_DELETE(static_cast<int32_t>(characterId),
                                                                          kCommunityDeleteFlag);
            return true;
        },
        entry->name.c_str());
    return true;
}

void CommunityDialog_cl::_OnTreeRightClick(const VOnExternalInterfaceCall& call)
{
    // Target and source are set together before the menu opens, since FindMenuTarget reads both; a
    // source left from another list would send the id to the wrong lookup.
    m_menuTargetId = call.Arg(0).GetInt();
    m_menuSource = kSourceFriendTree;
    OpenFriendRightMenu();
}

void CommunityDialog_cl::_OnRecommendRightClick(const VOnExternalInterfaceCall& call)
{
    m_menuTargetId = call.Arg(0).GetInt();
    // Recommended users and the recruiting board share one menu, so the source alone keeps their
    // lookups apart.
    m_menuSource = kSourceRecommended;
    OpenRecruitRightMenu();
}

void CommunityDialog_cl::_OnRecommendListClick(const VOnExternalInterfaceCall& call)
{
    // The id is read as 64 bits and cut to the signed 32-bit field, and FindMenuTarget casts it
    // back: 3000000000 is kept as -1294967296 and comes out as 3000000000 again.
    m_menuTargetId = static_cast<int32_t>(call.Arg(0).GetInt64());
    m_menuSource = kSourceRecruitBoard;
    OpenRecruitRightMenu();
}
