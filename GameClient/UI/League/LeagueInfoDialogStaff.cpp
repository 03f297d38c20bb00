/*
 * Fills the window's member list and lets a player with the rights give a member another position,
 * dismiss or kick them. A click on a row stores the member's id in m_menuMemberId and opens the
 * panel's context menu. The choice made there either opens the setup sub-window or asks to confirm
 * a kick, and the sub-window's buttons act on that same id. Because an id is kept and not a
 * pointer, the later steps look the member up again and stop if the member has left. Results go to
 * the server as packets; the member data is not changed here.
 */
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/GeneralTexts.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kMemberOnlineText = 2501;
constexpr uint16_t kSetPositionText = 28151;
constexpr uint16_t kKickText = 28152;
constexpr uint16_t kKickConfirmPopup = 21032;
constexpr uint16_t kKickRefusedPopup = 21034;
constexpr uint16_t kPositionFullPopup = 21040;
constexpr uint16_t kDismissConfirmPopup = 21014;
constexpr int32_t kApplyButton = 0;
constexpr int32_t kDismissButton = 1;
constexpr uint8_t kOrdinaryMember = 0;
// The member list's order: the master, then the positions from the highest to the ordinary member.
constexpr uint8_t kStaffListPositions[] = {CLeagueManager::kMasterGrade, 7, 6, 5, 4, 3, 2, 1, 0};

// The setup sub-window's radio buttons: the position each gives, and how many may hold a fixed position (a custom
// position, 0 here, is given while it has a name).
struct SetupPostRadio
{
    uint8_t position;
    int32_t holders;
};
// The row's index is the radio number exchanged with the movie, so the order matters: position 5
// is radio 1 and may have three holders. The last three rows stand in the order in which the
// custom names are sent, 3, 2, 1.
constexpr SetupPostRadio kSetupPostRadios[] = {{7, 1}, {5, 3}, {4, 10}, {3, 0}, {2, 0}, {1, 0}};

// "Online", else how long ago an offline member logged out (nothing when the server sent no time).
std::u16string MemberStatusText(const STLeagueMemberInfo& member)
{
    if (member.value5 != 0) return GetUIString(kMemberOnlineText);
    std::u16string since;
    if (member.value13 > 0) LeagueInfoDialog_cl::FormatElapsedTime(member.value13, since);
    return since;
}

// Gives -1 for a position that has no radio, such as 0 or 6. The setup sub-window then opens with
// that value as its selection.
int32_t RadioOfPosition(uint8_t position)
{
    for (size_t radio = 0; radio < std::size(kSetupPostRadios); ++radio)
        if (kSetupPostRadios[radio].position == position) return static_cast<int32_t>(radio);
    return -1;
}
} // namespace

void LeagueInfoDialog_cl::RefreshStaffList() const
{
    if (!CLeagueManager::GetInstance().IsInLeague()) return;
    // AddStaffListRows adds rows and removes none, so the list has to be emptied before the
    // positions are gone through.
    InvokeRoot("SetStaffListClear");
    for (const uint8_t position : kStaffListPositions)
        AddStaffListRows(position);
}

// Walks through the members once per position and picks those who hold it, which groups the list
// by position without sorting. Within a position the rows keep the order of the member container.
// If the player's own entry is missing, no rows are sent, since the comparison of positions needs
// it.
void LeagueInfoDialog_cl::AddStaffListRows(uint8_t position) const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const uint32_t myId = MyPlayerId();
    const STLeagueMemberInfo* me = leagues.FindMember(myId);
    if (!me) return;
    const std::u16string positionName = leagues.GetLeagueText(position);
    const bool mayManage = me->Grade() == CLeagueManager::kMasterGrade || HasMyAuthority(kPositionAuthority) ||
                           HasMyAuthority(kKickAuthority);
    for (const auto& [charId, member] : leagues.GetMembers())
    {
        if (member.Grade() != position) continue;
        // A row can be managed only if its member stands strictly below the player. At position 5
        // with a fitting right, rows of position 4 and lower qualify; another member at 5 and the
        // player's own row do not.
        const bool manageable = mayManage && charId != myId && me->Grade() > member.Grade();
        InvokeRoot("SetStaffList",
                   VScaleformValueArg{member.name, DecimalText(member.value9), GetCharacterInfoText(member.value11),
                                      positionName, GetLocationName(static_cast<uint16_t>(member.value6)), MemberStatusText(member),
                                      member.value5 != 0, charId, manageable});
        // The league has one master.
        if (position == CLeagueManager::kMasterGrade) return;
    }
}

void LeagueInfoDialog_cl::OnClickStaffList(uint32_t charId)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (leagues.IsLeagueMaster(charId)) return;
    // One of the two rights is enough to open the menu. Both flags are passed on with it, so the
    // entry for the missing right can be told apart.
    const bool positionRight = HasMyAuthority(kPositionAuthority);
    const bool kickRight = HasMyAuthority(kKickAuthority);
    if (!positionRight && !kickRight) return;
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel || !panel->GetMovieValue(InGamePanel_cl::kIconManagerClip).IsDisplayObject()) return;
    panel->ContextMenu().SetShown(true);
    // The id is stored after the checks above, so a click that opens no menu leaves the earlier
    // choice of member in place.
    m_menuMemberId = charId;
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuType", VScaleformValueArg{kLeagueMenuType});
    // The arguments go in pairs: two texts, two choice numbers, two flags. The numbers are the
    // ones OnStaffMenuChoice compares with.
    panel->InvokeMovie(InGamePanel_cl::kIconManagerClip, "RightMenuOpen",
                       VScaleformValueArg{VScaleformValue(GetUIString(kSetPositionText)),
                                          VScaleformValue(GetUIString(kKickText)), VScaleformValue(kMenuSetPosition),
                                          VScaleformValue(kMenuKick), VScaleformValue(positionRight),
                                          VScaleformValue(kickRight)});
}

void LeagueInfoDialog_cl::_OnClickStaffList(const VOnExternalInterfaceCall& call)
{
    // A character id is an unsigned 32-bit number. It is read as 64 bits because ids above
    // 2147483647 do not fit a signed 32-bit value.
    OnClickStaffList(static_cast<uint32_t>(call.Arg(0).GetInt64()));
}

void LeagueInfoDialog_cl::OnStaffMenuChoice(int32_t choice)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Time has passed since the row was clicked, so the member may have left the league; then the
    // choice does nothing.
    const STLeagueMemberInfo* target = leagues.FindMember(m_menuMemberId);
    if (!target) return;
    if (choice == kMenuSetPosition)
    {
        if (leagues.IsInLeague()) OpenSetupPost(*target);
        return;
    }
    MessageBoxDialog_cl* box = GetMessageBox();
    if (choice != kMenuKick || !box) return;
    // A holder of the kicking right is the master's alone to kick, and a member kicks only below the own position
    // (as the member list offers the rows).
    const STLeagueMemberInfo* mine = leagues.FindMember(MyPlayerId());
    // The master passes without a look at the target's rights. A member at position 5 passes for a
    // target at 4 who lacks the kicking right, but is refused for a 4 who has it and for another
    // 5. Without an own entry there is nothing to compare, and the answer is a refusal.
    const bool allowed =
        leagues.IsLeagueMaster(MyPlayerId()) ||
        (!leagues.HasAuthority(target->charId, kKickAuthority) && mine && mine->Grade() > target->Grade());
    if (!allowed)
    {
        box->OpenPopup(kKickRefusedPopup, kKickRefusedPopup, nullptr);
        return;
    }
    // The id is copied for the callback, since the pointer into the member data may no longer be
    // valid when the player answers. It also ties the kick to the member named in the box, even if
    // another row is clicked meanwhile.
    const uint32_t targetId = target->charId;
    box->OpenPopup(
        kKickConfirmPopup, kKickConfirmPopup,
        [targetId](int32_t button)
        {
            if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_KICK(static_cast<int32_t>(targetId));
            return true;
        },
        target->name.c_str());
}

void LeagueInfoDialog_cl::OpenSetupPost(const STLeagueMemberInfo& target)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const auto& names = leagues.GetMyLeague().positionNames;
    InvokeRoot("SetGetTitleType", VScaleformValueArg{0});
    InvokeRoot("SetGetTitleList", VScaleformValueArg{names[2], names[1], names[0]});
    const int32_t radio = RadioOfPosition(target.Grade());
    InvokeRoot("SetGetTitleRadioSelected", VScaleformValueArg{radio});
    // Keeping the present position's radio, or -1, replaces the choice left from an earlier
    // member. Pressing apply without touching a radio therefore sends no change.
    m_setupPostRadio = radio;
    // A radio is open to a player whose own position is above the one it gives.
    const STLeagueMemberInfo* mine = leagues.FindMember(MyPlayerId());
    // Without an own entry the position counts as -1, which is above none of the radios, so they
    // are all closed.
    const int32_t myPosition = mine ? mine->Grade() : -1;
    // There is one slot more than there are radios. Slots 0 to 5 belong to the radios; slot 6 is
    // on when the target is above an ordinary member, the same condition the dismiss button is
    // checked against later.
    VScaleformValueArg enabled(static_cast<uint32_t>(std::size(kSetupPostRadios) + 1));
    for (uint32_t index = 0; index < std::size(kSetupPostRadios); ++index)
        enabled.Set(index, VScaleformValue(myPosition > kSetupPostRadios[index].position));
    enabled.Set(static_cast<uint32_t>(std::size(kSetupPostRadios)), VScaleformValue(target.Grade() != kOrdinaryMember));
    InvokeRoot("SetGetTitleListEnable", enabled);
    m_setupPostOpen = true;
    InvokeRoot("SetGetTitleVisible", VScaleformValueArg{true});
}

void LeagueInfoDialog_cl::HideSetupPost()
{
    m_setupPostOpen = false;
    InvokeRoot("SetGetTitleVisible", VScaleformValueArg{false});
}

// Acts on the member in m_menuMemberId and the radio in m_setupPostRadio. Apply sends a new
// position if the chosen one is free, dismiss asks for confirmation first. The sub-window closes
// afterwards whatever the outcome.
void LeagueInfoDialog_cl::OnClickSetupPostButton(int32_t button)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const STLeagueMemberInfo* target = leagues.FindMember(m_menuMemberId);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (target && button == kApplyButton && leagues.IsInLeague())
    {
        int32_t position = -1;
        bool full = false;
        // The radio number comes from the movie or is -1 when nothing was selected, so it is
        // checked before it indexes the table. Outside the table, position stays -1 and nothing is
        // sent.
        if (m_setupPostRadio >= 0 && static_cast<size_t>(m_setupPostRadio) < std::size(kSetupPostRadios))
        {
            const SetupPostRadio& radio = kSetupPostRadios[static_cast<size_t>(m_setupPostRadio)];
            const bool fixed = radio.holders > 0;
            // A fixed position is open while it has fewer holders than its limit: position 5 is
            // free with two holders and full with three. A custom position has no limit and needs
            // a name instead.
            const bool open = fixed ? leagues.CountMembersOfGrade(radio.position) < radio.holders
                                    : !leagues.GetMyLeague().positionNames[radio.position - 1u].empty();
            if (open) position = radio.position;
            // Only a fixed position can be full. Applying a custom position without a name ends
            // with neither packet nor notice.
            full = fixed && !open;
        }
        // Choosing the position the member already has sends nothing.
        if (position >= 0 && position != target->Grade())
            CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE(
                static_cast<int32_t>(target->charId), static_cast<uint8_t>(position), 0);
        else if (position < 0 && full && box)
            box->OpenPopup(kPositionFullPopup, kPositionFullPopup, nullptr);
    }
    if (target && button == kDismissButton && target->Grade() != kOrdinaryMember && box)
    {
        // The member of the menu when the player confirms.
        box->OpenPopup(
            kDismissConfirmPopup, kDismissConfirmPopup,
            [](int32_t answer)
            {
                const LeagueInfoDialog_cl* window = FindDialog<LeagueInfoDialog_cl>();
                if (answer == 0 && window)
                    CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE(
                        static_cast<int32_t>(window->GetMenuMemberId()), kOrdinaryMember, 1);
                return true;
            },
            target->name.c_str());
    }
    HideSetupPost();
}

void LeagueInfoDialog_cl::_OnClickSetupPostButton(const VOnExternalInterfaceCall& call)
{
    OnClickSetupPostButton(call.Arg(0).GetInt());
}

void LeagueInfoDialog_cl::_OnChangeSetupPostRadio(const VOnExternalInterfaceCall& call)
{
    // The value is stored as it comes; OnClickSetupPostButton checks its range before using it.
    m_setupPostRadio = call.Arg(0).GetInt();
}
