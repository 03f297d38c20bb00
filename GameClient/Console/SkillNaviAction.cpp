/*
 * Starts, advances, cancels or logs the local player's skill navigation, chosen by the number of
 * arguments and the single word given. The rows, the navigated row and the step live in the
 * CMySkillList singleton, while the player's SkillStart() carries out the navigation and holds its
 * time. Starting and advancing therefore need both, and the result is read back from the list.
 */
#include "GameClient/Console/SkillNaviAction.h"

#include <cstdlib>
#include <string>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
// The row number and its four skill ids.
constexpr size_t kRowArgumentCount = 5;

bool StartOnRow(CMySkillList& skills, const VArgList& args)
{
    const int32_t row = std::atoi(args.GetText(0).c_str());
    // The row must be checked before QuickRow, which it indexes.
    if (row < 0 || row >= CMySkillList::kSkillSlotCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> Wrong row.(%d)", row);
        return false;
    }
    // This is a reference into the skill list, so the ids replace the row's old ones at once and
    // stay there even if the navigation does not start.
    std::array<int32_t, 4>& ids = skills.QuickRow(row);
    // Argument 0 is the row, so id i comes from argument i + 1.
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = std::atoi(args.GetText(i + 1).c_str());
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    if (!player)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> No local player.");
        return false;
    }
    // As if the row's first skill had just been used from its key.
    player->SkillStart().NavigateSkill(row, ids[0]);
    // The list tells whether it worked: only a navigation standing on this row counts as started.
    const bool started = skills.GetNaviRow() == row;
    CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> %s", started ? "started" : "nothing offered");
    return started;
}

// The navigated row's key again, with the skill the navigation offers now.
void UseNaviRow(CMySkillList& skills)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    const int32_t row = skills.GetNaviRow();
    // Without a player or a navigated row there is no skill to use, so only the list's step is
    // moved on.
    if (!player || row < 0)
    {
        skills.NextNaviStep();
        return;
    }
    player->SkillStart().NavigateSkill(row, skills.GetUsableSkillOfRow(row));
}

void LogSkillNaviState(const CMySkillList& skills)
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    const float time = player ? player->SkillStart().GetSkillNaviTime() : 0.0f;
    if (skills.m_nNaviRow < 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> none");
        return;
    }
    std::string ids;
    // Each id brings its own leading space, which is why the format has none between "skills" and
    // %s.
    for (const int32_t id : skills.m_aNaviSkill)
        ids += " " + std::to_string(id);
    CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> row %d step %d skills%s time %.2f", skills.m_nNaviRow,
                                      skills.m_nNaviStep, ids.c_str(), time);
}
} // namespace

bool SkillNaviAction::Do(const VArgList& args)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    // Arguments past the fifth are ignored.
    if (args.GetCount() >= kRowArgumentCount) return StartOnRow(skills, args);
    if (args.GetCount() == 1 && args.GetText(0) == "next")
    {
        // Stepping past the last offered skill ends the navigation; the command itself did its work.
        UseNaviRow(skills);
        return true;
    }
    if (args.GetCount() == 1 && args.GetText(0) == "cancel")
    {
        skills.CancelSkillNavi();
        return true;
    }
    // Two to four arguments, or a single unknown word, end here with the usage line.
    if (args.GetCount() != 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> Use: SkillNavi [<row> <id> <id> <id> <id> | next | cancel]");
        return false;
    }
    LogSkillNaviState(skills);
    return true;
}
