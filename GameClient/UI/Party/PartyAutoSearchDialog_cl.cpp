#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/MakeToModeRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Dungeon/CasualRaidEnterUI_cl.h"
#include "GameClient/UI/Dungeon/EntranceRules.h"
#include "GameClient/UI/Dungeon/MazeEnterUI_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr uint16_t kWaitTexts[] = {31049, 31061, 902, 31097, 31065, 31066};
constexpr uint16_t kTextWaitCancel = 31067;
constexpr uint16_t kTextSeconds = 769;
constexpr uint16_t kTextWaitingButton = 31061;
constexpr uint16_t kTextMatchedButton = 31064;
constexpr uint16_t kPopupCancelWithOthers = 20004;
constexpr uint16_t kTextMazeNumber = 31048;

bool HasUIText(uint16_t id)
{
    return GameTableManager::GetInstance()->FindUIString(id) != nullptr;
}

// The maze's number with its second text and its difficulty; empty unless all three texts exist.
std::u16string MazeLine(const tb_Maze_Info& maze)
{
    if (maze.difficulty >= std::size(EntranceRules::kDifficultyNames)) return {};
    const uint16_t difficulty = EntranceRules::kDifficultyNames[maze.difficulty];
    if (!HasUIText(kTextMazeNumber) || !HasUIText(difficulty) || !HasUIText(maze.textId28)) return {};
    char16_t line[512];
    WideFormat512(line, u"%s %d. %s - %s", GetUIString(kTextMazeNumber).c_str(), static_cast<int32_t>(maze.VoteLevel()),
                  GetUIString(maze.textId28).c_str(), GetUIString(difficulty).c_str());
    return line;
}

void ToggleWaitWindow()
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->Toggle(PartyAutoSearchDialog_cl::kDialogType, nullptr);
}
} // namespace

const MovieCallbackRows<PartyAutoSearchDialog_cl> PartyAutoSearchDialog_cl::kCallbacks = {
    {"onClickPartyautomatchingCancelBtn", MovieCallback<PartyAutoSearchDialog_cl>::kAnyArgs,
     &PartyAutoSearchDialog_cl::_OnClickCancelBtn},
};

void PartyAutoSearchDialog_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    if (!IsOpen()) return;
    if (m_countdownRunning)
    {
        SetTime(m_remainingTime - timeDelta, true);
        if (m_remainingTime > 0.0f) return;
        m_countdownRunning = false;
        if (m_cancelButtonMode == kModeMatched) m_closeDelay = kMatchedCloseDelay;
        return;
    }
    if (m_cancelButtonMode != kModeMatched || m_closeDelay <= 0.0f) return;
    m_closeDelay -= timeDelta;
    if (m_closeDelay > 0.0f) return;
    m_closeDelay = 0.0f;
    ToggleWaitWindow();
}

// A reloaded movie gets its texts again at its first opening.
void PartyAutoSearchDialog_cl::UnregisterCallbacks()
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTextsSent);
    UIObjectOf::UnregisterCallbacks();
}

// The movie arrives after the state was set: the state is pushed again.
void PartyAutoSearchDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    CPartyMatchingManager::GetInstance().RefreshAutoSearchList();
    SetMazeName(GameTableManager::GetInstance()->GetMazeInfo(m_mazeId));
    SetTime(m_remainingTime, m_countdownRunning);
    SetCancelButton(m_cancelButtonMode);
}

void PartyAutoSearchDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    if (!(GetRuntimeFlags() & kRuntimeTextsSent) && HasMovieValue(GetRootClipName()))
    {
        SetTexts();
        ClearList();
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTextsSent);
    }
    SetMazeInputDisabled(false);
    m_openOnEnter = false;
}

void PartyAutoSearchDialog_cl::Close()
{
    UIObjectOf::Close();
    SetMazeInputDisabled(true);
    if (MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>()) entrance->SetMatchingRequested(false);
    if (CasualRaidEnterUI_cl* raid = FindDialog<CasualRaidEnterUI_cl>()) raid->SetMatchingRequested(false);
    SetTime(0.0f, false);
    CPartyMatchingManager::GetInstance().ClearMatchedMembers();
    // Only a player still waiting leaves the matching; a matched party's window closes without a word.
    if (m_cancelButtonMode == kModeWaiting) CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_MATCHING_EXIT();
    m_closeDelay = 0.0f;
    m_cancelButtonMode = kModeWaiting;
}

void PartyAutoSearchDialog_cl::SetMazeInputDisabled(bool disabled)
{
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->SetMazeHitDisable(disabled);
    if (const MazeEnterUI_cl* entrance = FindDialog<MazeEnterUI_cl>()) entrance->MazeKeyDisable(disabled);
}

void PartyAutoSearchDialog_cl::ClearAll()
{
    SetMazeInputDisabled(true);
    m_countdownRunning = false;
    m_cancelButtonMode = kModeWaiting;
    m_closeDelay = 0.0f;
}

void PartyAutoSearchDialog_cl::SetTexts() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kWaitTexts) texts.emplace_back(GetUIString(id));
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
    InvokeRoot("SetButtonText", VScaleformValueArg{GetUIString(kTextWaitCancel)});
}

void PartyAutoSearchDialog_cl::SetMazeName(const tb_Maze_Info* maze)
{
    if (!maze) return;
    m_mazeId = maze->id;
    InvokeRoot("SetMazeName", VScaleformValueArg{GetUIString(maze->nameTextId), MazeLine(*maze)});
}

void PartyAutoSearchDialog_cl::SetTime(float seconds, bool running)
{
    m_remainingTime = seconds;
    m_countdownRunning = running;
    const auto whole = static_cast<int32_t>(seconds);
    const std::string numbers = std::to_string(whole / 60) + ":" + std::to_string(whole % 60);
    std::u16string text = OS::Utf8ToUtf16(numbers);
    if (HasUIText(kTextSeconds)) text += u" " + GetUIString(kTextSeconds);
    InvokeRoot("SetTime", VScaleformValueArg{text});
}

void PartyAutoSearchDialog_cl::SetCancelButton(int32_t mode)
{
    if (mode != kModeWaiting && mode != kModeMatched) return;
    m_cancelButtonMode = mode;
    InvokeRoot("SetDis", VScaleformValueArg{GetUIString(mode == kModeWaiting ? kTextWaitingButton : kTextMatchedButton)});
    InvokeRoot("cancelBtnEnable", VScaleformValueArg{mode == kModeWaiting});
}

void PartyAutoSearchDialog_cl::SetList(const SPartyInfo& member) const
{
    InvokeRoot("SetList", VScaleformValueArg{GetCharacterInfoText(member.classId),
                                             OS::Utf8ToUtf16(std::to_string(member.level)), member.name,
                                             member.classId + 6 * member.classVariant,
                                             LocalPlayerView::HasId(member.memberId), false});
}

void PartyAutoSearchDialog_cl::SetLeader(int32_t row) const
{
    InvokeRoot("SetLeader", VScaleformValueArg{row, true});
}

void PartyAutoSearchDialog_cl::OnClickCancelBtn()
{
    if (CPartyMatchingManager::GetInstance().GetMatchedMemberCount() == 1)
    {
        ToggleWaitWindow();
        return;
    }
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenPopup(kPopupCancelWithOthers, kPopupCancelWithOthers,
                       [](int32_t button)
                       {
                           const PartyAutoSearchDialog_cl* window = FindDialog<PartyAutoSearchDialog_cl>();
                           if (button == 0 && window && window->GetCancelButtonMode() == kModeWaiting)
                               ToggleWaitWindow();
                           return true;
                       });
}
