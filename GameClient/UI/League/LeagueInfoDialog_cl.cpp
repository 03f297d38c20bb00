#include "GameClient/UI/League/LeagueInfoDialog_cl.h"

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"

namespace
{
constexpr uint16_t kNoRecruitNoticeText = 28212;
} // namespace

LeagueInfoDialog_cl* LeagueInfoDialog_cl::FindOpen()
{
    LeagueInfoDialog_cl* window = FindDialog<LeagueInfoDialog_cl>();
    return IsOpenDialog(window) ? window : nullptr;
}

void LeagueInfoDialog_cl::RefreshNotice()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeRoot("SetLeagueNotic", VScaleformValueArg{VScaleformValue(leagues.GetMyLeague().notice.c_str())});
}

void LeagueInfoDialog_cl::RefreshRecruitNotice()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const std::u16string& recruit = leagues.GetMyLeague().introduction;
    const std::u16string shown = recruit.empty() ? GetUIString(kNoRecruitNoticeText) : recruit;
    InvokeRoot("SetRecruitNotic", VScaleformValueArg{VScaleformValue(shown.c_str())});
}

void LeagueInfoDialog_cl::RefreshPositionNames()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    const auto& names = leagues.GetMyLeague().positionNames;
    InvokeRoot("SetLeagueMasterPopupTitleName",
               VScaleformValueArg{VScaleformValue(names[2].c_str()), VScaleformValue(names[1].c_str()),
                                  VScaleformValue(names[0].c_str())});
}

void LeagueInfoDialog_cl::RefreshOpenState()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    if (!leagues.IsInLeague()) return;
    InvokeRoot("SetPublicToggleSetting", VScaleformValueArg{VScaleformValue(leagues.GetMyLeague().openFlag != 0)});
}
