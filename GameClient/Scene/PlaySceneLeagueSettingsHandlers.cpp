// The play scene's handlers of the league messages (main 34) that change how the league is run: the master's
// hand-over, the authority table, the custom position names, a member's position, the league name and the check
// of a new one, the notice, the recruit notice, whether the league takes applications, and the league card.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Network/XPacket.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Scene/PlaySceneLeagueLines.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueInfoDialog_cl.h"
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <string>
#include <vector>

namespace
{
// Applies the server's league messages to the copy of the player's league that CLeagueManager
// holds, then brings open windows, the chat and pop-ups into line with it. A handler reads its
// packet first and leaves without changing anything when the read fails. Where a message carries a
// result, zero means success and other values are refusals, shown in a pop-up, logged or ignored.
// Several changes come as a pair: the plain message updates the league quietly, while the one
// ending in RES answers the player's own request and reports its outcome. RenameLeague and
// ChangeNotice hold the work such a pair shares.
constexpr uint16_t kMasterHandedOverLine = 28056;
constexpr uint16_t kHandOverDonePopup = 21013;
constexpr uint16_t kAuthoritiesChangedLine = 28066;
constexpr uint16_t kPositionNamedLine = 28060;
constexpr uint16_t kPositionRenamedLine = 28061;
constexpr uint16_t kPositionRemovedLine = 28063;
constexpr uint16_t kPositionGivenLine = 28062;
constexpr uint16_t kLeagueNameFreePopup = 21002;
constexpr uint16_t kLeagueNameTakenPopup = 21003;
constexpr uint16_t kNoticeChangedLine = 28072;
// Server result codes double as pop-up ids: OpenServerPopup takes this value directly. It has a
// name here because its pop-up also needs the refused league name.
constexpr int32_t kNameTakenResult = 57001;
// The one recruit refusal whose pop-up takes an argument, the waiting time in minutes.
constexpr int32_t kRecruitTooSoonResult = 57040;
constexpr uint16_t kCardChangedLine = 28237;
constexpr uint16_t kCardShownLine = 28238;
// Button index the pop-up passes to its callback when the player confirms.
constexpr int32_t kNameCheckConfirmButton = 0;
// Custom positions are numbered 1 to 3, and their names are stored from index 0, so position 1
// uses positionNames[0] and position 3 uses positionNames[2].
constexpr int32_t kFirstCustomPosition = 1;
constexpr int32_t kLastCustomPosition = 3;

// Must hold before positionId - 1 is used as an index: position 0 would give -1, which becomes a
// huge number once cast to size_t.
bool IsCustomPosition(int32_t position)
{
    return position >= kFirstCustomPosition && position <= kLastCustomPosition;
}

// Decimal digits are plain ASCII, so the UTF-8 conversion keeps them as they are: 5 becomes u"5".
std::u16string NumberText(int64_t number)
{
    return OS::Utf8ToUtf16(std::to_string(number));
}

// "[" + the shown names of the changed positions, separated by "," + "]"; positions without a name are left out.
std::u16string ChangedPositionsText(const std::vector<int32_t>& positions)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    std::u16string names;
    for (const int32_t position : positions)
    {
        const std::u16string name = leagues.GetLeagueText(position);
        if (name.empty()) continue;
        // The comma depends on whether a name has been written yet, not on the loop position, so a
        // skipped position leaves no stray comma: names "A", "" and "C" give "[A,C]". If no
        // position has a name, the result is "[]".
        if (!names.empty()) names += u",";
        names += name;
    }
    return u"[" + names + u"]";
}

// The new league name, for the own league only.
void RenameLeague(const STLeagueNameChangeInfo& record)
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Membership is tested before the league id is compared, so the stored id only counts while
    // the player is in a league.
    if (!leagues.IsInLeague() || leagues.GetMyLeague().leagueId != record.leagueId) return;
    leagues.EditMyLeague().name = record.name;
    if (LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen()) window->AddRefreshBits(LeagueInfoDialog_cl::kRefreshMainPage);
}

// Shared by both notice handlers, which call it only for a zero result. The stored notice and its
// time change only while the player is in a league, but the chat line is posted either way.
void ChangeNotice(const STLeagueNoticeInfo& record)
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (leagues.IsInLeague())
    {
        STLeagueInfo& league = leagues.EditMyLeague();
        league.value6 = record.time;
        league.notice = record.notice;
        // Comes after both fields are stored, so the window redraws from the new notice.
        if (LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen()) window->RefreshNotice();
    }
    PostLeagueLine(GetUIString(kNoticeChangedLine));
}
} // namespace

void PlayScene::receive_eSUB_CMD_LEAGUE_DELEGATE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_DELEGATE_RES");
    STLeagueDelegateInfo record;
    if (!ReadRecord(packet, record)) return;
    // A failure is only logged here; the player who asked for the hand-over gets the pop-up from
    // the RESULT handler below.
    if (record.value != 0)
    {
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_DELEGATE_RES delegate error(%d)", record.value);
        return;
    }
    // name2 goes before name1 here, in the chat line and in the pop-up of the RESULT handler. Keep
    // the three in step, or the two players change places in the text.
    CLeagueManager::GetInstance().ReceiveDelegate(record.name2, record.name1);
    const std::u16string names[] = {record.name2, record.name1};
    // The count of 2 must match the length of names, which is passed as a bare pointer. Without a
    // chat dialog only the line is lost, as the league has already changed.
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
        chat->AddSystemMessageArgs(kMasterHandedOverLine, 2, names);
}

// The answer to the player's own hand-over request; the members' message changes the league.
void PlayScene::receive_eSUB_CMD_LEAGUE_DELEGATE_RESULT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_DELEGATE_RESULT");
    STLeagueDelegateInfo record;
    if (!ReadRecord(packet, record)) return;
    if (record.value == 0)
    {
        LeaguePopup(kHandOverDonePopup, nullptr, {record.name2, record.name1});
    }
    else
    {
        CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_DELEGATE_RES delegate error(%d)", record.value);
        OpenServerPopup(record.value);
    }
    // Runs after success and refusal alike, so the dialog closes in both cases.
    if (InGamePanel_cl* panel = GetInGamePanel()) CloseLeagueDialog<LeagueManagerDialog_cl>(*panel);
}

// Replaces the whole authority table, grades and rights together, without a chat line or a redraw.
void PlayScene::receive_eSUB_CMD_LEAGUE_AUTH_CHANGE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_AUTH_CHANGE");
    STLeagueAuthInfo record;
    if (!ReadRecord(packet, record)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    leagues.EditMyLeague().authGrade = record.grade;
    leagues.EditMyLeague().authRights = record.rights;
}

// The player's own change of the authority table: the league hears which positions changed.
void PlayScene::receive_eSUB_CMD_LEAGUE_AUTH_CHANGE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_AUTH_CHANGE_RES");
    STLeagueAuthInfo record;
    if (!ReadRecord(packet, record)) return;
    if (record.value != 0)
    {
        OpenServerPopup(record.value);
        return;
    }
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    // A reference to the stored league, so the old table must be compared before the assignments
    // below overwrite it.
    STLeagueInfo& league = leagues.EditMyLeague();
    std::vector<int32_t> changed;
    // The index is the position number. A position counts as changed if its grade or its rights
    // differ: grades 1, 2, 3 becoming 1, 5, 3 with equal rights give the list {1}. The same index
    // is used on four tables, so they must all have as many entries as record.grade.
    for (size_t position = 0; position < record.grade.size(); ++position)
        if (league.authGrade[position] != record.grade[position] || league.authRights[position] != record.rights[position])
            changed.push_back(static_cast<int32_t>(position));
    league.authGrade = record.grade;
    league.authRights = record.rights;
    // An answer that repeats the stored table posts nothing.
    if (!changed.empty()) PostLeagueLine(FormatUIString(kAuthoritiesChangedLine, {ChangedPositionsText(changed)}));
}

void PlayScene::receive_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE");
    STLeaguePositionNameInfo record;
    if (!ReadRecord(packet, record)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Ids outside 1 to 3 are dropped here, before the subtraction below turns the id into an
    // index.
    if (!leagues.IsInLeague() || !IsCustomPosition(record.positionId)) return;
    leagues.EditMyLeague().positionNames[static_cast<size_t>(record.positionId - 1)] = record.name;
}

void PlayScene::receive_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE_RES");
    STLeaguePositionNameInfo record;
    if (!ReadRecord(packet, record)) return;
    // In this record the result is in positionId2, while positionId names the position.
    if (record.positionId2 != 0)
    {
        OpenServerPopup(record.positionId2);
        return;
    }
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Stays empty when the player is in no league or the position is not a custom one; the chat
    // line then speaks of a newly named position.
    std::u16string oldName;
    if (leagues.IsInLeague() && IsCustomPosition(record.positionId))
    {
        std::u16string& stored = leagues.EditMyLeague().positionNames[static_cast<size_t>(record.positionId - 1)];
        // stored refers to the league's own string, so the old name has to be copied out before
        // the next line replaces it.
        oldName = stored;
        stored = record.name;
    }
    // From "" to "Guard" posts the named line; from "Guard" to "Scout" posts the renamed line with
    // the old name first. Clearing a name posts nothing, yet the window below is still refreshed.
    if (!record.name.empty())
        PostLeagueLine(oldName.empty() ? FormatUIString(kPositionNamedLine, {record.name})
                                       : FormatUIString(kPositionRenamedLine, {oldName, record.name}));
    if (LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen())
    {
        window->RefreshPositionNames();
        window->RefreshPermissions();
    }
}

void PlayScene::receive_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE");
    STLeagueMemberPositionInfo record;
    if (!ReadRecord(packet, record)) return;
    // The result is in value2 here; a refusal leaves the member's position untouched.
    if (record.value2 != 0)
    {
        OpenServerPopup(record.value2);
        return;
    }
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    STLeagueMemberInfo* member = leagues.FindMember(record.charId);
    if (!member) return;
    // Needs the old position, so it is worked out before the assignment below. Going from 2 to 0
    // is a removal; 2 to 3 counts as a position given, and so does 0 to 0.
    const bool removed = member->value1 != 0 && record.position == 0;
    member->value1 = record.position;
    if (const LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen())
    {
        // The header and the staff list are both redrawn, after the new position is stored.
        window->RefreshLeagueHeader();
        window->RefreshStaffList();
    }
    PostLeagueLine(removed ? FormatUIString(kPositionRemovedLine, {member->name})
                           : FormatUIString(kPositionGivenLine, {member->name, leagues.GetLeagueText(record.position)}));
}

void PlayScene::receive_eSUB_CMD_LEAGUE_NAME_CHANGE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_NAME_CHANGE");
    STLeagueNameChangeInfo record;
    if (!ReadRecord(packet, record)) return;
    // A failed change is passed over in silence here; the RES handler tells the player who asked.
    if (record.value == 0) RenameLeague(record);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_NAME_CHANGE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_NAME_CHANGE_RES");
    STLeagueNameChangeInfo record;
    if (!ReadRecord(packet, record)) return;
    // Tested ahead of the general refusal because this pop-up is given the name that was turned
    // down.
    if (record.value == kNameTakenResult)
    {
        OpenServerPopup(kNameTakenResult, record.name.c_str());
        return;
    }
    if (record.value != 0)
    {
        OpenServerPopup(record.value);
        return;
    }
    RenameLeague(record);
    // Reached only on success, so after a refusal the dialog is left open.
    if (InGamePanel_cl* panel = GetInGamePanel()) CloseLeagueDialog<NameChangeDialog_cl>(*panel);
}

// Whether the name typed in the founding dialog is free; once the player confirms, a taken name is emptied.
void PlayScene::receive_eSUB_CMD_LEAGUE_OVERLAP_NAME(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_OVERLAP_NAME");
    // A zero byte means the name is free. The value is used only after HasError has shown that the
    // byte was really read.
    const bool free = packet.ReadByte() == 0;
    if (packet.HasError()) return;
    const LeagueManagerDialog_cl* dialog = FindDialog<LeagueManagerDialog_cl>();
    // The text is taken when the answer arrives and kept for the callback, so the confirmation
    // carries this name even if the input changes while the pop-up is open.
    const std::u16string typed = dialog ? dialog->GetTypedName() : std::u16string();
    LeaguePopup(free ? kLeagueNameFreePopup : kLeagueNameTakenPopup,
                [free, typed, found = dialog != nullptr](int32_t button)
                {
                    // Looked up again when a button is pressed, because the dialog found earlier
                    // may be gone by then. For the same reason the lambda captures only whether
                    // there was one, not its pointer.
                    LeagueManagerDialog_cl* founding = FindDialog<LeagueManagerDialog_cl>();
                    // Nothing happens unless the player confirmed and the dialog existed both when
                    // the answer came and now.
                    if (button != kNameCheckConfirmButton || !found || !founding) return true;
                    founding->SetNameConfirmed(free, typed);
                    if (!free) founding->ClearInputText();
                    return true;
                },
                {typed});
}

void PlayScene::receive_eSUB_CMD_LEAGUE_NOTICE_CHANGE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_NOTICE_CHANGE");
    STLeagueNoticeInfo record;
    if (!ReadRecord(packet, record)) return;
    // Only a success has an effect; the RES handler below shows the pop-up for a refusal.
    if (record.value == 0) ChangeNotice(record);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_NOTICE_CHANGE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_NOTICE_CHANGE_RES");
    STLeagueNoticeInfo record;
    if (!ReadRecord(packet, record)) return;
    if (record.value != 0)
    {
        OpenServerPopup(record.value);
        return;
    }
    ChangeNotice(record);
}

void PlayScene::receive_eSUB_CMD_LEAGUE_RECRUIT_NOTICE(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_RECRUIT_NOTICE");
    STLeagueRecruitNoticeInfo record;
    if (!ReadRecord(packet, record)) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (record.value == 0)
    {
        // The text and its time are taken over only if the message is about the player's own
        // league.
        if (leagues.IsInLeague() && leagues.GetMyLeague().leagueId == record.leagueId)
        {
            leagues.EditMyLeague().introduction = record.text;
            leagues.EditMyLeague().value8 = record.time;
        }
    }
    else
    {
        // The packet carries this extra value only after a refusal, so it must not be read on the
        // success path.
        const int64_t seconds = packet.ReadInt64();
        if (packet.HasError()) return;
        // Seconds are cut down to whole minutes: 150 gives "2" and 59 gives "0".
        if (record.value == kRecruitTooSoonResult)
            OpenServerPopup(kRecruitTooSoonResult, NumberText(seconds / 60).c_str());
        else
            OpenServerPopup(record.value);
    }
    // Redraws after a refusal too, from the text that is still stored.
    if (LeagueInfoDialog_cl* window = LeagueInfoDialog_cl::FindOpen()) window->RefreshRecruitNotice();
}

void PlayScene::receive_eSUB_CMD_LEAGUE_OPEN_OR_NOT(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_OPEN_OR_NOT");
    const int32_t leagueId = packet.ReadInt();
    const uint8_t open = packet.ReadByte();
    // One check covers both reads above; neither value is used before it.
    if (packet.HasError()) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague() || leagues.GetMyLeague().leagueId != leagueId) return;
    leagues.EditMyLeague().openFlag = open;
    LeagueInfoDialog_cl* window = FindDialog<LeagueInfoDialog_cl>();
    // The setting is redrawn only while the master's pop-up is open; otherwise just the stored
    // flag changes.
    if (window && window->IsMasterPopupOpen()) window->RefreshPublicSetting();
}

// A league's new card; the local player's marks follow it whatever league the message names.
void PlayScene::receive_eSUB_CMD_LEAGUE_CARD_CHANGE(XPacket& packet)
{
    STLeagueCardInfo record;
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_CARD_CHANGE");
    if (!ReadRecord(packet, record)) return;
    const int32_t leagueId = record.leagueId;
    const int32_t card = record.card;
    CLeagueManager::GetInstance().ChangeCard(static_cast<uint32_t>(leagueId), card);
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_CARD_CHANGE CardValue %d, %d", leagueId, card);
    if (CMyPlayer* me = MyPlayer())
    {
        // The id and name are read back from the name plate and passed in again, so that only the
        // symbol and background change.
        const LeagueMarkImages marks = LeagueMarkImagesOf(static_cast<uint32_t>(card));
        me->SetLeagueInfo(me->NamePlate().GetLeagueId(), me->NamePlate().GetLeagueName(), marks.symbol,
                          marks.background);
        // Has to follow SetLeagueInfo, so the tag is rebuilt with the new marks.
        me->UpdateNameTag();
    }
    if (GetInGamePanel())
        if (const std::u16string line = GetUIString(kCardShownLine); !line.empty()) PostLeagueLine(line);
}

// The answer holds only a result; the card itself changes through the message handled above.
void PlayScene::receive_eSUB_CMD_LEAGUE_CARD_CHANGE_RES(XPacket& packet)
{
    CDebugLog::GetInstance()->ShowLog(2, "receive_eSUB_CMD_LEAGUE_CARD_CHANGE_RES");
    const int32_t result = packet.ReadInt();
    if (packet.HasError()) return;
    if (result != 0)
    {
        OpenServerPopup(result);
        return;
    }
    if (!GetInGamePanel()) return;
    // The line takes no arguments, hence the zero count and the null array.
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>()) chat->AddSystemMessageArgs(kCardChangedLine, 0, nullptr);
}
