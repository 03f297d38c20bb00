/*
 * Picks the command's form by argument count before looking at any word: five or more arguments
 * fill and start a row, a single one may step or cancel, none logs the state. All forms work on
 * the one shared CMySkillList. The result is false for a row out of range, a start that offered
 * nothing, or arguments that fit no form.
 */
#include "GameClient/UI/InGame/SkillNaviAction.h"

#include <cstdlib>
#include <string>

#include "GameClient/Action/CMySkillList.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
constexpr size_t kRowArgumentCount = 5;

bool StartOnRow(CMySkillList& skills, const VArgList& args)
{
    // Text that does not begin with a number reads as 0, which passes as the first row.
    const int32_t row = std::atoi(args.GetText(0).c_str());
    if (row < 0 || row >= CMySkillList::kSkillSlotCount)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> Wrong row.(%d)", row);
        return false;
    }
    // This is a reference into the skill list, so the ids must be written before StartSkillNavi,
    // which is given only the row and its first id. They stay in the row even when nothing is
    // offered.
    std::array<int32_t, 4>& ids = skills.QuickRow(row);
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = std::atoi(args.GetText(i + 1).c_str());
    const bool started = skills.StartSkillNavi(row, ids[0]);
    CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> %s", started ? "started" : "nothing offered");
    return started;
}

void LogState(const CMySkillList& skills)
{
    // A negative row means that no navigation runs.
    if (skills.m_nNaviRow < 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> none");
        return;
    }
    std::string ids;
    for (const int32_t id : skills.m_aNaviSkill)
        ids += " " + std::to_string(id);
    CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> row %d step %d skills%s", skills.m_nNaviRow, skills.m_nNaviStep,
                                      ids.c_str());
}
} // namespace

bool SkillNaviAction::Do(const VArgList& args)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    if (args.GetCount() >= kRowArgumentCount) return StartOnRow(skills, args);
    if (args.GetCount() == 1 && args.GetText(0) == "next")
    {
        // Stepping past the last offered skill ends the navigation; the command itself did its work.
        skills.NextNaviStep();
        return true;
    }
    if (args.GetCount() == 1 && args.GetText(0) == "cancel")
    {
        skills.CancelSkillNavi();
        return true;
    }
    if (args.GetCount() != 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillNavi>> Use: SkillNavi [<row> <id> <id> <id> <id> | next | cancel]");
        return false;
    }
    LogState(skills);
    return true;
}
