#include "GameClient/UI/Party/PartySupporterDialog_cl.h"

#include "GameClient/Manager/CPartyMatchingManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"

namespace
{
// The second value of the awaiter sheet request: asked from the applications to the own posting.
constexpr uint8_t kAwaiterSheetFromApplications = 1;
} // namespace

const MovieCallbackRows<PartySupporterDialog_cl> PartySupporterDialog_cl::kCallbacks = {
    {"onSupportReportClick", 1, &PartySupporterDialog_cl::_OnSupportReportClick},
};

void PartySupporterDialog_cl::_OnSupportReportClick(const VOnExternalInterfaceCall& call)
{
    OnSupportReportClick(call.Arg(0).GetInt());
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
    CPacketParser::ClientSocket().send_eSUB_CMD_PARTY_AWAITER_INFO(characterId, kAwaiterSheetFromApplications);
}
