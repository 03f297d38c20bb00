/*
 * Reads the league manager through a const reference and logs a summary line, then a line for each
 * history entry in the order the manager holds them.
 */
#include "GameClient/Console/LeagueBoardStateAction.h"

#include <string>
#include <vector>

#include "GameClient/Manager/CLeagueManager.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
// A template because the id lists differ in type, signed for leagues and unsigned for applicants.
// The comma is added only once text is filled, so 4 and 7 give "4,7" and an empty list gives "".
template <class Ids> std::string JoinedIds(const Ids& ids)
{
    std::string text;
    for (const auto id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}
} // namespace

bool LeagueBoardStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    std::vector<int32_t> listed;
    // Only the keys are copied, since JoinedIds needs a plain sequence of numbers.
    for (const auto& [leagueId, league] : leagues.GetLeagueList())
        listed.push_back(leagueId);
    std::vector<uint32_t> applicants;
    for (const auto& [charId, applicant] : leagues.GetApplicants())
        applicants.push_back(charId);
    log.ShowLog(0, "LeagueBoardState>> listed(%s) applied(%s) applicants(%s) posts(%d) cooldown(%lld)",
                JoinedIds(listed).c_str(), JoinedIds(leagues.GetAppliedLeagues()).c_str(),
                JoinedIds(applicants).c_str(), static_cast<int32_t>(leagues.GetBoard().size()),
                static_cast<long long>(leagues.GetBoardCoolDown()));
    for (const CLeagueManager::HistoryEntry& entry : leagues.GetHistory())
        log.ShowLog(0, "LeagueBoardState>> history(%lld) %s", static_cast<long long>(entry.time),
                    OS::Utf16ToUtf8(entry.text).c_str());
    return true;
}

