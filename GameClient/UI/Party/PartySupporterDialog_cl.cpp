/*
 * Shows the applications held by CPartyMatchingManager as rows in the movie and turns clicks on
 * them into server requests. Text and rows go out through InvokeRoot; clicks come back through
 * kCallbacks to the underscored handlers, which unpack the character id and pass it to the public
 * ones. The code keeps no copy of the applications, so a full redraw reads them from the manager
 * again. Its one piece of state is a runtime flag, set by Open once the window texts are sent and
 * cleared by UnregisterCallbacks.
 */
#include "GameClient/UI/Party/PartySupporterDialog_cl.h"

#include <utility>
#include <vector>

#include "GameClient/Core/GeneralServices.h"
#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Party/PartyTexts.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// The second value of the awaiter sheet request: asked from the applications to the own posting.
constexpr uint8_t kAwaiterSheetFromApplications = 1;
// The texts reach the movie as one array and are told apart by position, so a new id in the middle
// would move all later ones to the wrong label.
constexpr uint16_t kWindowTexts[] = {31075, 31094, 31095, 31096, 31097, 31098, 8, 31088, 31085};
constexpr uint16_t kMinutesWord = 770;

// Puts the number before the word of text 770, so 12 minutes read "12", a space and that word.
std::u16string MinutesLeft(int32_t minutes)
{
    char16_t text[64];
    WideFormat64(text, u"%d %s", minutes, GetUIString(kMinutesWord).c_str());
    return text;
}

} // namespace

const MovieCallbackRows<PartySupporterDialog_cl> PartySupporterDialog_cl::kCallbacks = {
    {"onAgreeClick", 1, &PartySupporterDialog_cl::_OnAgreeClick},
    {"onSupportCancelClick", 1, &PartySupporterDialog_cl::_OnSupportCancelClick},
    {"onSupportReportClick", 1, &PartySupporterDialog_cl::_OnSupportReportClick},
};

// A reloaded movie gets its texts again at its first opening.
void PartySupporterDialog_cl::UnregisterCallbacks()
{
    // Clears this one bit and leaves the other runtime flags as they are.
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimeTextsSent);
    UIObjectOf::UnregisterCallbacks();
}

void PartySupporterDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    // Cleared first because SetList adds rows; without it, applicants drawn earlier would appear
    // twice.
    ClearList();
    for (const auto& [id, entry] : CPartyMatchingManager::GetInstance().GetApplications())
    {
        const STPartyApplyInfo& record = entry->record;
        SetList(id, record.member.name, record.member.level, record.member.classId,
                CPartyMatchingManager::ApplicantMap(record), entry->minutesLeft);
    }
}

void PartySupporterDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The flag is set only after SetText has run. If the root clip is not there yet it stays
    // clear, and the next opening tries again.
    if ((GetRuntimeFlags() & kRuntimeTextsSent) || !HasMovieValue(GetRootClipName())) return;
    SetText();
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTextsSent);
}

void PartySupporterDialog_cl::SetText() const
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : kWindowTexts) texts.emplace_back(GetUIString(id));
    InvokeRoot("SetText", VScaleformValueArg(std::move(texts)));
}

// The id goes last here but first in ChangeList; the movie reads arguments by position, so the two
// orders must not be mixed up.
void PartySupporterDialog_cl::SetList(uint32_t id, const std::u16string& name, int32_t level, int32_t classId,
                                      int32_t mapId, int32_t minutes) const
{
    InvokeRoot("SetList", VScaleformValueArg{name, level, GetCharacterInfoText(classId), PartyPlaceName(mapId), MinutesLeft(minutes), id});
}

// Sends no name or class, so a change of those needs the row to be drawn anew.
void PartySupporterDialog_cl::ChangeList(uint32_t id, int32_t level, int32_t mapId, int32_t minutes) const
{
    InvokeRoot("changeList", VScaleformValueArg{id, level, PartyPlaceName(mapId), MinutesLeft(minutes)});
}

// The argument must be the id that SetList gave the row, since OnSupportReportClick finds the
// application by it.
void PartySupporterDialog_cl::_OnAgreeClick(const VOnExternalInterfaceCall& call)
{
    OnAgreeClick(call.Arg(0).GetInt());
}

void PartySupporterDialog_cl::_OnSupportCancelClick(const VOnExternalInterfaceCall& call)
{
    OnSupportCancelClick(call.Arg(0).GetInt());
}

void PartySupporterDialog_cl::_OnSupportReportClick(const VOnExternalInterfaceCall& call)
{
    OnSupportReportClick(call.Arg(0).GetInt());
}

// Sends the request and leaves the row in place; taking it off the list is up to whoever calls
// RemoveList.
void PartySupporterDialog_cl::OnAgreeClick(int32_t characterId) const
{
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT(characterId);
}

void PartySupporterDialog_cl::OnSupportCancelClick(int32_t characterId) const
{
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT(characterId);
}

// An application the manager no longer holds primes no target: the sheet then opens without new content.
void PartySupporterDialog_cl::OnSupportReportClick(int32_t characterId) const
{
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    if (!sheet) return;
    const CPartyMatchingManager::ApplicationEntry* application =
        CPartyMatchingManager::GetInstance().FindApplication(static_cast<uint32_t>(characterId));
    if (application)
        sheet->SetTarget(application->record.member.name, application->record.member.classId,
                         application->record.member.value1);
    else
        sheet->SetTarget(std::u16string(), -1, 0);
    // Sent after SetTarget, so the sheet already has its target when the answer arrives. The
    // request goes out for an unknown application too.
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_AWAITER_INFO(characterId, kAwaiterSheetFromApplications);
}
