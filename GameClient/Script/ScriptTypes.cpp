/*
 * Ties game objects, the local player and the in-game panel to the script binding by number
 * instead of by address. Except for CObjectMng, an entry pairs a function that reads an object's
 * id with one that finds the present object for that id, or null. Movers, NPCs, monsters and
 * players are looked up through the object manager; the local player comes from FindMyPlayer and
 * counts only if the ids agree. Pointers travel as void*, so both functions of a pair must mean
 * the same class.
 */
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

namespace
{
uint32_t IdOfGameObject(const void* object)
{
    return static_cast<const CGameObject*>(object)->GetID();
}

template <class T> uint32_t IdOfObject(const void* object)
{
    return static_cast<const T*>(object)->GetID();
}

CMyPlayer* MyPlayerOfId(uint32_t id)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && player->GetID() == id ? player : nullptr;
}

void* LookUpGameObject(uint32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    // The cast to CGameObject* comes before the conversion to void*, because IdOfGameObject casts
    // straight back to that class. Movers are tried first, and the local player is the fallback
    // when no mover has the id.
    if (CMover* mover = objects->GetMoverObject(id)) return static_cast<CGameObject*>(mover);
    return static_cast<CGameObject*>(MyPlayerOfId(id));
}

void* LookUpMover(uint32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMoverObject(id) : nullptr;
}

void* LookUpNpc(uint32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetNpc(id) : nullptr;
}

void* LookUpMonster(uint32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetMonster(id) : nullptr;
}

void* LookUpPlayer(uint32_t id)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetPlayer(id) : nullptr;
}

void* LookUpMyPlayer(uint32_t id)
{
    return MyPlayerOfId(id);
}

// There is one in-game panel, which the UI manager owns; its proxies look up the registered one at each use,
// so that a script that kept it never reaches a panel that is gone.
constexpr uint32_t kThePanel = 0;
uint32_t IdOfPanel(const void*)
{
    return kThePanel;
}
void* LookUpPanel(uint32_t id)
{
    // Any id other than 0 gives null, and so does id 0 while no panel is registered.
    return id == kThePanel ? GetInGamePanel() : nullptr;
}
} // namespace

namespace VScript
{
template <> Type& TypeOf<CGameObject>()
{
    static Type type{"_p_CGameObject", "CGameObject *", &IdOfGameObject, &LookUpGameObject};
    return type;
}
template <> Type& TypeOf<CMover>()
{
    static Type type{"_p_CMover", "CMover *", &IdOfObject<CMover>, &LookUpMover};
    return type;
}
template <> Type& TypeOf<CNpc>()
{
    static Type type{"_p_CNpc", "CNpc *", &IdOfObject<CNpc>, &LookUpNpc};
    return type;
}
template <> Type& TypeOf<CMonster>()
{
    static Type type{"_p_CMonster", "CMonster *", &IdOfObject<CMonster>, &LookUpMonster};
    return type;
}
template <> Type& TypeOf<CPlayer>()
{
    static Type type{"_p_CPlayer", "CPlayer *", &IdOfObject<CPlayer>, &LookUpPlayer};
    return type;
}
template <> Type& TypeOf<CMyPlayer>()
{
    static Type type{"_p_CMyPlayer", "CMyPlayer *", &IdOfObject<CMyPlayer>, &LookUpMyPlayer};
    return type;
}
template <> Type& TypeOf<CObjectMng>()
{
    // With no id functions, this entry offers no lookup by id, unlike its neighbours.
    static Type type{"_p_CObjectMng", "CObjectMng *"};
    return type;
}
template <> Type& TypeOf<InGamePanel_cl>()
{
    static Type type{"_p_InGamePanel_cl", "InGamePanel_cl *", &IdOfPanel, &LookUpPanel};
    return type;
}
} // namespace VScript
