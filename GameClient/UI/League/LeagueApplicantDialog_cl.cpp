/*
 * Lists the league's applicants and turns row clicks into server requests. The movie's calls land
 * in the underscored handlers, which read the character id from the first argument and pass it to
 * the public OnClick methods. Accepting and refusing go through a message box whose callback sends
 * the packet; asking for information sends at once. All three share m_requestPending: it is set
 * just before a packet goes out, blocks further clicks, and is cleared by Open, TakeWaiting or
 * SetRequestPending.
 */
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"

#include <algorithm>

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueWindowSound.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
constexpr uint16_t kApplicantApplicantListTexts[] = {28177, 28128, 28129, 28130, 771};
constexpr uint16_t kApplicantApplicantListButtonTexts[] = {8, 9, 31085};
constexpr uint16_t kApplicantLeagueFullPopup = 21022;
constexpr uint16_t kApplicantAcceptPopup = 21026;
constexpr uint16_t kApplicantRefusePopup = 21028;

// The box callbacks look the dialog up when they run and so hold no pointer to it. If it is not
// found the packet is still sent, just without marking a wait.
void ApplicantSetPendingOfDialog()
{
    if (LeagueApplicantDialog_cl* dialog = FindDialog<LeagueApplicantDialog_cl>()) dialog->SetRequestPending(true);
}

// N comes from the id table itself, so adding an id there lengthens the argument list without
// another change.
template <size_t N> VScaleformValueArg ApplicantListCaptions(const uint16_t (&ids)[N])
{
    VScaleformValueArg captions(static_cast<uint32_t>(N));
    for (uint32_t index = 0; index < N; ++index)
        captions.Set(index, VScaleformValue(GetUIString(ids[index])));
    return captions;
}
} // namespace

const MovieCallbackRows<LeagueApplicantDialog_cl> LeagueApplicantDialog_cl::kCallbacks = {
    {"onClickLeagueSupportConfirmBtn", 1, &LeagueApplicantDialog_cl::_OnClickAccept},
    {"onClickLeagueSupportCancelBtn", 1, &LeagueApplicantDialog_cl::_OnClickRefuse},
    {"onClickLeagueSupportInfoBtn", 1, &LeagueApplicantDialog_cl::_OnClickInfo},
    MovieCallback<LeagueApplicantDialog_cl>::Ignored("LeagueSupportListPadPosition"),
};

void LeagueApplicantDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    m_requestPending = false;
    if (!m_captionsShown)
    {
        SetStaticTexts();
        m_captionsShown = true;
    }
    RefreshList();
    PlayLeagueWindowSound(true);
}

void LeagueApplicantDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    PlayLeagueWindowSound(false);
}

void LeagueApplicantDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetText", ApplicantListCaptions(kApplicantApplicantListTexts));
    InvokeRoot("SetButtonText", ApplicantListCaptions(kApplicantApplicantListButtonTexts));
}

void LeagueApplicantDialog_cl::RefreshList() const
{
    // Rows are sent one by one after this, so without the clearing each refresh would add to the
    // rows of the last.
    InvokeRoot("SetListClear");
    for (const auto& [charId, applicant] : CLeagueManager::GetInstance().GetApplicants())
    {
        // An application time of 0 or less leaves the time column empty. The character id goes
        // last in the row; it is what the click handlers look the applicant up by.
        const std::u16string timeLeft = applicant.value2 > 0 ? FormatTimeLeft(applicant.value2) : std::u16string();
        InvokeRoot("SetList", VScaleformValueArg{applicant.name, DecimalText(applicant.value1),
                                                GetCharacterInfoText(applicant.value3), timeLeft, charId});
    }
}

std::u16string LeagueApplicantDialog_cl::FormatTimeLeft(int64_t appliedAt)
{
    const int64_t now = CLeagueManager::GetInstance().ServerTime();
    if (now <= 0) return {};
    // All values are in seconds, and the largest unit that is not zero is shown alone. 95,000 left
    // gives 1 day, 7,300 gives 2 hours and 150 gives 2 minutes. Below a minute, or once the time
    // has run out and left is negative, the last line still gives 1 minute.
    const int64_t left = appliedAt + CLeagueManager::kApplicationLifetime - now;
    if (const int64_t days = left / 86'400; days > 0) return FormatUIStringNumber(28193, static_cast<int32_t>(days));
    if (const int64_t hours = (left % 86'400) / 3'600; hours > 0)
        return FormatUIStringNumber(28194, static_cast<int32_t>(hours));
    return FormatUIStringNumber(28195, static_cast<int32_t>(std::max<int64_t>(1, (left % 3'600) / 60)));
}

void LeagueApplicantDialog_cl::OnClickAccept(uint32_t charId)
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (m_requestPending || !box) return;
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    // A full league is turned down here without asking the server: at a limit of 30, 29 members
    // pass and 30 get the notice. The notice has no callback, so nothing is sent and no wait
    // begins.
    if (leagues.IsInLeague() &&
        leagues.GetMyLeague().MemberCount() >= CLeagueManager::FindGlobalEntryValue(leagues.GetMyLeague().Level()))
    {
        box->OpenPopup(kApplicantLeagueFullPopup, kApplicantLeagueFullPopup, nullptr);
        return;
    }
    const STLeagueApplicantInfo* applicant = leagues.FindApplicant(charId);
    if (!applicant) return;
    box->OpenPopup(
        kApplicantAcceptPopup, kApplicantAcceptPopup,
        [charId, name = applicant->name, leagueId = applicant->leagueId](int32_t button)
        {
            // Button 0 confirms. Any other button leaves without marking a wait, so the rows stay
            // usable.
            if (button != 0) return true;
            ApplicantSetPendingOfDialog();
            CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_APPLICANT_ACCEPT(static_cast<int32_t>(charId), name,
                                                                                leagueId);
            return true;
        },
        applicant->name.c_str());
}

// Takes the same path as accepting but without the member limit, which does not matter for a
// refusal. The packet takes the league id first, whereas the accepting one takes it last.
void LeagueApplicantDialog_cl::OnClickRefuse(uint32_t charId)
{
    if (m_requestPending) return;
    const STLeagueApplicantInfo* applicant = CLeagueManager::GetInstance().FindApplicant(charId);
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!applicant || !box) return;
    box->OpenPopup(
        kApplicantRefusePopup, kApplicantRefusePopup,
        [charId, leagueId = applicant->leagueId](int32_t button)
        {
            if (button != 0) return true;
            ApplicantSetPendingOfDialog();
            CPacketParser::ClientSocket().send_eSUB_CMD_LEAGUE_APPLICANT_REJECT(leagueId, static_cast<int32_t>(charId));
            return true;
        },
        applicant->name.c_str());
}

void LeagueApplicantDialog_cl::OnClickInfo(uint32_t charId)
{
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    // No confirmation is asked here. An information sheet that is already open is left alone,
    // since its target would be replaced under the reader.
    if (!sheet || sheet->IsOpen() || m_requestPending) return;
    const STLeagueApplicantInfo* applicant = CLeagueManager::GetInstance().FindApplicant(charId);
    if (!applicant) return;
    m_requestPending = true;
    sheet->SetTargetFromPlayer(static_cast<int32_t>(charId));
    m_requestedName = applicant->name;
    CPacketParser::ClientSocket().send_eSUB_CMD_OTHER_CHARACTER_INFO(charId, 1, 1);
}

void LeagueApplicantDialog_cl::_OnClickAccept(const VOnExternalInterfaceCall& call)
{
    OnClickAccept(static_cast<uint32_t>(call.Arg(0).GetInt()));
}

void LeagueApplicantDialog_cl::_OnClickRefuse(const VOnExternalInterfaceCall& call)
{
    OnClickRefuse(static_cast<uint32_t>(call.Arg(0).GetInt()));
}

void LeagueApplicantDialog_cl::_OnClickInfo(const VOnExternalInterfaceCall& call)
{
    OnClickInfo(static_cast<uint32_t>(call.Arg(0).GetInt()));
}
