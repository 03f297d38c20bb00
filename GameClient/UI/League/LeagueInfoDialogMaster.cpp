/*
 * Runs the settings pop-up of the league window, where the rights and allowance of the positions,
 * the custom position names and the public setting are changed. Opening it copies the league's
 * stored values into edit members. The movie's drop-down and check buttons then alter those copies
 * for the position in m_editPosition. Applying compares the copies with what CLeagueManager holds
 * and, if something differs and the player has the authority, asks for confirmation or sends a
 * packet. The stored league is read here but not written, so until the server answers the copies
 * and the league can differ.
 */
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include <iterator>

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UITextArgs.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
constexpr uint16_t kAuthorityConfirmPopup = 21015;
constexpr uint16_t kOnlyMasterOpensPopup = 57015;
constexpr int32_t kSettingSoundKind = 4;
// The authority check buttons in the movie's order: the bit each shows and the bits it sets or clears (the two
// league inventory rights go together).
struct CheckButton
{
    uint32_t shown;
    uint32_t toggled;
};
// The index in this table is the button number the movie sends. Buttons 4 and 5 show different
// bits but share the mask 0x00C. With a rights word of 0x010, switching button 4 on gives 0x01C,
// so button 5 also counts as on the next time the position is shown.
constexpr CheckButton kCheckButtons[] = {{0x010, 0x010}, {0x001, 0x001}, {0x002, 0x002},
                                         {0x020, 0x020}, {0x004, 0x00C}, {0x008, 0x00C}};
// The positions of the authority drop-down before the custom ones (3, 2 and 1, while they have a name).
constexpr int32_t kFixedDropdownPositions[] = {7, 5, 4, 0};
// The custom positions, in the order the pop-up edits their names.
constexpr int32_t kCustomPositions[] = {3, 2, 1};

// Turns a custom position, 1 to 3, into its index 0 to 2 in the stored names. Position 0 must not
// be passed: the subtraction would give -1, which becomes a huge index once it is unsigned.
size_t CustomNameIndex(int32_t position)
{
    return static_cast<size_t>(position - 1);
}

// The pop-up names positions 3, 2 and 1, then position 1 twice more.
VScaleformValueArg TitleNameArgs(const std::array<std::u16string, 3>& byPosition)
{
    // The stored names run from position 1 upwards, the movie's arguments from position 3
    // downwards, hence the reversed indexes.
    return VScaleformValueArg{byPosition[2], byPosition[1], byPosition[0], byPosition[0], byPosition[0]};
}

// What the player typed (UTF-8), as wide text kept to a position name's length.
std::u16string TypedPositionName(const std::string& typed)
{
    // The text is converted before it is cut, so the length limit applies to wide characters and
    // not to UTF-8 bytes, of which one character may need several.
    char16_t buffer[kUITextConversionCapacity];
    Utf8ToWide(buffer, typed.c_str());
    return BoundedText(std::u16string(buffer), LeagueInfoDialog_cl::kPositionNameChars);
}
} // namespace

void LeagueInfoDialog_cl::SetMasterPopupTexts() const
{
    InvokeMovie(kMasterPopupClip, "SetText", UITextArgs({28150, 28217}));
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupTabText", UITextArgs({28146, 28231, 28151, 28154}));
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupTitleText",
                UITextArgs({28198, 28155, 28156, 28157, 28199, 28200, 28201}));
    // Captions are matched by their place in the argument list. The empty ones must stay, or the
    // captions after them would move into the wrong fields.
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupPermissionText",
                UITextArgs({28160, 28161, 28162, 28163, kEmptyCaption, 28187, kEmptyCaption, kEmptyCaption, 28168}));
}

void LeagueInfoDialog_cl::OpenMasterPopup()
{
    // The position authority alone decides who may open the pop-up. The allowance authority is
    // asked later, when a changed allowance is applied.
    if (!HasMyAuthority(kPositionAuthority)) return;
    // The refreshes come before the pop-up is shown. They replace edits left from an earlier
    // opening with the league's present values, so unapplied changes are dropped.
    RefreshPublicSetting();
    RefreshPositionNames();
    RefreshPermissions();
    RefreshMasterPopup();
    ShowMasterPopup(true);
}

void LeagueInfoDialog_cl::RefreshPublicSetting() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeMovie(kMasterPopupClip, "SetPublicToggleSetting", VScaleformValueArg{leagues.GetMyLeague().openFlag != 0});
}

void LeagueInfoDialog_cl::RefreshPositionNames()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const auto& names = leagues.GetMyLeague().positionNames;
    // The edits are kept in the order of kCustomPositions: entry 0 is position 3 and entry 2 is
    // position 1. OnClickPositionNames relies on this when it pairs an edit with its position.
    m_positionNameEdits = {names[2], names[1], names[0]};
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupTitleName", TitleNameArgs(names));
}

// Starts the permission tab again from the stored values. ResetEdits has to run first, because
// ShowEditedPosition reads the copied rights, the copied allowances and m_editPosition that it
// sets.
void LeagueInfoDialog_cl::RefreshPermissions()
{
    if (!CLeagueManager::GetInstance().IsInLeague()) return;
    ResetEdits();
    SendPermissionDropdown();
    ShowEditedPosition();
}

// Overwrites the edit copies of the positions from 0 to kGradeCount - 1, so whatever was changed
// but not applied is lost.
void LeagueInfoDialog_cl::ResetEdits()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    for (int32_t position = 0; position < CLeagueManager::kGradeCount; ++position)
    {
        m_editRights[static_cast<size_t>(position)] = leagues.GetGradeRights(position);
        m_editAllowances[static_cast<size_t>(position)] = leagues.GetGradeWithdrawal(position);
    }
    m_editPosition = kFirstEditedPosition;
}

void LeagueInfoDialog_cl::SendPermissionDropdown()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // m_dropdownPositions translates a drop-down index back into a position. If positions 3 and 1
    // have names and 2 has none, the list is 7, 5, 4, 0, 3, 1, so index 4 means position 3 and
    // index 5 means position 1.
    m_dropdownPositions.assign(std::begin(kFixedDropdownPositions), std::end(kFixedDropdownPositions));
    for (const int32_t custom : kCustomPositions)
        if (!leagues.GetMyLeague().positionNames[CustomNameIndex(custom)].empty())
            m_dropdownPositions.push_back(custom);
    // The list is cut from its end, so custom positions go first. With a position count of 5 and
    // three names, 7, 5, 4, 0, 3 remain.
    if (m_dropdownPositions.size() > static_cast<size_t>(leagues.GetPositionCount()))
        m_dropdownPositions.resize(static_cast<size_t>(leagues.GetPositionCount()));
    VScaleformMovieInstance* movie = GetMovieValue(kMasterPopupClip).GetMovie();
    VScaleformValue entries;
    // The index list is complete by now, so a missing movie or a failed array costs the menu's
    // texts but leaves OnPermissionDropdownChange with a valid list.
    if (!movie || !movie->CreateArray(entries)) return;
    // The texts follow the order of m_dropdownPositions. The movie reports a choice by index, so a
    // different order here would make the player edit another position than the one chosen.
    for (const int32_t position : m_dropdownPositions)
        entries.PushBack(VScaleformValue(leagues.GetLeagueText(position)));
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupPermissionDropdownMenu", VScaleformValueArg{entries});
}

// Draws the edit copies of m_editPosition, not the stored league, so unapplied changes come back
// when the player returns to a position. m_editPosition must lie from 0 to kGradeCount - 1, since
// it indexes the allowances directly.
void LeagueInfoDialog_cl::ShowEditedPosition() const
{
    VScaleformValueArg checks(static_cast<uint32_t>(std::size(kCheckButtons)));
    for (uint32_t button = 0; button < std::size(kCheckButtons); ++button)
        checks.Set(button, VScaleformValue(HasEditedRight(m_editPosition, kCheckButtons[button].shown)));
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterCheckBtn", checks);
    InvokeMovie(kMasterPopupClip, "SetLeagueMasterWithdrawal",
                VScaleformValueArg{m_editAllowances[static_cast<size_t>(m_editPosition)]});
}

bool LeagueInfoDialog_cl::HasEditedRight(int32_t position, uint32_t bit) const
{
    if (position < 0 || position >= CLeagueManager::kGradeCount) return false;
    return (m_editRights[static_cast<size_t>(position)] & bit) != 0;
}

void LeagueInfoDialog_cl::SetRightBit(uint32_t& word, uint32_t bit, bool on)
{
    // The mask may hold several bits, which change together. With the word 0x01D, the mask 0x00C
    // and off, the result is 0x011; bits outside the mask keep their value.
    word = on ? (word | bit) : (word & ~bit);
}

void LeagueInfoDialog_cl::OnPermissionDropdownChange(int32_t index, int32_t allowance)
{
    // The allowance sent along belongs to the position being left, so it is stored before
    // m_editPosition moves. If position 7 is shown and the player picks index 3 with 50 in the
    // field, 50 goes to position 7 and then position 0 is shown. An index outside the list keeps
    // the position but still stores the value.
    m_editAllowances[static_cast<size_t>(m_editPosition)] = allowance;
    if (index >= 0 && static_cast<size_t>(index) < m_dropdownPositions.size())
        m_editPosition = m_dropdownPositions[static_cast<size_t>(index)];
    ShowEditedPosition();
}

void LeagueInfoDialog_cl::_OnPermissionDropdownChange(const VOnExternalInterfaceCall& call)
{
    // The callback row accepts any number of arguments, so the count is checked here before two of
    // them are read.
    if (call.m_iArgCount < 2) return;
    OnPermissionDropdownChange(call.Arg(0).GetInt(), call.Arg(1).GetInt());
}

void LeagueInfoDialog_cl::OnCheckToggle(int32_t button, bool on)
{
    if (button < 0 || static_cast<size_t>(button) >= std::size(kCheckButtons)) return;
    // This changes the edit copy and nothing else; the new word leaves the client with the next
    // confirmed apply.
    SetRightBit(m_editRights[static_cast<size_t>(m_editPosition)], kCheckButtons[static_cast<size_t>(button)].toggled,
                on);
}

void LeagueInfoDialog_cl::_OnCheckToggle(const VOnExternalInterfaceCall& call)
{
    OnCheckToggle(call.Arg(0).GetInt(), call.Arg(1).GetBool());
}

// The league's words change when the server's authority message arrives, which does not redraw the pop-up.
void LeagueInfoDialog_cl::OnClickPermissionApply(int32_t allowance)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    // The allowance of the position on show arrives with the click, so it must enter the copies
    // before they are compared below. Otherwise the last typed value would be missed.
    m_editAllowances[static_cast<size_t>(m_editPosition)] = allowance;
    bool rightsChanged = false;
    bool allowancesChanged = false;
    std::u16string changedNames;
    for (int32_t position = 0; position < CLeagueManager::kGradeCount; ++position)
    {
        const bool rights = leagues.GetGradeRights(position) != m_editRights[static_cast<size_t>(position)];
        const bool allowances = leagues.GetGradeWithdrawal(position) != m_editAllowances[static_cast<size_t>(position)];
        rightsChanged = rightsChanged || rights;
        allowancesChanged = allowancesChanged || allowances;
        // A changed position without a text is left out of the list of names, yet it still counts
        // as a change. Names are joined from the lowest position up, for example "A, B" if
        // positions 5 and 7 changed and are called A and B.
        const std::u16string name = (rights || allowances) ? leagues.GetLeagueText(position) : std::u16string();
        if (name.empty()) continue;
        if (!changedNames.empty()) changedNames += u", ";
        changedNames += name;
    }
    // Both kinds of change go out in one packet, so a player who lacks the authority for one of
    // them sends neither.
    if (rightsChanged && !HasMyAuthority(kPositionAuthority)) return;
    if (allowancesChanged && !HasMyAuthority(kAllowanceAuthority)) return;
    MessageBoxDialog_cl* box = GetMessageBox();
    if ((!rightsChanged && !allowancesChanged) || !box) return;
    box->OpenPopup(
        kAuthorityConfirmPopup, kAuthorityConfirmPopup,
        [](int32_t button)
        {
            // The answer comes later, when the window may be gone, so it is looked up again
            // instead of being captured. The values are read at that moment too, so edits made
            // while the box is open are part of what is sent.
            const LeagueInfoDialog_cl* window = FindDialog<LeagueInfoDialog_cl>();
            if (button != 0 || !window) return true;
            std::array<int32_t, CLeagueManager::kGradeCount> rights{};
            std::array<int32_t, CLeagueManager::kGradeCount> allowances{};
            for (int32_t position = 0; position < CLeagueManager::kGradeCount; ++position)
            {
                // The packet takes the values of the whole range of positions, changed or not,
                // which is why both arrays are filled completely.
                rights[static_cast<size_t>(position)] = static_cast<int32_t>(window->GetEditRights(position));
                allowances[static_cast<size_t>(position)] = window->GetEditAllowance(position);
            }
            CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_AUTH_CHANGE(rights.data(), allowances.data());
            return true;
        },
        changedNames.c_str());
}

void LeagueInfoDialog_cl::_OnClickPermissionApply(const VOnExternalInterfaceCall& call)
{
    OnClickPermissionApply(call.Arg(0).GetInt());
}

// Names free of forbidden words are sent even when another name is refused.
void LeagueInfoDialog_cl::OnClickPositionNames(const std::string& name3, const std::string& name2,
                                               const std::string& name1)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    // The typed names are kept in shortened form before the authority is checked, and the
    // comparison below uses that form. A text that equals the stored name once cut to length
    // counts as unchanged.
    m_positionNameEdits = {TypedPositionName(name3), TypedPositionName(name2), TypedPositionName(name1)};
    if (!HasMyAuthority(kPositionAuthority)) return;
    const auto& stored = leagues.GetMyLeague().positionNames;
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    bool masked = false;
    bool sent = false;
    for (size_t edit = 0; edit < std::size(kCustomPositions); ++edit)
    {
        const int32_t position = kCustomPositions[edit];
        std::u16string& name = m_positionNameEdits[edit];
        if (name == stored[CustomNameIndex(position)]) continue;
        // The word filter belongs to the chat dialog, so a name can be refused only while that
        // dialog exists.
        const bool thisMasked = chat && chat->FilterSlang(name);
        masked = masked || thisMasked;
        if (thisMasked) continue;
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE(position, name);
        sent = true;
    }
    if (!masked) return;
    // The stored names are put back only if no name was sent. If position 3 is refused but
    // position 2 goes out, a reset would also show the old name of position 2, because the stored
    // one has not changed yet.
    if (!sent) InvokeMovie(kMasterPopupClip, "SetLeagueMasterPopupTitleName", TitleNameArgs(stored));
    ChattingDialog_cl::TellForbiddenWord();
}

void LeagueInfoDialog_cl::_OnClickPositionNames(const VOnExternalInterfaceCall& call)
{
    OnClickPositionNames(call.Arg(0).GetString(), call.Arg(1).GetString(), call.Arg(2).GetString());
}

// The stored setting and the movie's toggle change when the server answers.
void LeagueInfoDialog_cl::OnSelectPublicToggle(bool open) const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Choosing the setting the league already has ends here, with no sound and no packet.
    if (!leagues.IsInLeague() || open == (leagues.GetMyLeague().openFlag != 0)) return;
    if (IUISoundPlayer* sound = IUISoundPlayer::Get())
        sound->PlayActSound(open ? "GameSetting_On" : "GameSetting_Off", kSettingSoundKind);
    // The sound has already played at this point, also for a player who is not the master and gets
    // the notice below in place of a packet.
    if (leagues.IsLeagueMaster(MyPlayerId()))
    {
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_OPEN_OR_NOT(leagues.GetMyLeague().leagueId,
                                                                       static_cast<uint8_t>(open ? 1 : 0));
        return;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kOnlyMasterOpensPopup, kOnlyMasterOpensPopup, nullptr);
}

void LeagueInfoDialog_cl::_OnSelectPublicToggle(const VOnExternalInterfaceCall& call)
{
    OnSelectPublicToggle(call.Arg(0).GetBool());
}
