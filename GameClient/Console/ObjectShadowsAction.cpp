/*
 * Asks SystemOption about the shadow of each character the object manager holds and logs one line
 * for each, going through the local player, other players, monsters and NPCs in turn. Without an
 * object manager it prints nothing and still returns true.
 */
#include "GameClient/Console/ObjectShadowsAction.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/SystemOption.h"

namespace
{
// Two answers make three outcomes: named false gives "none" whatever casts says, and otherwise
// casts chooses between "real" and "blob".
void LogShadow(const char* kind, CMoverEx& mover)
{
    bool named = false;
    // CastsShadow fills named through the pointer, so it has to run before the log call reads it.
    const bool casts = SystemOption::GetInstance().CastsShadow(&mover, &named);
    CDebugLog::GetInstance()->ShowLog(0, "ObjectShadows>> %s(%u) %s shadow(%s)", kind, mover.GetID(),
                                      mover.GetName().c_str(), !named ? "none" : casts ? "real" : "blob");
}
} // namespace

bool ObjectShadowsAction::Do(const VArgList&)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return true;
    if (CPlayer* me = LocalPlayerView::Player()) LogShadow("me", *me);
    // The local player already has its "me" line and is skipped here, so that it is not listed
    // twice.
    for (const auto& [id, player] : objects->GetPlayers())
        if (player && player.GetPtr() != LocalPlayerView::Player()) LogShadow("player", *player);
    for (const auto& [id, monster] : objects->GetMonsters())
        if (monster) LogShadow("monster", *monster);
    for (const auto& [id, npc] : objects->GetNpcs())
        if (npc) LogShadow("npc", *npc);
    return true;
}
