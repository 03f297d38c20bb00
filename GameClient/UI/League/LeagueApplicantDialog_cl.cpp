#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"

#include <algorithm>

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/UI/Framework/UIText.h"

void LeagueApplicantDialog_cl::RefreshList() const
{
    InvokeRoot("SetListClear");
    for (const auto& [charId, applicant] : CLeagueManager::GetInstance().GetApplicants())
    {
        const std::u16string timeLeft = applicant.value2 > 0 ? FormatTimeLeft(applicant.value2) : std::u16string();
        InvokeRoot("SetList", VScaleformValueArg{applicant.name, DecimalText(applicant.value1),
                                                GetCharacterInfoText(applicant.value3), timeLeft, charId});
    }
}

std::u16string LeagueApplicantDialog_cl::FormatTimeLeft(int64_t appliedAt)
{
    const int64_t now = CLeagueManager::GetInstance().ServerTime();
    if (now <= 0) return {};
    const int64_t left = appliedAt + CLeagueManager::kApplicationLifetime - now;
    if (const int64_t days = left / 86'400; days > 0) return FormatUIStringNumber(28193, static_cast<int32_t>(days));
    if (const int64_t hours = (left % 86'400) / 3'600; hours > 0)
        return FormatUIStringNumber(28194, static_cast<int32_t>(hours));
    return FormatUIStringNumber(28195, static_cast<int32_t>(std::max<int64_t>(1, (left % 3'600) / 60)));
}
