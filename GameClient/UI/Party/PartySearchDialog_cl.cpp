#include "GameClient/UI/Party/PartySearchDialog_cl.h"

#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

const MovieCallbackRows<PartySearchDialog_cl> PartySearchDialog_cl::kCallbacks = {
    {"onChangeTab", 1, &PartySearchDialog_cl::_OnChangeTab},
    {"onSupportClick", 1, &PartySearchDialog_cl::_OnSupportClick},
};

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
