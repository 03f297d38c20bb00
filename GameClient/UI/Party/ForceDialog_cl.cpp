/*
 * Draws the other members of the player's force as frames and offers a context menu for each of
 * them and for the player. The data stays in CForceMgr, which marks what changed with bits per
 * member and for the force; Update turns those bits into movie calls while the window is open. A
 * changed member list rebuilds all frames and marks every member, so the details follow on a later
 * update. The menus remember the chosen member's id, and the click handler looks the record up
 * again before it sends a request or opens a question.
 */
#include "GameClient/UI/Party/ForceDialog_cl.h"

#include <optional>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Party/MemberFrameMenu.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kForceTextReady = 31047;
constexpr uint16_t kForceStatusTexts[] = {8400, 8402, 8403};
constexpr uint16_t kForceTextLeaveForce = 60215;
constexpr uint16_t kForcePopupChangeMaster = 60206;
constexpr uint16_t kForcePopupKick = 60207;
constexpr uint16_t kForcePopupLeave = 60277;
constexpr uint16_t kForcePopupLeaveFlaggedSector = 53132;
constexpr uint16_t kForcePopupLeaveMaze = 60204;
constexpr uint16_t kForcePopupLeaveMazeAgain = 60205;
// The mazes a member leaves with one question, and the kind whose kick is refused.
constexpr uint8_t kForcePlainLeaveMazes[] = {5, 6, 11};
constexpr uint8_t kForceFixedPartyMaze = 0;
// A member frame is a player's frame (the party frame's movie also shows helpers).
constexpr int32_t kForcePlayerFrame = 1;
constexpr int32_t kForcePortraitVariants = 6;
constexpr int32_t kForceMenuEntries = 6;

using MemberFrameMenu::Entry;

// The member's change bits in the order a pass draws them; each row names the bits it clears together.
struct ForceMemberBit
{
    // A row applies when at least one of its test bits is set. RefreshMember also switches on this
    // value, so a combined mask here needs a case label with the same combination.
    uint32_t test;
    uint32_t clear;
};
// The order matters for the location: the dirty row recomputes the list state, which may mark the
// state row, and that row comes later so the result is drawn in the same pass.
constexpr ForceMemberBit kForceMemberBits[] = {
    {ForceMember::kPresenceBit, ForceMember::kPresenceBit},
    {ForceMember::kLevelBit | ForceMember::kNameBit, ForceMember::kLevelBit | ForceMember::kNameBit},
    {ForceMember::kLocationKeyBit, ForceMember::kLocationKeyBit},
    {ForceMember::kSecondValueBit, ForceMember::kSecondValueBit},
    {ForceMember::kStateValueBit, ForceMember::kStateValueBit},
    {ForceMember::kLocationDirtyBit, ForceMember::kLocationDirtyBit},
    {ForceMember::kLocationStateBit, ForceMember::kLocationStateBit},
    {ForceMember::kReadyBit, ForceMember::kReadyBit},
};

bool ForceIsLocalPlayer(uint32_t charId)
{
    // The existence test comes first, so the object id is read only when there is a local player.
    // Without one, no id counts as the player's own.
    return LocalPlayerView::Exists() && LocalPlayerView::ObjectId() == charId;
}

Entry ForceMenuEntry(int32_t choice, uint16_t label, bool enabled)
{
    return {choice, enabled, GetUIString(label)};
}

void ForceSetHudLeaderMark(bool on)
{
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetLeader(on);
}

void ForceSendChangeMaster(uint32_t charId)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_CHANGE_MASTER(static_cast<int32_t>(charId));
}

void ForceSendKickOut(uint32_t charId)
{
    CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_KICK_OUT(static_cast<int32_t>(charId));
}

bool ForceSendLeaveOnFirstButton(int32_t button)
{
    if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_LEAVE();
    return true;
}

// The second question of leaving a maze: only its second button leaves.
bool ForceLeaveOnSecondButton(int32_t button)
{
    // The leaving button is the opposite of the first question's: button 0 and then button 1
    // leaves, while pressing button 0 twice stays in the force.
    if (button == 1) CPacketParser::ClientSocket().send_eSUB_CMD_FORCE_LEAVE();
    return true;
}

bool ForceAskAgainOnFirstButton(int32_t button)
{
    if (button != 0) return true;
    // Called from within the first box's own answer, so the second question is reserved with the
    // box and not opened directly.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->ReservePopup(kForcePopupLeaveMazeAgain, &ForceLeaveOnSecondButton, 1, nullptr, 1);
    return true;
}
} // namespace

const MovieCallbackRows<ForceDialog_cl> ForceDialog_cl::kCallbacks = {
    {"onClickRightForceMenu", MovieCallback<ForceDialog_cl>::kAnyArgs, &ForceDialog_cl::_OnClickRightForceMenu},
};

void ForceDialog_cl::_OnClickRightForceMenu(const VOnExternalInterfaceCall& call)
{
    // A call without an argument is dropped, as the member id is read from the first one.
    if (call.m_iArgCount < 1) return;
    OpenRightMenu(static_cast<uint32_t>(call.Arg(0).GetInt()));
}

void ForceDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    CForceMgr& force = CForceMgr::GetInstance();
    if (!IsOpen() || !force.IsInForce()) return;
    std::vector<const ForceMember*> members;
    force.GetMemberList(members);
    // The ids are collected before anything is refreshed, since RefreshMember clears the very bits
    // tested here and can have the location state recomputed. After this loop the record pointers
    // are no longer used.
    std::vector<uint32_t> changed;
    for (const ForceMember* member : members)
        if (force.HasMemberChanges(member->charId)) changed.push_back(member->charId);
    for (const uint32_t charId : changed) RefreshMember(charId);
    // Runs after the members. When it rebuilds the frames it marks every member again, and those
    // marks are drawn by the next Update.
    if (force.GetChangeFlags() != 0) RefreshForceState();
    // The flag works once: it is taken back after the question, or the box would be opened on
    // every update.
    if (!force.IsClearShownOnce()) return;
    AskToLeave();
    force.SetClearShownOnce(false);
}

// A reloaded movie gets its texts again at its first opening.
void ForceDialog_cl::UnregisterCallbacks()
{
    // Only this one flag is taken back; the other runtime flags keep their values.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTextsSent);
    UIObjectOf::UnregisterCallbacks();
}

void ForceDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The texts go out once per loaded movie. Without the root clip the flag is not set, so a
    // later Open tries again.
    if ((GetRuntimeFlags() & kRuntimeTextsSent) || !HasMovieValue(GetRootClipName())) return;
    if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
    SetFixedTexts();
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTextsSent);
}

void ForceDialog_cl::SetFixedTexts() const
{
    InvokeRoot("SetReadyString", VScaleformValueArg{GetUIString(kForceTextReady)});
    // An empty text takes index 0, so the status texts start at 1: 8400 is at index 1, 8402 at 2
    // and 8403 at 3.
    std::vector<VScaleformValue> statusTexts{VScaleformValue(std::u16string())};
    for (const uint16_t id : kForceStatusTexts) statusTexts.emplace_back(GetUIString(id));
    InvokeRoot("SetStatusText", VScaleformValueArg(std::move(statusTexts)));
}

void ForceDialog_cl::AddMemberFrame(uint32_t charId) const
{
    const ForceMember* member = CForceMgr::GetInstance().FindMember(charId);
    // The local player gets no frame here, although the member list may contain the player's
    // record.
    if (!member || !HasMovieValue(GetRootClipName()) || ForceIsLocalPlayer(charId)) return;
    // The current value counts only together with a maximum; with a maximum of 0 the frame starts
    // with 0 of 0.
    const int32_t hp = member->maxStateValue != 0 ? member->stateValue : 0;
    // The portrait runs through the classes once per variant: class 2 with thirdByte 1 gives 2 + 6
    // * 1 = 8.
    const int32_t portrait = member->classId + kForcePortraitVariants * member->thirdByte;
    InvokeRoot("AddParty", VScaleformValueArg{kForcePlayerFrame, charId, static_cast<int32_t>(member->level), member->name,
                                              hp, member->maxStateValue, portrait, 0});
}

void ForceDialog_cl::RefreshMember(uint32_t charId) const
{
    CForceMgr& force = CForceMgr::GetInstance();
    // Without the root clip the method returns before it clears a bit, so the changes wait for a
    // later pass.
    if (!force.FindMember(charId) || !HasMovieValue(GetRootClipName())) return;
    for (const ForceMemberBit& row : kForceMemberBits)
    {
        // The record is read again for each bit: recomputing the list state may mark another.
        const ForceMember* member = force.FindMember(charId);
        if (!member || !(member->changeBits & row.test)) continue;
        // The bits go before the work is done. Clearing them afterwards could wipe a mark set
        // during the work. The record pointer is still used below, so removing flags must not move
        // or delete the record.
        force.RemoveMemberFlags(charId, row.clear);
        switch (row.test)
        {
        // Level and name share one movie call, so a change of either sends both and clears both
        // bits.
        case ForceMember::kLevelBit | ForceMember::kNameBit:
            InvokeRoot("SetPartyName", VScaleformValueArg{charId, static_cast<int32_t>(member->level), member->name});
            break;
        case ForceMember::kStateValueBit:
            InvokeRoot("SetPartyState", VScaleformValueArg{charId, member->stateValue, member->maxStateValue});
            break;
        // Draws nothing itself; if the list state is marked as a result, the next row of the table
        // sends it.
        case ForceMember::kLocationDirtyBit: force.UpdateLocationState(charId); break;
        case ForceMember::kLocationStateBit:
            InvokeRoot("SetPartyListState", VScaleformValueArg{charId, member->locationState});
            break;
        case ForceMember::kReadyBit: InvokeRoot("SetReady", VScaleformValueArg{charId, member->ready != 0}); break;
        // The presence, location key and second value rows end here: their bits are cleared, but
        // nothing is drawn for them.
        default: break;
        }
    }
}

void ForceDialog_cl::RefreshForceState() const
{
    if (!HasMovieValue(GetRootClipName())) return;
    CForceMgr& force = CForceMgr::GetInstance();
    // The rebuild waits until the local player exists with an id other than 0xFFFFFFFF.
    // AddMemberFrame recognises the player by that id, and without it the player would get a frame
    // among the others. Until then the bit stays set and each update tries again.
    if ((force.GetChangeFlags() & CForceMgr::kMembersChanged) && LocalPlayerView::Exists() &&
        LocalPlayerView::ObjectId() != static_cast<uint32_t>(-1))
    {
        RebuildMemberFrames();
        force.ClearChangeFlags(CForceMgr::kMembersChanged);
    }
    // Handled after the rebuild, so that the leader mark goes to frames that already stand. This
    // part does not wait for the rebuild when that is put off.
    if (!(force.GetChangeFlags() & CForceMgr::kMasterChanged)) return;
    force.ClearChangeFlags(CForceMgr::kMasterChanged);
    // The player has no frame in this window, so as master the mark is taken off the frames and
    // shown on the head-up display. With another master it is the other way round.
    if (ForceIsLocalPlayer(force.GetMasterID()))
    {
        InvokeRoot("SetPartyLeaderClear");
        ForceSetHudLeaderMark(true);
    }
    else
    {
        InvokeRoot("SetPartyLeader", VScaleformValueArg{force.GetMasterID()});
        ForceSetHudLeaderMark(false);
    }
}

void ForceDialog_cl::RebuildMemberFrames() const
{
    CForceMgr& force = CForceMgr::GetInstance();
    std::vector<const ForceMember*> members;
    force.GetMemberList(members);
    // Ids are copied out of the records because the loop below changes member flags through the
    // manager and looks each member up again.
    std::vector<uint32_t> ids;
    for (const ForceMember* member : members) ids.push_back(member->charId);
    InvokeRoot("AllClearParty");
    for (const uint32_t charId : ids)
    {
        // Both buff rows are emptied before the frame is added, so the buffs added below do not
        // join earlier ones.
        ClearMemberBuff(charId, kBuffRow);
        ClearMemberBuff(charId, kDebuffRow);
        AddMemberFrame(charId);
        // Marks everything as changed, so a following RefreshMember sends name, state, location
        // and ready mark to the new frame, which AddParty alone does not fully cover.
        force.AddMemberFlags(charId, ForceMember::kAllBits);
        std::vector<const ForceMemberBuff*> buffs;
        force.GetMemberBuffs(charId, buffs);
        // Again only ids are kept, as AddForceMemberBuff finds the buff record anew for each one.
        std::vector<int32_t> buffIds;
        for (const ForceMemberBuff* buff : buffs) buffIds.push_back(buff->buffId);
        for (const int32_t buffId : buffIds) AddForceMemberBuff(charId, buffId);
    }
}

void ForceDialog_cl::ResetFrame() const
{
    // Takes the frames and the leader mark away together with the manager's member states, so the
    // display and the data start over at the same point.
    InvokeRoot("AllClearParty");
    ForceSetHudLeaderMark(false);
    CForceMgr::GetInstance().ResetMemberStates();
}

void ForceDialog_cl::OpenRightMenu(uint32_t charId)
{
    if (!MemberFrameMenu::HasIconManager() || !CForceMgr::GetInstance().FindMember(charId) ||
        !LocalPlayerView::Exists() || !GetInGamePanel())
        return;
    // The selection is dropped before a menu opens. If the opening then stops at one of its own
    // checks, a later choice cannot fall on the member of an earlier menu.
    m_selectedMemberId = 0;
    if (ForceIsLocalPlayer(charId))
        OpenMyMenu();
    else
        OpenMemberMenu(charId);
}

void ForceDialog_cl::OpenMemberMenu(uint32_t charId)
{
    CForceMgr& force = CForceMgr::GetInstance();
    const ForceMember* member = force.FindMember(charId);
    if (!MemberFrameMenu::HasIconManager() || !member || !LocalPlayerView::Exists() || !GetInGamePanel()) return;
    MemberFrameMenu::MarkShown();
    const bool online = member->presence != 0;
    const bool master = ForceIsLocalPlayer(force.GetMasterID());
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const bool district = world.IsInDistrict();
    // The order of the entries is their order in the menu. An entry that does not apply is
    // disabled, not left out, so the positions stay the same. Handing over the master role needs
    // an online member, while a kick also works on one who is offline but is refused in a maze of
    // kind 0.
    std::vector<std::optional<Entry>> entries = {
        ForceMenuEntry(kChoiceInfo, 501, online),
        ForceMenuEntry(kChoiceMaster, 60249, master && online),
        ForceMenuEntry(kChoiceKick, 60250, master && !MemberFrameMenu::InMazeOfKind(kForceFixedPartyMaze)),
        ForceMenuEntry(kChoiceWhisper, 505, online),
        ForceMenuEntry(kChoiceFriend, 506, CCommunityManager::GetInstance().IsStranger(charId)),
    };
    if (CGeneral::GetInstance()->GetFeatureSwitch(CGeneral::kMyRoomFeatureSwitch))
        entries.push_back(ForceMenuEntry(kChoiceMyRoom, 29003, district));
    // The menu is given six entries each time. Without the room feature there are five, and this
    // adds an empty optional as the sixth; with it nothing changes.
    entries.resize(kForceMenuEntries);
    MemberFrameMenu::Open(kMenuType, entries);
    // Set last, after the menu has opened, since OnContextMenuClick acts on this id and not on one
    // passed with the click.
    m_selectedMemberId = charId;
}

void ForceDialog_cl::OpenMyMenu()
{
    // Without the text row for leaving there would be a menu with no label, so none is opened.
    if (!MemberFrameMenu::HasIconManager() || !GetInGamePanel() ||
        !GameTableManager::GetInstance()->FindUIString(kForceTextLeaveForce))
        return;
    MemberFrameMenu::MarkShown();
    MemberFrameMenu::Open(kMenuType, {Entry{kChoiceLeave, true, GetUIString(kForceTextLeaveForce)}});
    // The id may be 0 here, because leaving the force is the one choice that needs no member
    // record.
    m_selectedMemberId = LocalPlayerView::Exists() ? LocalPlayerView::ObjectId() : 0;
}

bool ForceDialog_cl::OnContextMenuClick(int32_t choice)
{
    const ForceMember* member = CForceMgr::GetInstance().FindMember(m_selectedMemberId);
    // The member may have gone between opening the menu and the click; then nothing is sent and
    // false is returned. Past this line the record can be null only for the leave choice, so the
    // other cases may read it. A new choice that works without a record has to be excepted here
    // too.
    if (!member && choice != kChoiceLeave) return false;
    switch (choice)
    {
    case kChoiceInfo: CPacketParser::ClientSocket().send_eSUB_CMD_OTHER_CHARACTER_INFO(m_selectedMemberId, 1, 1); break;
    case kChoiceMaster: ConfirmMemberRequest(kForcePopupChangeMaster, &ForceSendChangeMaster); break;
    case kChoiceKick: ConfirmMemberRequest(kForcePopupKick, &ForceSendKickOut); break;
    case kChoiceLeave: LeaveForce(); break;
    case kChoiceWhisper: MemberFrameMenu::WhisperTo(member->name); break;
    case kChoiceFriend: CPacketParser::ClientSocket().send_eSUB_CMD_FRIEND_INVITE(member->name); break;
    case kChoiceMyRoom:
        // Asked again at the click, as the player may have left the district since the entry was
        // enabled.
        if (WorldResourceHandler::GetInstance().IsInDistrict())
            CPacketParser::ClientSocket().send_eSUB_CMD_MYROOM_ENTER_REQ(static_cast<int32_t>(m_selectedMemberId), 0);
        break;
    // An unknown choice is only logged, and the method still returns true.
    default: CDebugLog::GetInstance()->ShowLog(2, "ForceDialog_cl::OnContextMenuClick invalid value(%d)", choice); break;
    }
    return true;
}

// The box keeps the member it was opened for, whatever the menus do meanwhile.
void ForceDialog_cl::ConfirmMemberRequest(uint16_t popupId, void (*send)(uint32_t)) const
{
    const ForceMember* member = CForceMgr::GetInstance().FindMember(m_selectedMemberId);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!member || !box) return;
    const uint32_t charId = m_selectedMemberId;
    box->OpenPopup(popupId, popupId,
                   [charId, send](int32_t button)
                   {
                       // The id and the send function are held by value, so the answer does not
                       // depend on the window or on the member record.
                       if (button == 0) send(charId);
                       return true;
                   },
                   member->name.c_str());
}

void ForceDialog_cl::LeaveForce() const
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    // Three ways out. Outside a maze, or in a maze of kind 5, 6 or 11, one question is enough and
    // button 0 leaves. In a flagged sector the box only informs, and no answer leaves. In any
    // other maze a second question follows. The maze kind is read only when the player is in a
    // maze.
    if (!CPacketParser::GetInstance().IsInMaze() ||
        MemberFrameMenu::Contains(kForcePlainLeaveMazes, WorldResourceHandler::GetInstance().GetMazeKind()))
        box->OpenPopup(kForcePopupLeave, kForcePopupLeave, &ForceSendLeaveOnFirstButton);
    else if (MemberFrameMenu::CurrentSectorFlagged())
        box->OpenPopup(kForcePopupLeaveFlaggedSector, kForcePopupLeaveFlaggedSector, [](int32_t) { return true; });
    else
        box->OpenPopup(kForcePopupLeaveMaze, kForcePopupLeaveMaze, &ForceAskAgainOnFirstButton);
}

// A force the auto-matching formed asks, once its maze is cleared and a district has loaded, whether to leave.
void ForceDialog_cl::AskToLeave() const
{
    // Uses the plain question in every case, without the distinction by maze and sector that
    // LeaveForce makes.
    MessageBoxDialog_cl* box = GetMessageBox();
    if (box && CForceMgr::GetInstance().IsInForce()) box->OpenPopup(kForcePopupLeave, kForcePopupLeave, &ForceSendLeaveOnFirstButton);
}

void ForceDialog_cl::AddForceMemberBuff(uint32_t charId, int32_t buffId) const
{
    if (!HasMovieValue(GetRootClipName())) return;
    const ForceMemberBuff* record = CForceMgr::GetInstance().FindBuff(charId, buffId);
    GameTableManager* tables = GameTableManager::GetInstance();
    // The range is checked before the id is narrowed to 16 bits: 65541 would otherwise become 5
    // and find the row of a different buff.
    const tb_Buff* row = record && buffId >= 0 && buffId <= UINT16_MAX ? tables->FindBuff(static_cast<uint16_t>(buffId)) : nullptr;
    const tb_Buff_Script* script = row ? tables->FindBuffScript(row->scriptId) : nullptr;
    // The lookups build on each other: no buff record means no row, and no row means no script.
    // This one test therefore covers all three, and record and row can be read below.
    if (!script) return;
    CDebugLog::GetInstance()->ShowLog(2, "ForceDialog_cl::AddForceMemberBuff > ID:%d Buff:%d", charId, buffId);
    InvokeRoot("AddBuff", VScaleformValueArg{charId, buffId, std::u16string(script->iconName) + u".png",
                                             record->overlap, static_cast<int32_t>(row->displayKind)});
}

void ForceDialog_cl::RemoveForceMemberBuff(uint32_t charId, int32_t buffId) const
{
    CDebugLog::GetInstance()->ShowLog(2, "ForceDialog_cl::RemoveForceMemberBuff > ID:%d Buff:%d", charId, buffId);
    // No record is looked up, so the icon can be removed even after the manager has dropped the
    // buff.
    InvokeRoot("RemoveBuff", VScaleformValueArg{charId, buffId});
}

void ForceDialog_cl::ClearMemberBuff(uint32_t charId, int32_t kind) const
{
    CDebugLog::GetInstance()->ShowLog(2, "ForceDialog_cl::ClearMemberBuff > ID:%d BuffType:%d", charId, kind);
    // The kind picks the row to empty; RebuildMemberFrames calls this once with kBuffRow and once
    // with kDebuffRow.
    InvokeRoot("ClearBuff", VScaleformValueArg{charId, kind});
}

void ForceDialog_cl::SetBuffCount(uint32_t charId, int32_t buffId, int32_t overlap, int32_t kind) const
{
    // Like BuffCoolStart and SetAddEff, this hands its values straight to the movie. None of them
    // reads or changes the manager's buff records, so the caller has to keep the two in step.
    InvokeRoot("SetBuffCount", VScaleformValueArg{charId, buffId, overlap, kind});
}

void ForceDialog_cl::BuffCoolStart(uint32_t charId, int32_t buffId, int32_t totalMs, int32_t remainingMs,
                                   int32_t kind) const
{
    InvokeRoot("BuffCoolStart", VScaleformValueArg{charId, buffId, totalMs, remainingMs, kind});
}

void ForceDialog_cl::SetAddEff(uint32_t charId, int32_t buffId, int32_t kind) const
{
    InvokeRoot("SetAddEff", VScaleformValueArg{charId, buffId, kind});
}
