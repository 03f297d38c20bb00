/*
 * Appends the world's character-like objects to the caller's list, which is not cleared first. The
 * pointers hold no reference, so the list is good only while the objects live.
 */
#include "GameClient/GameObject/GraphicOptionCharacters.h"

#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"

namespace
{
// An id can be filed with a null object; such entries are left out, so callers need no null check.
template <class Map> void AppendAll(const Map& map, std::vector<CMover*>& out)
{
    for (const auto& [id, object] : map)
        if (object) out.push_back(object.GetPtr());
}
} // namespace

void CollectGraphicOptionCharacters(const CObjectMng& objects, std::vector<CMover*>& out)
{
    if (CMyPlayer* me = objects.GetMyPlayer()) out.push_back(me);
    AppendAll(objects.GetPlayers(), out);
    AppendAll(objects.GetMonsters(), out);
    AppendAll(objects.GetNpcs(), out);
    AppendAll(objects.GetAkashicObjects(), out);
    AppendAll(objects.GetInteractiveObjects(), out);
}
