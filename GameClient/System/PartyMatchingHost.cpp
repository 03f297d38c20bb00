#include "GameClient/System/PartyMatchingHost.h"

#include <cstdio>

#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Party/PartyAutoSearchDialog_cl.h"
#include "GameClient/UI/Party/PartySearchDialog_cl.h"
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"

namespace
{
constexpr uint16_t kMinutesLabelText = 769;
constexpr uint16_t kPenaltyPopup = 20005;

std::u16string Narrow(const char* text)
{
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

PartySearchDialog_cl* Board()
{
    return FindDialog<PartySearchDialog_cl>();
}

const PartySupporterDialog_cl* Applicants()
{
    return FindDialog<PartySupporterDialog_cl>();
}

PartyAutoSearchDialog_cl* WaitWindow()
{
    return FindDialog<PartyAutoSearchDialog_cl>();
}
} // namespace

PartyMatchingHost& PartyMatchingHost::GetInstance()
{
    static PartyMatchingHost host;
    return host;
}

bool PartyMatchingHost::HasBoard() const
{
    return Board() != nullptr;
}

void PartyMatchingHost::ClearBoardPage(int32_t page)
{
    const PartySearchDialog_cl* board = Board();
    if (!board) return;
    if (page == PartySearchDialog_cl::kWaitingPage)
        board->ClearStandList();
    else
        board->ClearSearchList();
}

void PartyMatchingHost::ShowBoardPage(int32_t page, const std::vector<PartyBoardRow>& rows)
{
    const PartySearchDialog_cl* board = Board();
    if (!board) return;
    if (page == PartySearchDialog_cl::kWaitingPage)
        board->FillStandList(rows);
    else
        board->FillSearchList(rows);
}

void PartyMatchingHost::RemoveBoardRow(int32_t page, uint32_t id)
{
    const PartySearchDialog_cl* board = Board();
    if (!board) return;
    if (page == PartySearchDialog_cl::kWaitingPage)
        board->RemoveStandListEntry(id);
    else
        board->RemoveSearchListEntry(id);
}

void PartyMatchingHost::RefreshBoardButtons()
{
    if (const PartySearchDialog_cl* board = Board()) board->RefreshButtons();
}

void PartyMatchingHost::SetBoardLimitTime(int32_t minutes, int32_t seconds)
{
    const PartySearchDialog_cl* board = Board();
    if (!board) return;
    char text[32];
    std::snprintf(text, sizeof(text), "%d : %02d ", minutes, seconds);
    board->SetLimitTime(Narrow(text) + GetUIString(kMinutesLabelText));
}

void PartyMatchingHost::SetBoardDefaultInputText()
{
    if (const PartySearchDialog_cl* board = Board()) board->SetDefaultInputText();
}

void PartyMatchingHost::SetBoardMazeFilter(const std::vector<uint32_t>& mazeIds)
{
    if (PartySearchDialog_cl* board = Board()) board->SetDropdownPortalFilter(mazeIds);
}

void PartyMatchingHost::ShowBoardMembers(const std::vector<const STPartyMemberInfo*>& members)
{
    const PartySearchDialog_cl* board = Board();
    if (!board) return;
    board->SetPartyPopupOpen();
    for (const STPartyMemberInfo* member : members)
        board->AddPopupFindList(member->name, member->level, member->classId, member->values[0], member->online != 0);
}

uint32_t PartyMatchingHost::GetSelectedPosting() const
{
    const PartySearchDialog_cl* board = Board();
    return board ? board->GetSelectedRecruit() : 0;
}

bool PartyMatchingHost::HasApplicantList() const
{
    return Applicants() != nullptr;
}

void PartyMatchingHost::ClearApplicants()
{
    if (const PartySupporterDialog_cl* list = Applicants()) list->ClearList();
}

void PartyMatchingHost::SetApplicant(uint32_t id, const std::u16string& name, int32_t level, int32_t classId,
                                     int32_t mapId, int32_t minutes)
{
    if (const PartySupporterDialog_cl* list = Applicants()) list->SetList(id, name, level, classId, mapId, minutes);
}

void PartyMatchingHost::RemoveApplicant(uint32_t id)
{
    if (const PartySupporterDialog_cl* list = Applicants()) list->RemoveList(id);
}

void PartyMatchingHost::ChangeApplicant(uint32_t id, int32_t level, int32_t mapId, int32_t minutes)
{
    if (const PartySupporterDialog_cl* list = Applicants()) list->ChangeList(id, level, mapId, minutes);
}

bool PartyMatchingHost::HasWaitWindow() const
{
    return WaitWindow() != nullptr;
}

void PartyMatchingHost::SetWaitTime(float seconds, bool running)
{
    if (PartyAutoSearchDialog_cl* window = WaitWindow()) window->SetTime(seconds, running);
}

void PartyMatchingHost::SetWaitCancelButton(int32_t mode)
{
    if (PartyAutoSearchDialog_cl* window = WaitWindow()) window->SetCancelButton(mode);
}

void PartyMatchingHost::ShowWaitMembers(const std::vector<SPartyInfo>& members)
{
    const PartyAutoSearchDialog_cl* window = WaitWindow();
    if (!window) return;
    window->ClearList();
    for (const SPartyInfo& member : members)
        window->SetList(member);
}

void PartyMatchingHost::SetWaitMemberReady(int32_t row)
{
    if (const PartyAutoSearchDialog_cl* window = WaitWindow()) window->SetLeader(row);
}

void PartyMatchingHost::PostSystemLine(uint16_t textId)
{
    AddChatSystemMessage(textId);
}

void PartyMatchingHost::OpenPenaltyPopup(float seconds)
{
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenTimedPopup(kPenaltyPopup, [](int32_t) { return true; }, nullptr, nullptr, 0, seconds, 1);
}

int64_t PartyMatchingHost::GetServerTime() const
{
    const CGameServerTimeManager& clock = CGameServerTimeManager::GetInstance();
    return clock.IsTimeKnown() ? clock.GetServerTime() : 0;
}
