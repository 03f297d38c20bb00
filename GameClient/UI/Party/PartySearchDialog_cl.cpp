#include "GameClient/UI/Party/PartySearchDialog_cl.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

const MovieCallbackRows<PartySearchDialog_cl> PartySearchDialog_cl::kCallbacks = {
    {"onChangeTab", 1, &PartySearchDialog_cl::_OnChangeTab},
    {"onSupportClick", 1, &PartySearchDialog_cl::_OnSupportClick},
    {"onReportClick", 1, &PartySearchDialog_cl::_OnReportClick},
};

namespace
{
// The second value of the awaiter sheet request: asked from the party board.
constexpr uint8_t kAwaiterSheetFromBoard = 2;
constexpr int32_t kLevelSpread = 10;
constexpr int32_t kTopPartyLevel = 55;
constexpr int32_t kTopSpreadFrom = 44;
constexpr uint16_t kTextLevelRangeSeparator = 31100;
} // namespace

void PartySearchDialog_cl::_OnReportClick(const VOnExternalInterfaceCall& call)
{
    OnReportClick(call.Arg(0).GetInt());
}

// A player the board no longer lists primes no target: the sheet then opens without new content.
void PartySearchDialog_cl::OnReportClick(int32_t characterId)
{
    m_selectedAwaiter = characterId;
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    if (!sheet) return;
    const CPartyMatchingManager::AwaiterEntry* awaiter =
        CPartyMatchingManager::GetInstance().FindAwaiter(static_cast<uint32_t>(characterId));
    if (awaiter)
        sheet->SetTarget(awaiter->record.name, awaiter->record.value2, awaiter->record.value3);
    else
        sheet->SetTarget(std::u16string(), -1, 0);
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_AWAITER_INFO(characterId, kAwaiterSheetFromBoard);
}

void PartySearchDialog_cl::_OnSupportClick(const VOnExternalInterfaceCall& call)
{
    OnSupportClick(call.Arg(0).GetInt());
}

void PartySearchDialog_cl::OnSupportClick(int32_t recruitId)
{
    SetSelectedRecruit(static_cast<uint32_t>(recruitId));
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO(recruitId);
}

void PartySearchDialog_cl::_OnChangeTab(const VOnExternalInterfaceCall& call)
{
    OnChangeTab(call.Arg(0).GetInt());
}

void PartySearchDialog_cl::OnChangeTab(int32_t tab)
{
    CPartyMatchingManager& matching = CPartyMatchingManager::GetInstance();
    matching.SetSearchPage(tab - 1);
    RefreshButtons();
    CQMSocket& socket = CPacketParser::ClientSocket();
    if (tab == kWaitingPage + 1)
    {
        if (HasMovieValue(GetRootClipName())) socket.send_eSUB_CMD_PARTY_AWAITER_LIST();
        return;
    }
    if (tab != kPostingsPage + 1) return;
    // The own posting's time shows on its tab; without the clip to show it the list is not asked for either.
    if (matching.GetOwnPosting().running && !InvokeRoot("SetLimitVisible", VScaleformValueArg{true})) return;
    socket.send_eSUB_CMD_PARTY_RECRUIT_LIST();
}

void PartySearchDialog_cl::DefaultLevelRange(int32_t& minimum, int32_t& maximum)
{
    minimum = 1;
    maximum = 1;
    if (!LocalPlayerView::Exists()) return;
    const int32_t level = LocalPlayerView::Level();
    minimum = level > kLevelSpread ? level - kLevelSpread : 1;
    maximum = level > kTopSpreadFrom ? kTopPartyLevel : level + kLevelSpread;
}

void PartySearchDialog_cl::SetDefaultInputText() const
{
    int32_t minimum = 1;
    int32_t maximum = 1;
    DefaultLevelRange(minimum, maximum);
    InvokeRoot("SetDefaultInputText",
               VScaleformValueArg{minimum, maximum, GetUIString(kTextLevelRangeSeparator), minimum, maximum});
}

void PartySearchDialog_cl::UpdateList(int32_t page, const std::vector<ListRow>& rows) const
{
    for (const ListRow& row : rows)
        InvokeRoot("AddList", VScaleformValueArg{ListName(page), row.id, row.purpose, row.name, row.people,
                                                 row.minutes, row.mazeId});
    InvokeRoot("UpdateList", VScaleformValueArg{ListName(page)});
}

void PartySearchDialog_cl::SetDropdownPortalFilter(const std::vector<uint32_t>& mazeIds) const
{
    for (const uint32_t mazeId : mazeIds)
        InvokeRoot("SetDropdownPortalFilter", VScaleformValueArg{mazeId});
}
