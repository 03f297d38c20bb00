#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"

#include <algorithm>

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"

namespace
{
constexpr const char* kApplicantListSound = "Window_Normal";
constexpr int32_t kApplicantListOpenSound = 2;
constexpr int32_t kApplicantListCloseSound = 3;
constexpr uint16_t kApplicantListTexts[] = {28177, 28128, 28129, 28130, 771};
constexpr uint16_t kApplicantListButtonTexts[] = {8, 9, 31085};

void PlayApplicantListSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kApplicantListSound, variant);
}

template <size_t N> VScaleformValueArg ApplicantListCaptions(const uint16_t (&ids)[N])
{
    VScaleformValueArg captions(static_cast<uint32_t>(N));
    for (uint32_t index = 0; index < N; ++index)
        captions.Set(index, VScaleformValue(GetUIString(ids[index])));
    return captions;
}
} // namespace

void LeagueApplicantDialog_cl::Open(VTypedObject* argument)
{
    QuillmarshDialogBase_cl::Open(argument);
    if (!m_captionsShown)
    {
        SetStaticTexts();
        m_captionsShown = true;
    }
    RefreshList();
    PlayApplicantListSound(kApplicantListOpenSound);
}

void LeagueApplicantDialog_cl::Close()
{
    QuillmarshDialogBase_cl::Close();
    PlayApplicantListSound(kApplicantListCloseSound);
}

void LeagueApplicantDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetText", ApplicantListCaptions(kApplicantListTexts));
    InvokeRoot("SetButtonText", ApplicantListCaptions(kApplicantListButtonTexts));
}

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
