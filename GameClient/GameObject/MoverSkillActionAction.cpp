/*
 * Starts a skill on the local player's character and logs the outcome; Do returns true either way.
 */
#include "GameClient/GameObject/MoverSkillActionAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstdlib>

bool MoverSkillActionAction::Do(const VArgList& args)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* character = objects ? objects->GetMyPlayer() : nullptr;
    // A missing or non-numeric argument gives 0, which the next line turns away before the
    // character is asked.
    const int32_t skillId = args.GetCount() > 0 ? std::atoi(args.GetText(0).c_str()) : 0;
    const tb_Skill* started = character && skillId > 0 ? character->StartSkillAction(skillId, 0) : nullptr;
    // A returned row is not enough: the skill status must be set too. A null character leaves
    // started null, so it is not dereferenced here.
    if (!started || !character->IsStatus(OBJ_STATUS_SKILL))
    {
        CDebugLog::GetInstance()->ShowLog(0, "SkillAction>> skill(%d) not started", skillId);
        return true;
    }
    CDebugLog::GetInstance()->ShowLog(0, "SkillAction>> skill(%d) started(%s)", skillId,
                                      character->GetAnimName(character->GetCurrentAnimKey()).c_str());
    return true;
}
