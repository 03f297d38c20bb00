#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"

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
    if (CMover* mover = Manager()->GetMoverObject(id)) return static_cast<CGameObject*>(mover);
    return static_cast<CGameObject*>(MyPlayerOfId(id));
}

void* FindMover(uint32_t id)
{
    return Manager() ? Manager()->GetMoverObject(id) : nullptr;
}

void* FindNpc(uint32_t id)
{
    return Manager() ? Manager()->GetNpc(id) : nullptr;
}

void* FindMonster(uint32_t id)
{
    return Manager() ? Manager()->GetMonster(id) : nullptr;
}

void* FindPlayer(uint32_t id)
{
    return Manager() ? Manager()->GetPlayer(id) : nullptr;
}

void* FindMyPlayer(uint32_t id)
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
void* FindPanel(uint32_t id)
{
    return id == kThePanel ? GetInGamePanel() : nullptr;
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
template <> Type& TypeOf<InGamePanel_cl>()
{
    static Type type{"_p_InGamePanel_cl", "InGamePanel_cl *", &IdOfPanel, &FindPanel};
    return type;
}
} // namespace VScript
