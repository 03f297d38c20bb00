/*
 * Leads the player through founding, dissolving or handing over a league, each job on its own
 * pages of one movie. The mode must be set before Open, which chooses the job's first page and
 * sets the confirmed steps to zero. Handlers raise m_confirmedSteps as the player passes each
 * confirmation and show the new page through SetType. A job's final request goes out only when
 * mode, steps and page agree and a serving NPC is known. For founding, the typed name must also
 * equal the one confirmed through SetNameConfirmed.
 */
#include "GameClient/UI/League/LeagueManagerDialog_cl.h"

#include <algorithm>
#include <array>
#include <span>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UITextArgs.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/League/LeagueServiceNpc.h"
#include "GameClient/UI/League/LeagueWindowSound.h"
#include "GameClient/UI/Widgets/VScaleformGamePadManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/PathResolve.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kManagerFoundTitle = 28000;
constexpr uint16_t kManagerDissolveTitle = 28025;
constexpr uint16_t kManagerHandOverTitle = 28045;
constexpr uint16_t kManagerHandOverConfirmTitle = 28048;
constexpr uint16_t kManagerEmptyNamePopup = 21039;
constexpr uint16_t kManagerLongNamePopup = 21038;
constexpr uint16_t kManagerNameNotCheckedPopup = 21037;
constexpr uint16_t kManagerMembersLeftPopup = 21007;
constexpr uint16_t kManagerWrongNamePopup = 21008;
// The last page of each job, and the page each job opens on.
constexpr int32_t kManagerFoundFirstPage = 0;
constexpr int32_t kManagerFoundLastPage = 2;
constexpr int32_t kManagerDissolveFirstPage = 3;
constexpr int32_t kManagerDissolveLastPage = 6;
// The hand-over both opens and ends on this page; its two steps differ only in the step count and
// the title.
constexpr int32_t kManagerHandOverLastPage = 8;
// The confirmations of each job, counted in the order the player passes them.
constexpr uint8_t kFoundNameSubmitted = 1;
constexpr uint8_t kDissolveNoMembersLeft = 1;
constexpr uint8_t kDissolveNameTyped = 2;
constexpr uint8_t kDissolveConfirmed = 3;
constexpr uint8_t kHandOverConfirmed = 1;
constexpr const char* kManagerPadPanel = "LeagueManager";
constexpr int32_t kManagerPadGroup = 1;

// Place and size of one button for the game pad; RefreshGamePadButtons picks the array that fits
// the page.
struct ManagerPadRect
{
    float x, y, width, height;
};
constexpr ManagerPadRect kManagerSingleButton[] = {{877, 695, 160, 30}};
constexpr ManagerPadRect kManagerNameCheckButtons[] = {{877, 695, 160, 30}, {1028, 496, 92, 25}};
constexpr ManagerPadRect kManagerCreateButtons[] = {{799, 695, 160, 30}, {960, 695, 160, 30}};

std::u16string ManagerTypedText(const std::string& typed)
{
    // The extra place is for the terminator. The cut at kTypedTextChars is not the limit for a
    // league name, which ManagerPassesLengthTests applies separately.
    std::array<char16_t, LeagueManagerDialog_cl::kTypedTextChars + 1> buffer{};
    Utf8ToWide(buffer.data(), buffer.size(), typed.c_str());
    return std::u16string(buffer.data());
}

void ManagerPopup(uint16_t popupId, MessageBoxCallback callback = nullptr)
{
    // Without a message box the popup is dropped and its callback never runs, so nothing may
    // depend on the callback being called.
    if (MessageBoxDialog_cl* box = GetMessageBox()) box->OpenPopup(popupId, popupId, std::move(callback));
}

// The length tests of both name paths; true when the name may go on.
bool ManagerPassesLengthTests(const std::u16string& name)
{
    if (name.empty())
    {
        ManagerPopup(kManagerEmptyNamePopup);
        return false;
    }
    // A name of exactly kLeagueNameChars passes. The size counts UTF-16 units, so a character
    // outside the basic plane counts as two.
    if (name.size() > LeagueManagerDialog_cl::kLeagueNameChars)
    {
        ManagerPopup(kManagerLongNamePopup);
        return false;
    }
    return true;
}

// A name holding a space (or punctuation, where that test is on) or a banned word is refused with the name box.
bool ManagerPassesNameTests(const std::u16string& name)
{
    const int32_t characters = CheckNameCharacters(name.c_str());
    // The word filter is asked only when the characters have passed. The player has already been
    // told when this returns false, so callers simply stop.
    if (characters == 1 || characters == 2 || !PassesNameFilter(name.c_str()))
    {
        ChattingDialog_cl::TellForbiddenWord();
        return false;
    }
    return true;
}
} // namespace

// The management button brings a typed name only with some buttons, so its row takes any argument
// count and the wrapper tests the count itself.
const MovieCallbackRows<LeagueManagerDialog_cl> LeagueManagerDialog_cl::kCallbacks = {
    {"onClickLeagueManagementBtn", MovieCallback<LeagueManagerDialog_cl>::kAnyArgs,
     &LeagueManagerDialog_cl::_OnClickManagementBtn},
    {"onClickLeagueNameCheckBtn", 1, &LeagueManagerDialog_cl::_OnClickNameCheckBtn},
    {"onClickLeagueCreatedBackBtn", 0, &LeagueManagerDialog_cl::_OnClickCreatedBackBtn},
    {"onClickLeagueDeleteCheckBtn", 1, &LeagueManagerDialog_cl::_OnClickDeleteCheckBtn},
};

void LeagueManagerDialog_cl::Open(VTypedObject* npc)
{
    QuillmarshDialogBase_cl::Open(npc);
    // A null argument or an object that is not an NPC leaves the id at 0, and with 0 none of the
    // three final requests is sent.
    CNpc* serving = dynamic_cast<CNpc*>(npc);
    m_serviceNpcId = serving ? serving->GetID() : 0;
    if (serving) serving->SetServiceType(kDialogType);
    m_leagueName.clear();
    m_page = -1;
    // Confirmations count for one opening only; steps left from an earlier one would let a final
    // button through at once.
    m_confirmedSteps = 0;
    uint16_t title = kEmptyCaption;
    switch (m_mode)
    {
    case kLeagueManagerFound:
        // A confirmation from an earlier opening no longer counts. m_checkedName may still hold
        // the old name, but it has no effect without this flag.
        m_nameChecked = false;
        m_page = kManagerFoundFirstPage;
        title = kManagerFoundTitle;
        break;
    case kLeagueManagerDissolve:
        m_page = kManagerDissolveFirstPage;
        title = kManagerDissolveTitle;
        break;
    case kLeagueManagerHandOver:
        m_page = kManagerHandOverLastPage;
        // The message names the chosen member, so m_entrustTargetId has to be set before the
        // window opens.
        SetEntrustLeagueMessage();
        title = kManagerHandOverTitle;
        break;
    default:
        // Without a job there is no page to show: the window is toggled, m_page stays -1 and
        // SetType is skipped.
        if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(kDialogType, nullptr);
        break;
    }
    if (m_page > -1) SetType(m_page);
    InvokeRoot("SetTitle", UITextArgs({title}));
    SetInputLimits();
    PlayLeagueWindowSound(true);
}

// The name check and the chosen member stay for the server's answer.
void LeagueManagerDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    // With the mode back at none, IsAtStep refuses every button, and the next opening needs its
    // mode set again.
    m_mode = kLeagueManagerNone;
    m_page = -1;
    m_leagueName.clear();
    // Looked up by id again, since the NPC may have gone while the window was open; then there is
    // no mark to clear.
    if (CNpc* npc = FindLeagueServiceNpc(m_serviceNpcId)) npc->ClearServiceMark();
    PlayLeagueWindowSound(false);
}

void LeagueManagerDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (name && OS::EqualsIgnoreCase(name, kRootClip)) SetStaticTexts();
}

void LeagueManagerDialog_cl::SetStaticTexts() const
{
    // The texts go by position and an id may appear twice, as 28015 does here, so a repeated id
    // must not be removed as a duplicate.
    InvokeRoot("SetCreatedLeagueText",
               UITextArgs({28002, 28003, 28185, 28184, 28186, 28015, 28009, 28015, 28016, 28017}));
    InvokeRoot("SetCreatedLeagueButtonText", UITextArgs({28000, 1103, 28007, 28000, 14}));
    InvokeRoot("SetDeleteLeagueText", UITextArgs({28026, 28030, 28031, 28034, 28035, 28015, 28016, 28037}));
    InvokeRoot("SetDeleteLeagueButtonText", UITextArgs({28025, 28007, 1, 28025}));
}

void LeagueManagerDialog_cl::SetType(int32_t page)
{
    const InGamePanel_cl* panel = GetInGamePanel();
    // RefreshGamePadButtons reads m_page and not the argument, so m_page must already hold the new
    // page when SetType is called.
    if (COptionManager::GetInstance().GetUseGamePad() == 0 && panel && panel->IsUIMode()) RefreshGamePadButtons();
    InvokeRoot("SetType", VScaleformValueArg{page});
}

void LeagueManagerDialog_cl::SetInputLimits() const
{
    const VScaleformValue root = GetMovieValue(kRootClip);
    // The paths reach into the clips of the two pages where a name is typed: page 1 when founding,
    // page 4 when dissolving. A field that is not there is skipped.
    for (const char* input : {"mc1.inputTxt", "mc4.inputTxt"})
    {
        VScaleformValue field;
        if (root.GetMember(input, field) && !field.IsUndefined())
            field.SetMember("maxChars", VScaleformValue(static_cast<uint32_t>(kLeagueNameChars)));
    }
}

void LeagueManagerDialog_cl::SetEntrustLeagueMessage() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    std::u16string master;
    std::u16string member;
    // Outside a league, or when the target is no longer a member, the names go out empty, so the
    // other texts keep their places in the call.
    if (leagues.IsInLeague())
    {
        master = leagues.GetMyLeague().masterName;
        if (const STLeagueMemberInfo* target = leagues.FindMember(m_entrustTargetId)) member = target->name;
    }
    InvokeRoot("SetEntrustLeagueMessage",
               VScaleformValueArg{GetUIString(28046), GetUIString(1), GetUIString(28049), GetUIString(28050),
                                  GetUIString(28051), master, member, GetUIString(28047)});
}

void LeagueManagerDialog_cl::ClearInputText()
{
    // The stored name goes together with the visible text, so no later comparison uses a name the
    // player can no longer see.
    m_leagueName.clear();
    InvokeRoot("ClearInputText");
}

void LeagueManagerDialog_cl::RefreshGamePadButtons()
{
    VScaleformGamePadManager& pad = VScaleformGamePadManager::GlobalManager();
    // Removed first, even when the new page has no buttons; otherwise the rectangles of the page
    // before would stay in the group.
    pad.RemoveButtonGroup(kManagerPadPanel, kManagerPadGroup);
    // The page's buttons: a view of the constant rows, which outlive the loop below.
    std::span<const ManagerPadRect> rects;
    switch (m_page)
    {
    case 0:
    case 3:
    case 4:
    case 5:
    case 6:
        rects = kManagerSingleButton;
        break;
    case 1:
        rects = kManagerNameCheckButtons;
        break;
    case 2:
        rects = kManagerCreateButtons;
        break;
    // Pages 7 and 8 have no rectangles: the span stays empty and the loop below adds nothing.
    default:
        break;
    }
    for (const ManagerPadRect& rect : rects)
        pad.AddButtonGroup(kManagerPadPanel, kManagerPadGroup, 0, rect.x, rect.y, rect.width, rect.height);
}

void LeagueManagerDialog_cl::StepPage(int32_t lastPage)
{
    // Stops at the job's last page: with a last page of 2, page 1 becomes 2 and page 2 stays 2.
    // The page is sent to the movie even when it did not change.
    if (m_page + 1 <= lastPage) ++m_page;
    SetType(m_page);
}

void LeagueManagerDialog_cl::OnClickNameCheckBtn(const std::string& typed)
{
    const std::u16string name = ManagerTypedText(typed);
    // Tested before the name is stored, so a refused name leaves m_leagueName as it was. An empty
    // or overlong name does replace it but is not sent to the server.
    if (!ManagerPassesNameTests(name)) return;
    m_leagueName = name;
    if (ManagerPassesLengthTests(m_leagueName)) CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_OVERLAP_NAME(m_leagueName);
}

void LeagueManagerDialog_cl::_OnClickNameCheckBtn(const VOnExternalInterfaceCall& call)
{
    OnClickNameCheckBtn(call.Arg(0).GetString());
}

void LeagueManagerDialog_cl::SetNameConfirmed(bool confirmed, const std::u16string& name)
{
    // The name is kept with the verdict because the player may have typed another one while the
    // answer was on its way. A refusal empties it, and an empty name never gets through
    // SubmitCandidateName.
    m_nameChecked = confirmed;
    m_checkedName = confirmed ? name : std::u16string();
}

bool LeagueManagerDialog_cl::IsAtStep(LeagueManagerMode mode, uint8_t steps, int32_t button) const
{
    // At least the given steps, not exactly: a button may be pressed again after its step is
    // passed. A caller that needs an exact count tests it itself, as button 3 does. A button out
    // of turn is only logged, without a popup.
    if (m_mode == mode && m_confirmedSteps >= steps) return true;
    CDebugLog::GetInstance()->ShowLog(1, "LeagueManagerDialog_cl::OnClickManagementBtn>> button(%d) out of turn, mode(%d) steps(%d)",
                                      button, static_cast<int32_t>(m_mode), m_confirmedSteps);
    return false;
}

// A step back takes back the confirmation of the page left.
void LeagueManagerDialog_cl::OnClickCreatedBackBtn()
{
    // From page 2 with one step, going back gives page 1 with none. The name then has to be
    // checked and submitted again before the create button works.
    m_nameChecked = false;
    if (m_confirmedSteps > 0) --m_confirmedSteps;
    --m_page;
    SetType(m_page);
}

void LeagueManagerDialog_cl::OnClickDeleteCheckBtn(const std::string& typed)
{
    // The name is typed on the page after the members-left check, and only there.
    if (m_mode != kLeagueManagerDissolve || m_confirmedSteps != kDissolveNoMembersLeft)
    {
        CDebugLog::GetInstance()->ShowLog(1, "LeagueManagerDialog_cl::OnClickDeleteCheckBtn>> out of turn, steps(%d)",
                                          m_confirmedSteps);
        return;
    }
    m_leagueName = ManagerTypedText(typed);
    if (m_leagueName.empty())
    {
        ManagerPopup(kManagerEmptyNamePopup);
        return;
    }
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Outside a league this is empty, and an empty typed name was refused above, so the comparison
    // cannot succeed by accident. A match must be exact, upper and lower case included.
    const std::u16string leagueName = leagues.IsInLeague() ? leagues.GetMyLeague().name : std::u16string();
    if (m_leagueName == leagueName)
    {
        m_confirmedSteps = kDissolveNameTyped;
        StepPage(kManagerDissolveLastPage);
        return;
    }
    // The callback finds the dialog again instead of holding this, since it runs only when the
    // player answers the box. Button 0 empties the field; any other answer leaves the typed text
    // to be corrected.
    ManagerPopup(kManagerWrongNamePopup,
          [](int32_t button)
          {
              LeagueManagerDialog_cl* dialog = button == 0 ? FindDialog<LeagueManagerDialog_cl>() : nullptr;
              if (dialog) dialog->ClearInputText();
              return true;
          });
}

void LeagueManagerDialog_cl::_OnClickDeleteCheckBtn(const VOnExternalInterfaceCall& call)
{
    OnClickDeleteCheckBtn(call.Arg(0).GetString());
}

void LeagueManagerDialog_cl::SubmitCandidateName(const std::string& typed)
{
    const std::u16string name = ManagerTypedText(typed);
    if (!ManagerPassesLengthTests(name)) return;
    // The stored name passed these tests when it was checked, so only a different one is tested
    // again. Such a name is told what is wrong with it first, and fails the check below in any
    // case.
    if (name != m_leagueName && !ManagerPassesNameTests(name)) return;
    // Checked means checked by the server for this very name, not for one typed before it.
    m_nameChecked = m_nameChecked && name == m_leagueName && name == m_checkedName;
    // Once lowered, the flag stays down until SetNameConfirmed raises it: after checking one name
    // and submitting another, retyping the first is not enough.
    if (!m_nameChecked)
    {
        ManagerPopup(kManagerNameNotCheckedPopup);
        return;
    }
    if (m_mode == kLeagueManagerFound) m_confirmedSteps = kFoundNameSubmitted;
    StepPage(kManagerFoundLastPage);
    const CObjectMng* objects = CObjectMng::GetInstance();
    // The last page shows the new league's name with the player's. Without a player the page still
    // turns, but the names are not sent.
    if (const CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr)
        InvokeRoot("SetCreatedLeagueName", VScaleformValueArg{m_leagueName, player->GetNameW()});
}

// The three requests go out only once their job has passed every confirmation of this opening, never on the button
// number alone: the movie may report any button on any page.
void LeagueManagerDialog_cl::OnClickManagementBtn(int32_t button, const std::string& typed)
{
    // The button numbers are divided by job: 0 to 2 found a league, 3 to 5 dissolve one, 6 and 7
    // hand it over. Any other number is ignored.
    switch (button)
    {
    case 0:
        StepPage(kManagerFoundLastPage);
        break;
    case 1:
        SubmitCandidateName(typed);
        break;
    case 2:
        // A step back lowers both the step count and m_nameChecked, so the name sent here is the
        // one last submitted and confirmed.
        if (m_serviceNpcId != 0 && IsAtStep(kLeagueManagerFound, kFoundNameSubmitted, button) &&
            m_page == kManagerFoundLastPage && m_nameChecked)
            CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_CREATE(m_leagueName, static_cast<int32_t>(m_serviceNpcId), 1);
        break;
    case 3:
    case 4:
    case 5:
        OnDissolveButton(button);
        break;
    case 6:
    case 7:
        OnHandOverButton(button);
        break;
    default:
        break;
    }
}

void LeagueManagerDialog_cl::OnDissolveButton(int32_t button)
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (button == 3)
    {
        // The members-left check opens the way once, from the first page of the job.
        if (!leagues.IsInLeague() || !IsAtStep(kLeagueManagerDissolve, 0, button) || m_confirmedSteps != 0) return;
        // A count of 1 means that only one member is left, and the job may go on; from 2 upwards
        // it is refused.
        if (leagues.GetMyLeague().MemberCount() > 1)
        {
            ManagerPopup(kManagerMembersLeftPopup);
            return;
        }
        m_confirmedSteps = kDissolveNoMembersLeft;
        StepPage(kManagerDissolveLastPage);
        return;
    }
    if (button == 4)
    {
        // Steps 2 and 3 both pass, so a second press is harmless: the count becomes 3 again and
        // StepPage keeps page 6.
        if (!IsAtStep(kLeagueManagerDissolve, kDissolveNameTyped, button)) return;
        m_confirmedSteps = kDissolveConfirmed;
        StepPage(kManagerDissolveLastPage);
        if (!leagues.GetMyLeague().masterName.empty())
            InvokeRoot("SetDeleteLeagueName", VScaleformValueArg{m_leagueName, leagues.GetMyLeague().masterName});
        return;
    }
    // The full way in pages and steps: 3 and 0 at opening, 4 and 1 after button 3, 5 and 2 after
    // the typed name, 6 and 3 after button 4. Only then does button 5 send the request.
    if (m_serviceNpcId != 0 && IsAtStep(kLeagueManagerDissolve, kDissolveConfirmed, button) &&
        m_page == kManagerDissolveLastPage)
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_DELETE(static_cast<int32_t>(m_serviceNpcId));
}

void LeagueManagerDialog_cl::OnHandOverButton(int32_t button)
{
    if (button == 6)
    {
        // With zero steps asked for, only the mode is tested here.
        if (!IsAtStep(kLeagueManagerHandOver, 0, button)) return;
        m_confirmedSteps = kHandOverConfirmed;
        // The job opens on page 8, so min(9, 8) keeps it there; the player sees the second step by
        // its new title.
        m_page = std::min(m_page + 1, kManagerHandOverLastPage);
        SetType(m_page);
        // A missing text leaves the first title standing instead of blanking it.
        if (const std::u16string title = GetUIString(kManagerHandOverConfirmTitle); !title.empty())
            InvokeRoot("SetTitle", VScaleformValueArg{title});
        return;
    }
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // Membership is tested first because the request takes its league id from GetMyLeague. The
    // step count keeps button 7 from sending before button 6 was pressed, as both work on the same
    // page.
    if (leagues.IsInLeague() && m_serviceNpcId != 0 && IsAtStep(kLeagueManagerHandOver, kHandOverConfirmed, button) &&
        m_page == kManagerHandOverLastPage)
        CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_DELEGATE(static_cast<int32_t>(leagues.GetMyLeague().leagueId),
                                                                    static_cast<int32_t>(m_serviceNpcId),
                                                                    static_cast<int32_t>(m_entrustTargetId));
}

void LeagueManagerDialog_cl::_OnClickManagementBtn(const VOnExternalInterfaceCall& call)
{
    if (call.m_iArgCount < 1) return;
    const int32_t button = call.Arg(0).GetInt();
    // Only button 1 uses the typed text. If it comes without a second argument, the name is empty
    // and SubmitCandidateName refuses it with the empty-name popup.
    OnClickManagementBtn(button, button == 1 && call.m_iArgCount >= 2 ? call.Arg(1).GetString() : std::string());
}
