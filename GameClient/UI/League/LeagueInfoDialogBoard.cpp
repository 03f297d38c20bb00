#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include <array>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kNoRecruitNoticeText = 28212;
constexpr uint16_t kBoardCoolDownPopup = 21019;
constexpr uint16_t kNoticeCoolDownPopup = 21016;
constexpr uint16_t kNoticeConfirmPopup = 21017;
constexpr uint16_t kRecruitCoolDownPopup = 21043;
constexpr uint16_t kRecruitConfirmPopup = 21044;
// The movie's text is taken up to this many characters before any limit of its own.
constexpr size_t kTypedTextCapacity = 2'048;

// What the player typed (UTF-8), as wide text kept to `limit` characters.
std::u16string TypedText(const std::string& typed, size_t limit)
{
    std::array<char16_t, kTypedTextCapacity> buffer{};
    Utf8ToWide(buffer.data(), buffer.size(), typed.c_str());
    return BoundedText(std::u16string(buffer.data()), limit);
}

// True when the chat window's forbidden-word filter masks any of the text; without the chat window the text
// passes.
bool HoldsForbiddenWord(const std::u16string& text)
{
    const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    if (!chat) return false;
    std::u16string copy = text;
    return chat->FilterSlang(copy);
}

// Whole minutes before a text changed at `changed` may change again; -1 when it may change now (or the server
// clock is not known).
int64_t NoticeMinutesLeft(int64_t changed)
{
    const int64_t now = CLeagueManager::GetInstance().ServerTime();
    const int64_t until = changed + LeagueInfoDialog_cl::kNoticeCoolDown;
    if (now <= 0 || until <= now) return -1;
    return (until - now) / 60;
}

// The league's two texts the window changes after a cool-down, a slang check and a confirmation: the notice and the
// recruit notice.
struct LeagueTextRow
{
    uint16_t coolDownPopup;
    uint16_t confirmPopup;
    int64_t (STLeagueInfo::*changedAt)() const;
    const std::u16string STLeagueInfo::*current;
    void (LeagueInfoDialog_cl::*refresh)() const;
    bool (CQMSocket::*send)(int32_t, const std::u16string&);
};
constexpr LeagueTextRow kNoticeRow{kNoticeCoolDownPopup, kNoticeConfirmPopup, &STLeagueInfo::NoticeChangedAt,
                                   &STLeagueInfo::notice, &LeagueInfoDialog_cl::RefreshNotice,
                                   &CQMSocket::send_eSUB_CMD_LEAGUE_NOTICE_CHANGE};
constexpr LeagueTextRow kRecruitRow{kRecruitCoolDownPopup, kRecruitConfirmPopup, &STLeagueInfo::RecruitNoticeChangedAt,
                                    &STLeagueInfo::introduction, &LeagueInfoDialog_cl::RefreshRecruitNotice,
                                    &CQMSocket::send_eSUB_CMD_LEAGUE_RECRUIT_NOTICE};

// The window shows the league's text again, when it is open.
void RefreshOpenWindow(const LeagueTextRow& row)
{
    if (const LeagueInfoDialog_cl* window = FindDialog<LeagueInfoDialog_cl>()) (window->*row.refresh)();
}

// An unchanged text does nothing; within the half hour after the last change the box says how many minutes are
// left; a forbidden word is refused; otherwise the confirmation sends it for the league the player is in then.
void ApplyLeagueText(const LeagueTextRow& row, const std::u16string& text)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    const STLeagueInfo& league = CLeagueManager::GetInstance().GetMyLeague();
    if (text == league.*row.current || !box) return;
    if (const int64_t minutes = NoticeMinutesLeft((league.*row.changedAt)()); minutes >= 0)
    {
        box->OpenPopup(
            row.coolDownPopup, row.coolDownPopup,
            [&row](int32_t button)
            {
                if (button == 0) RefreshOpenWindow(row);
                return true;
            },
            DecimalText(minutes).c_str());
        return;
    }
    if (HoldsForbiddenWord(text))
    {
        ChattingDialog_cl::TellForbiddenWord(
            [&row](int32_t)
            {
                RefreshOpenWindow(row);
                return true;
            });
        return;
    }
    box->OpenPopup(row.confirmPopup, row.confirmPopup,
                   [&row, text](int32_t button)
                   {
                       const CLeagueManager& now = CLeagueManager::GetInstance();
                       if (button != 0)
                           RefreshOpenWindow(row);
                       else if (now.IsInLeague())
                           (CPacketParser::ClientSocket().*row.send)(static_cast<int32_t>(now.GetMyLeague().leagueId),
                                                                    text);
                       return true;
                   });
}
} // namespace

int32_t LeagueInfoDialog_cl::FormatElapsedTime(int64_t time, std::u16string& out)
{
    out.clear();
    const int64_t now = CLeagueManager::GetInstance().ServerTime();
    if (now <= 0) return 0;
    const int64_t elapsed = now - time;
    const int32_t number = CLeagueManager::BoardAgeNumber(elapsed);
    const uint16_t textId = elapsed / 86'400 > 0 ? 28104 : (elapsed % 86'400) / 3'600 > 0 ? 28105 : 28106;
    out = FormatUIStringNumber(textId, number);
    return number;
}

void LeagueInfoDialog_cl::RefreshBoard() const
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeRoot("SetBoardListClear");
    for (const auto& [postId, entry] : leagues.GetBoard())
    {
        std::u16string age;
        if (entry.post.value3 > 0) leagues.SetShownAge(postId, FormatElapsedTime(entry.post.value3, age));
        InvokeRoot("SetBoardList", VScaleformValueArg{entry.post.text, age, entry.post.name});
    }
    InvokeRoot("RefreshLeagueBoardCompleat");
}

void LeagueInfoDialog_cl::RefreshNotice() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeRoot("SetLeagueNotic", VScaleformValueArg{leagues.GetMyLeague().notice});
}

void LeagueInfoDialog_cl::RefreshRecruitNotice() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const std::u16string& recruit = leagues.GetMyLeague().introduction;
    InvokeRoot("SetRecruitNotic", VScaleformValueArg{recruit.empty() ? GetUIString(kNoRecruitNoticeText) : recruit});
}

// The board post waits for the cool-down the server set; the board changes when the server answers.
void LeagueInfoDialog_cl::OnClickBoardInput(const std::string& typed) const
{
    std::u16string text = TypedText(typed, kTypedTextCapacity - 1);
    if (text.empty()) return;
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    MessageBoxDialog_cl* box = GetMessageBox();
    if (const int64_t coolDown = leagues.GetBoardCoolDown(); coolDown > 0 && box)
    {
        const std::u16string minutes = DecimalText(std::max<int64_t>(1, coolDown / 60));
        box->OpenPopup(kBoardCoolDownPopup, kBoardCoolDownPopup, nullptr, minutes.c_str());
        return;
    }
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!leagues.IsInLeague() || !player) return;
    text = BoundedText(std::move(text), kBoardPostChars);
    if (HoldsForbiddenWord(text))
    {
        ChattingDialog_cl::TellForbiddenWord();
        return;
    }
    CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_BOARD(static_cast<int32_t>(leagues.GetMyLeague().leagueId),
                                                             player->GetNameW(), text);
}

void LeagueInfoDialog_cl::OnClickNoticeApply(const std::string& typed) const
{
    if (!HasMyAuthority(kNoticeAuthority))
    {
        RefreshNotice();
        return;
    }
    const std::u16string text = TypedText(typed, kNoticeChars);
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague())
    {
        RefreshNotice();
        return;
    }
    ApplyLeagueText(kNoticeRow, text);
}

void LeagueInfoDialog_cl::OnClickRecruitApply(const std::string& typed) const
{
    if (!HasMyAuthority(kRecruitAuthority))
    {
        RefreshRecruitNotice();
        return;
    }
    const std::u16string text = TypedText(typed, kRecruitNoticeChars);
    // The placeholder an empty recruit notice shows is no notice.
    const std::u16string placeholder = GetUIString(kNoRecruitNoticeText);
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if ((!placeholder.empty() && text == placeholder) || !leagues.IsInLeague())
    {
        RefreshRecruitNotice();
        return;
    }
    ApplyLeagueText(kRecruitRow, text);
}

void LeagueInfoDialog_cl::_OnClickBoardInput(const VOnExternalInterfaceCall& call)
{
    OnClickBoardInput(call.Arg(0).GetString());
}

void LeagueInfoDialog_cl::_OnClickNoticeApply(const VOnExternalInterfaceCall& call)
{
    OnClickNoticeApply(call.Arg(0).GetString());
}

void LeagueInfoDialog_cl::_OnClickRecruitApply(const VOnExternalInterfaceCall& call)
{
    OnClickRecruitApply(call.Arg(0).GetString());
}
