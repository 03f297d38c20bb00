/*
 * Reads an object id from the first argument, finds the character through CObjectMng and writes
 * its battle state to the debug log as one line. The optional second argument is applied to the
 * character before anything is read from it. The shared part of the line comes from CMoverEx, and
 * PlayerPart supplies a tail for players. Each path returns true, so an unknown id also counts as
 * a command that ran.
 */
#include "GameClient/Console/MoverBattleStateAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstdlib>
#include <string>

namespace
{
// The cast picks out players at run time; another kind of mover gives an empty string, so the
// closing %s of the log line prints nothing.
std::string PlayerPart(const CMoverEx& mover)
{
    const auto* player = dynamic_cast<const CPlayer*>(&mover);
    if (!player) return {};
    // kNoObjectID marks the absence of a transform monster and is printed as 0 instead of its raw
    // value.
    const uint32_t transform = player->GetTransformMonsterID();
    return " stance(" + std::to_string(player->ClassStance().GetStance()) + ") stance value(" +
           std::to_string(player->ClassStance().GetStanceValue()) + ") transform(" +
           std::to_string(transform == kNoObjectID ? 0u : transform) + ")";
}
} // namespace

bool MoverBattleStateAction::Do(const VArgList& args)
{
    // strtoul stops at the first character that is no digit: "12x" looks up 12, and "abc" looks up
    // 0.
    const auto id = static_cast<uint32_t>(args.GetCount() > 0 ? std::strtoul(args.GetText(0).c_str(), nullptr, 10) : 0);
    CMoverEx* mover = args.GetCount() > 0 ? CObjectMng::FindMover(id) : nullptr;
    if (!mover)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MoverBattle>> none");
        return true;
    }
    // This only ever switches tracing on; running the command again without the word leaves it on.
    if (args.GetCount() > 1 && args.GetText(1) == "trace") mover->SetTraceUser(true);
    const hkvVec3& trace = mover->Trace().GetTarget();
    const hkvVec3& hit = mover->Trace().GetHitPoint();
    CDebugLog::GetInstance()->ShowLog(
        0,
        "MoverBattle>> id(%u) skill(%u) layered(%d) upper body(%d) use action(%d) trap(%d) skill time(%.2f) "
        "trace target(%.0f, %.0f, %.0f) hit point(%.0f, %.0f, %.0f) defence(%d) fixed defence(%d)%s",
        mover->GetID(), mover->CurrentAction().GetCurAction() ? mover->CurrentAction().GetCurAction()->id : 0u,
        mover->IsUpperBodyAnimationPlaying() ? 1 : 0,
        static_cast<int32_t>(mover->CurrentAction().GetUpperBodyActionCount()),
        static_cast<int32_t>(mover->CurrentAction().GetSkillUseAction()), mover->GetRandomTrapIndex(),
        mover->CurrentAction().GetLastSkillTime(), trace.x, trace.y, trace.z, hit.x, hit.y, hit.z,
        static_cast<int32_t>(mover->GetDefenseType()), static_cast<int32_t>(mover->GetFixedDefenseType()),
        PlayerPart(*mover).c_str());
    return true;
}
