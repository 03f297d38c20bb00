#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"

namespace
{
uint32_t IdOfGameObject(const void* object)
{
    return static_cast<const CGameObject*>(object)->GetID();
}

template <class T> uint32_t IdOf(const void* object)
{
    return static_cast<const T*>(object)->GetID();
}

CObjectMng* Manager()
{
    return CObjectMng::GetInstance();
}

CMyPlayer* MyPlayerOfId(uint32_t id)
{
    CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && player->GetID() == id ? player : nullptr;
}

void* FindGameObject(uint32_t id)
{
    if (!Manager()) return nullptr;
    if (CMover* mover = Manager()->GetMoverObject(static_cast<int32_t>(id))) return static_cast<CGameObject*>(mover);
    return static_cast<CGameObject*>(MyPlayerOfId(id));
}

void* FindMover(uint32_t id)
{
    return Manager() ? Manager()->GetMoverObject(static_cast<int32_t>(id)) : nullptr;
}

void* FindNpc(uint32_t id)
{
    return Manager() ? Manager()->GetNpc(static_cast<int32_t>(id)) : nullptr;
}

void* FindMonster(uint32_t id)
{
    return Manager() ? dynamic_cast<CMonster*>(Manager()->GetWorldObject(static_cast<int32_t>(id))) : nullptr;
}

void* FindPlayer(uint32_t id)
{
    return Manager() ? Manager()->GetPlayer(static_cast<int32_t>(id)) : nullptr;
}

void* FindMyPlayer(uint32_t id)
{
    return MyPlayerOfId(id);
}
} // namespace

namespace VScript
{
template <> Type& TypeOf<CGameObject>()
{
    static Type type{"_p_CGameObject", "CGameObject *", &IdOfGameObject, &FindGameObject};
    return type;
}
template <> Type& TypeOf<CMover>()
{
    static Type type{"_p_CMover", "CMover *", &IdOf<CMover>, &FindMover};
    return type;
}
template <> Type& TypeOf<CNpc>()
{
    static Type type{"_p_CNpc", "CNpc *", &IdOf<CNpc>, &FindNpc};
    return type;
}
template <> Type& TypeOf<CMonster>()
{
    static Type type{"_p_CMonster", "CMonster *", &IdOf<CMonster>, &FindMonster};
    return type;
}
template <> Type& TypeOf<CPlayer>()
{
    static Type type{"_p_CPlayer", "CPlayer *", &IdOf<CPlayer>, &FindPlayer};
    return type;
}
template <> Type& TypeOf<CMyPlayer>()
{
    static Type type{"_p_CMyPlayer", "CMyPlayer *", &IdOf<CMyPlayer>, &FindMyPlayer};
    return type;
}
template <> Type& TypeOf<CObjectMng>()
{
    static Type type{"_p_CObjectMng", "CObjectMng *"};
    return type;
}
} // namespace VScript

namespace ScriptClasses
{
CPlayer* LocalPlayerEntity()
{
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    return player && Manager() ? Manager()->GetPlayer(player->GetObjectId()) : nullptr;
}

bool IsLocalPlayerEntity(const VTypedObject* object)
{
    const CPlayer* entity = LocalPlayerEntity();
    return entity && entity == object;
}
} // namespace ScriptClasses
