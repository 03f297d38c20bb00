/*
 * Joins the state of two singletons in one log line: BattleArenaMatchState gives the phase, match,
 * maze and participants, CBattleOperationManager the score, timer and running members. Nothing is
 * changed in either.
 */
#include "GameClient/Console/ArenaStateAction.h"

#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Manager/CBattleOperationManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

bool ArenaStateAction::Do(const VArgList&)
{
    const BattleArenaMatchState& arena = BattleArenaMatchState::GetInstance();
    std::string members;
    // Ids 5 and 9 become "5 9"; with no participants the line shows "members()".
    for (const auto& [memberId, member] : arena.GetParticipants())
        members += (members.empty() ? "" : " ") + std::to_string(memberId);
    // The running members come from a different manager than the participants above, so the two id
    // lists are built and logged apart and need not agree.
    const CBattleOperationManager& operation = CBattleOperationManager::GetInstance();
    std::string running;
    for (const OperationMemberInfo& member : operation.GetMembers())
        running += (running.empty() ? "" : " ") + std::to_string(member.memberId);
    CDebugLog::GetInstance()->ShowLog(0, "ArenaState>> phase(%d) match(%d) maze(%d) members(%s) score(%d/%d) timer(%d) "
                                      "running(%s)",
                                      arena.GetMatchingPhase(), arena.GetMatchState(), arena.GetMatchMazeId(),
                                      members.c_str(), operation.GetScoreA(), operation.GetScoreB(),
                                      operation.IsTimerStarted() ? 1 : 0, running.c_str());
    return true;
}

