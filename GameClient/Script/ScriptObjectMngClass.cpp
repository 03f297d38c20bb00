// The script class CObjectMng: scripts create, find and destroy the client's own objects through the object
// manager and take the ids of the monsters they create from its counter. Nothing here reaches the server.
#include "GameClient/Script/ScriptTypes.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

using VScript::For;

namespace
{
// The top three bits of an object id hold its kind.
constexpr uint32_t kKindShift = 29;

// The common end of the three CreatePlayer forms, so the class check holds for each of them.
CPlayer* CreatePlayerAs(CObjectMng* manager, const hkvVec3& position, const char* name, uint8_t classId,
                        uint32_t objectId, bool localPlayer)
{
    // Valid classes run from 1 to kLastClass. The check stands before the call, so a wrong class
    // creates nothing; it is logged and the script gets a null player.
    if (classId == 0 || classId > tb_Character_Info::kLastClass)
    {
        CDebugLog::GetInstance()->ShowLog(0, "Wrong class info.(%d)", classId);
        return nullptr;
    }
    // CreatePlayer returns a holder object that ends with this statement. The raw pointer taken
    // from it keeps nothing alive, so the player lasts only as long as something else refers to
    // it.
    return manager->CreatePlayer(position, name, classId, objectId, localPlayer, 1).GetPtr();
}
// The two unnamed bytes are accepted so that scripts can pass them, but have no effect. The player
// made here is not the local one.
CPlayer* CreatePlayer7(CObjectMng* manager, const hkvVec3& position, const char* name, uint8_t classId,
                       uint32_t objectId, uint8_t, uint8_t)
{
    return CreatePlayerAs(manager, position, name, classId, objectId, false);
}
// Takes one more ignored value than CreatePlayer7 and otherwise does the same.
CPlayer* CreatePlayer8(CObjectMng* manager, const hkvVec3& position, const char* name, uint8_t classId,
                       uint32_t objectId, uint8_t, uint8_t, uint32_t)
{
    return CreatePlayerAs(manager, position, name, classId, objectId, false);
}
// The only form that can make the local player. The flag is a BOOL sent as an integer, and any
// value other than 0 counts as true.
CPlayer* CreatePlayer9(CObjectMng* manager, const hkvVec3& position, const char* name, uint8_t classId,
                       uint32_t objectId, uint8_t, uint8_t, uint32_t, int32_t localPlayer)
{
    return CreatePlayerAs(manager, position, name, classId, objectId, localPlayer != 0);
}

// Answers 1 or 0 as a number, like the destroy functions for monsters and NPCs below; in Lua both
// count as true, so scripts must compare.
int32_t DestroyPlayerOfId(CObjectMng* manager, uint32_t objectId)
{
    return manager->DestroyPlayer(objectId) ? 1 : 0;
}
CPlayer* GetPlayer(CObjectMng* manager, uint32_t objectId)
{
    return manager->GetPlayer(objectId);
}
// A nil name names no object.
CPlayer* GetPlayerByName(CObjectMng* manager, const char* name)
{
    return name ? manager->GetPlayer(std::string(name)) : nullptr;
}
// The script's form takes no argument; the flag of the manager's function is fixed at true here.
void DestroyAllPlayer(CObjectMng* manager)
{
    manager->DestroyAllPlayer(true);
}

int32_t DestroyMonsterOfId(CObjectMng* manager, uint32_t objectId)
{
    return manager->DestroyMonster(objectId) ? 1 : 0;
}
CMonster* GetMonster(CObjectMng* manager, uint32_t objectId)
{
    return manager->GetMonster(objectId);
}
CMonster* GetMonsterOfKind(CObjectMng* manager, uint32_t kind, uint32_t number)
{
    // Kind 1 with number 5 gives 0x20000005. Only the low three bits of the kind survive the
    // shift, so it must be 0 to 7, and the number must stay below 0x20000000 or its upper bits
    // would mix with the kind.
    return manager->GetMonster((kind << kKindShift) | number);
}
// The null test has to come before the std::string is built, since building one from a null
// pointer is undefined. The lookups of players and NPCs by name keep the same order.
CMonster* GetMonsterByName(CObjectMng* manager, const char* name)
{
    return name ? manager->GetMonster(std::string(name)) : nullptr;
}

// Without a name the manager gets null, not an empty text. The last argument is null in both
// monster forms, so scripts have no way to set it.
CMonster* CreateMonster4(CObjectMng* manager, const hkvVec3& position, uint32_t objectId, uint32_t tableId)
{
    return manager->CreateMonster(position, objectId, tableId, nullptr, nullptr);
}
CMonster* CreateMonster5(CObjectMng* manager, const hkvVec3& position, uint32_t objectId, uint32_t tableId,
                         const char* name)
{
    return manager->CreateMonster(position, objectId, tableId, name, nullptr);
}

// As with monsters, the shorter form passes a null name.
CNpc* CreateNpc4(CObjectMng* manager, const hkvVec3& position, uint32_t objectId, uint32_t tableId)
{
    return manager->CreateNpc(position, objectId, tableId, nullptr);
}
CNpc* CreateNpc5(CObjectMng* manager, const hkvVec3& position, uint32_t objectId, uint32_t tableId, const char* name)
{
    return manager->CreateNpc(position, objectId, tableId, name);
}
int32_t DestroyNpcOfId(CObjectMng* manager, uint32_t objectId)
{
    return manager->DestroyNpc(objectId) ? 1 : 0;
}
CNpc* GetNpc(CObjectMng* manager, uint32_t objectId)
{
    return manager->GetNpc(objectId);
}
CNpc* GetNpcByName(CObjectMng* manager, const char* name)
{
    return name ? manager->GetNpc(std::string(name)) : nullptr;
}

CMover* GetMoverObject(CObjectMng* manager, uint32_t objectId)
{
    return manager->GetMoverObject(objectId);
}
uint32_t GetMyPlayerID(CObjectMng* manager)
{
    return manager->GetMyPlayerID();
}
// Only a mover that exists is queued; the next frame destroys it.
void AddDestoryObject(CObjectMng* manager, uint32_t objectId)
{
    // The id is queued, not the pointer. The lookup serves only as a test for existence, and an
    // unknown id is dropped without any message to the script.
    if (manager->GetMoverObject(objectId)) manager->AddDestoryObject(objectId);
}

using O = For<CObjectMng>;
// A script may build a manager of its own: it is the instance while it lives, and once it is collected the
// program's manager is the instance again.
const VScript::Row kObjectMngConstructor = O::Constructor("CObjectMng::CObjectMng");
// Overloads are told apart by count or by type. CreatePlayer takes six, seven or eight values,
// while GetMonster with one value may mean an id or a name, so there the type decides; with two
// values it means kind and number. GetPlayer and GetNpc also accept either an id or a name.
const VScript::Row kObjectMngMethods[] = {
    O::Method<&CObjectMng::DeleteAll>("DeleteAll"),
    O::Method<&CreatePlayer9>("CreatePlayer", "hkvVec3 const &,TCHAR *,BYTE,DWORD,BYTE,BYTE,DWORD,BOOL"),
    O::Method<&CreatePlayer8>("CreatePlayer", "hkvVec3 const &,TCHAR *,BYTE,DWORD,BYTE,BYTE,DWORD"),
    O::Method<&CreatePlayer7>("CreatePlayer", "hkvVec3 const &,TCHAR *,BYTE,DWORD,BYTE,BYTE"),
    O::Method<&CObjectMng::DestroyMyPlayer>("DestroyMyPlayer"),
    O::Method<&DestroyPlayerOfId>("DestroyPlayer", "DWORD"),
    O::Method<&GetPlayer>("GetPlayer", "DWORD"),
    O::Method<&GetPlayerByName>("GetPlayer", "TCHAR *"),
    O::Method<&DestroyAllPlayer>("DestroyAllPlayer"),
    O::Method<&CreateMonster5>("CreateMonster", "hkvVec3,DWORD,DWORD,TCHAR *"),
    O::Method<&CreateMonster4>("CreateMonster", "hkvVec3,DWORD,DWORD"),
    O::Method<&DestroyMonsterOfId>("DestroyMonster", "DWORD"),
    O::Method<&GetMonster>("GetMonster", "DWORD"),
    O::Method<&GetMonsterOfKind>("GetMonster", "DWORD,DWORD"),
    O::Method<&GetMonsterByName>("GetMonster", "TCHAR *"),
    O::Method<&CObjectMng::DestroyAllMonster>("DestroyAllMonster"),
    O::Method<&CreateNpc5>("CreateNpc", "hkvVec3 const &,DWORD,DWORD,TCHAR *"),
    O::Method<&CreateNpc4>("CreateNpc", "hkvVec3 const &,DWORD,DWORD"),
    O::Method<&DestroyNpcOfId>("DestroyNpc", "DWORD"),
    O::Method<&GetNpc>("GetNpc", "DWORD"),
    O::Method<&GetNpcByName>("GetNpc", "TCHAR *"),
    O::Method<&CObjectMng::DestroyAllNpc>("DestroyAllNpc"),
    O::Method<&GetMoverObject>("GetMoverObject", "DWORD"),
    O::Method<&GetMyPlayerID>("GetMyPlayerID"),
    O::Method<&CObjectMng::ReloadAllActionTriggerFiles>("ReloadAllActionTriggerFiles"),
    O::Method<&CObjectMng::GetMyPlayer>("GetMyPlayer"),
    O::Method<&CObjectMng::GetNextMonsterID>("GetNextMonsterID"),
    O::Method<&AddDestoryObject>("AddDestoryObject", "DWORD"),
    O::Method<&CObjectMng::InitNextMonsterID>("InitNextMonsterID", "DWORD"),
    O::Method<&CObjectMng::AddClipCheckIgnoreMonster>("AddClipCheckIgnoreMonster", "char const *"),
    O::Method<&CObjectMng::AddClipCheckIgnoreEntityByObjectKey>("AddClipCheckIgnoreEntityByObjectKey", "char const *"),
};
} // namespace

namespace ScriptClasses
{
// The destructor goes with the constructor: a manager built by a script is the script's to
// release, while one it merely received is not.
const VScript::Class kObjectMng{.name = "CObjectMng",
                                .type = &VScript::TypeOf<CObjectMng>,
                                .constructor = &kObjectMngConstructor,
                                .destructor = O::Destructor,
                                .methods = kObjectMngMethods};
} // namespace ScriptClasses
