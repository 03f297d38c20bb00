/*
 * Rolls one buff on the local player through CMySkillList and then logs what the character holds
 * afterwards.
 */
#include "GameClient/Console/MoverBuffAction.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstdlib>

bool MoverBuffAction::Do(const VArgList& args)
{
    CPlayer* character = LocalPlayerView::Player();
    const long buffId = args.GetCount() > 0 ? std::strtol(args.GetText(0).c_str(), nullptr, 10) : 0;
    // The id is checked while still a long, because the cast below keeps 16 bits: 65537 would
    // otherwise become buff 1. Text without digits parses as 0 and ends here too.
    if (!character || buffId <= 0 || buffId > 0xFFFF)
    {
        CDebugLog::GetInstance()->ShowLog(0, "MoverBuff>> none");
        return true;
    }
    const auto id = static_cast<uint16_t>(buffId);
    // The character's own id goes in as the last argument, next to the character that takes the
    // roll.
    CMySkillList::CalcBuffResist(*character, id, character->GetID());
    // Both counts are read after the roll, so a buff that was queued can show queued(1) with
    // held(0).
    CDebugLog::GetInstance()->ShowLog(0, "MoverBuff>> buff(%d) queued(%d) held(%d)", static_cast<int32_t>(id),
                                      static_cast<int32_t>(character->GetActionBuffer().GetCount()),
                                      character->FindBuffStatus(id) >= 0 ? 1 : 0);
    return true;
}
