#include "GameClient/UI/League/LeagueListDialog_cl.h"

#include <algorithm>
#include <vector>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

const MovieCallbackRows<LeagueListDialog_cl> LeagueListDialog_cl::kCallbacks = {
    MovieCallback<LeagueListDialog_cl>::Load("onLoadLeagueRankingList", LeagueListDialog_cl::kListClip),
    {"onLeagueRankingListSupportClick", 1, &LeagueListDialog_cl::_OnClickApply},
};

void LeagueListDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    m_requestPending = false;
    if (m_listKind == -1) m_listKind = 0;
    if (m_searchCriterion == -1) m_searchCriterion = 0;
    RefreshList();
}

void LeagueListDialog_cl::RefreshList() const
{
    InvokeMovie(kListClip, "setListClear", VScaleformValueArg{});
    if (m_listKind != 0 && m_listKind != 1) return;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    std::vector<const STLeagueInfo*> rows;
    for (const auto& [leagueId, league] : leagues.GetLeagueList())
        rows.push_back(&league);
    if (m_listKind == 1)
        std::stable_sort(rows.begin(), rows.end(),
                         [](const STLeagueInfo* a, const STLeagueInfo* b) { return a->Level() > b->Level(); });
    for (const STLeagueInfo* league : rows)
    {
        const std::u16string members =
            FormatUIString(49970, {DecimalText(league->MemberCount()),
                                   DecimalText(CLeagueManager::FindGlobalEntryValue(league->Level()))});
        InvokeMovie(kListClip, "SetList",
                    VScaleformValueArg{league->name, u"", league->masterName, u"", members, league->leagueId,
                                       !leagues.IsAppliedLeague(league->leagueId)});
    }
}

void LeagueListDialog_cl::OnClickApply(int32_t leagueId)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const STLeagueInfo* league = leagues.IsInLeague() ? nullptr : leagues.GetApplication(leagueId);
    if (!league)
    {
        box->OpenPopup(kNotApplicablePopup, kNotApplicablePopup, nullptr);
        return;
    }
    if (league->MemberCount() >= CLeagueManager::FindGlobalEntryValue(league->Level()))
    {
        box->OpenPopup(kLeagueFullPopup, kLeagueFullPopup, nullptr);
        return;
    }
    box->OpenPopup(kApplyConfirmPopup, kApplyConfirmPopup,
                   [leagueId](int32_t button)
                   {
                       const CObjectMng* objects = CObjectMng::GetInstance();
                       const CMyPlayer* player = objects ? objects->GetMyPlayer() : nullptr;
                       if (button != 0 || !player) return true;
                       CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_APPLICANT(
                           leagueId, static_cast<int32_t>(player->GetID()), player->GetNameW(),
                           static_cast<int16_t>(player->GetLevel()));
                       return true;
                   },
                   league->name.c_str());
}

void LeagueListDialog_cl::_OnClickApply(const VOnExternalInterfaceCall& call)
{
    OnClickApply(call.Arg(0).GetInt());
}
