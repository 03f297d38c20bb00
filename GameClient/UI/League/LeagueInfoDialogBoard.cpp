#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Text/UIText.h"

int32_t LeagueInfoDialog_cl::FormatElapsedTime(int64_t time, std::u16string& out)
{
    out.clear();
    const int64_t now = CLeagueManager::GetInstance().ServerTime();
    if (now <= 0) return 0;
    const int64_t elapsed = now - time;
    const int32_t number = CLeagueManager::BoardAgeNumber(elapsed);
    const uint16_t textId = elapsed / 86'400 > 0 ? 28104 : (elapsed % 86'400) / 3'600 > 0 ? 28105 : 28106;
    out = FormatUIStringNumber(textId, number);
    return number;
}

void LeagueInfoDialog_cl::RefreshBoard() const
{
    CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeRoot("SetBoardListClear");
    for (const auto& [postId, entry] : leagues.GetBoard())
    {
        std::u16string age;
        if (entry.post.value3 > 0) leagues.SetShownAge(postId, FormatElapsedTime(entry.post.value3, age));
        InvokeRoot("SetBoardList", VScaleformValueArg{entry.post.text, age, entry.post.name});
    }
    InvokeRoot("RefreshLeagueBoardCompleat");
}

void LeagueInfoDialog_cl::RefreshApplicantMark() const
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!leagues.IsInLeague() || !objects || !objects->GetMyPlayer()) return;
    if (!leagues.HasAuthority(objects->GetMyPlayerID(), kApplicantAuthority)) return;
    InvokeRoot("SetNewImageVisible", VScaleformValueArg{leagues.HasNewApplicant()});
}
