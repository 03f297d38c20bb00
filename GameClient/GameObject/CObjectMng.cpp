#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/GameObject/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/CInteractiveObject.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CPersonalShopObject.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Framework/UIText.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

namespace
{
CObjectMng* g_instance = nullptr;
constexpr int32_t kClassRowStep = 1000;
constexpr int32_t kStandAlonePlayerId = 0;
} // namespace

CObjectMng::CObjectMng()
{
    g_instance = this;
}

CObjectMng::~CObjectMng()
{
    for (auto& [id, player] : m_players)
        Vision::Game.RemoveEntity(player.GetPtr());
    DeleteAllObjects();
    if (g_instance == this) g_instance = nullptr;
}

CObjectMng* CObjectMng::GetInstance()
{
    return g_instance;
}

CMyPlayer* CObjectMng::FindMyPlayer()
{
    return g_instance ? g_instance->GetMyPlayer() : nullptr;
}

void CObjectMng::Init() {}

void CObjectMng::LoadResources() {}

void CObjectMng::Update(float) {}

int32_t CObjectMng::GetMyPlayerID() const
{
    return m_myPlayer ? m_myPlayer->GetObjectId() : -1;
}

void CObjectMng::SetMyPlayer(std::unique_ptr<CMyPlayer> player)
{
    m_myPlayer = std::move(player);
}

void CObjectMng::PlaceMyPlayer(const hkvVec3& position)
{
    if (!m_myPlayer) return;
    m_myPlayer->SetPosition(position);
    if (CPlayer* character = GetPlayer(m_myPlayer->GetObjectId())) character->SetPosition(position);
}

CMyPlayer* CObjectMng::CreateStandAlonePlayer(const hkvVec3& position, const char* name)
{
    auto player = std::make_unique<CMyPlayer>(kStandAlonePlayerId, name ? name : "");
    player->m_name = OS::Utf8ToUtf16(name ? name : "");
    player->SetPosition(position);
    SetMyPlayer(std::move(player));
    return GetMyPlayer();
}

void CObjectMng::AppendEntity(int32_t, const CMyPlayer& player)
{
    m_entityKeys.insert(player.GetKeyString());
}

bool CObjectMng::CreateMonster(const hkvVec3& position, int32_t objectId, uint32_t tableId, int32_t, int32_t)
{
    return m_monsters.emplace(objectId, MonsterEntry{tableId, position}).second;
}

VSmartPtr<CPlayer> CObjectMng::CreatePlayer(const hkvVec3& position, const char* name, uint8_t classId,
                                            int32_t objectId, bool localPlayer, int32_t)
{
    if (!GameTableManager::GetInstance()->FindCharacterInfo(static_cast<uint16_t>(classId * kClassRowStep)))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreatePlayer>> Wrong class ID(%d)", classId);
        return nullptr;
    }
    char16_t wideName[64] = {};
    MultiByteToWide(wideName, name ? name : "");
    VSmartPtr<CPlayer> player = AddPlayer(position, wideName, classId, objectId);
    if (localPlayer) SetMyPlayer(MakeMyPlayer(*player));
    return player;
}

// The local player's own part beside its character entity: the same id, name, class and place.
std::unique_ptr<CMyPlayer> CObjectMng::MakeMyPlayer(const CPlayer& character)
{
    auto player = std::make_unique<CMyPlayer>(static_cast<int32_t>(character.GetID()));
    player->m_name = character.GetNameW();
    player->m_classId = character.GetClassId();
    player->SetPosition(character.GetPosition());
    return player;
}

CPlayer* CObjectMng::CreateOutGamePlayer(const hkvVec3& position, const char16_t* name, uint8_t classId,
                                         int32_t objectId)
{
    return AddPlayer(position, name ? name : u"", classId, objectId).GetPtr();
}

VSmartPtr<CPlayer> CObjectMng::AddPlayer(const hkvVec3& position, const std::u16string& name, uint8_t classId,
                                         int32_t objectId)
{
    DestroyPlayer(objectId);
    VSmartPtr<CPlayer> player = new CPlayer();
    player->InitPlayer(static_cast<uint32_t>(objectId), name, classId);
    player->SetPosition(position);
    // In the game, so that it thinks with every engine frame.
    Vision::Game.AddEntity(player.GetPtr());
    m_players[objectId] = player;
    return player;
}

void CObjectMng::DestroyPlayer(int32_t objectId)
{
    const auto found = m_players.find(objectId);
    if (found == m_players.end()) return;
    Vision::Game.RemoveEntity(found->second.GetPtr());
    CDebugLog::GetInstance()->ShowLog(2, "DestroyPlayer>> %d(%s) ", objectId, found->second->GetName().c_str());
    m_players.erase(found);
}

CPlayer* CObjectMng::GetPlayer(int32_t objectId) const
{
    const auto found = m_players.find(objectId);
    return found == m_players.end() ? nullptr : found->second.GetPtr();
}

void CObjectMng::DeleteAllObjects()
{
    m_monsters.clear();
    for (auto& [id, npc] : m_npcs)
        Vision::Game.RemoveEntity(npc.GetPtr());
    m_npcs.clear();
    for (auto& [id, object] : m_worldObjects)
        Vision::Game.RemoveEntity(object.GetPtr());
    m_worldObjects.clear();
}

template <class T> T* CObjectMng::AddWorldObject(const char* className, const hkvVec3& position, int32_t objectId)
{
    DestroyObject(objectId);
    auto* object = dynamic_cast<T*>(Vision::Game.CreateEntity(className, position));
    if (!object)
    {
        CDebugLog::GetInstance()->ShowLog(0, "AddWorldObject>> Cannot create %s(%d)", className, objectId);
        return nullptr;
    }
    object->SetID(static_cast<uint32_t>(objectId));
    return object;
}

CNpc* CObjectMng::CreateNpc(const hkvVec3& position, int32_t objectId, uint32_t tableId, const char* name)
{
    const tb_NPC* row = GameTableManager::GetInstance()->FindNpc(tableId);
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateNpc>> Wrong table ID(%u)", tableId);
        return nullptr;
    }
    CNpc* npc = AddWorldObject<CNpc>("CNpc", position, objectId);
    if (!npc) return nullptr;
    npc->SetNpcRow(row);
    npc->InitialObjectInfo(static_cast<uint32_t>(objectId), static_cast<int32_t>(tableId), name);
    m_npcs[objectId] = npc;
    return npc;
}

CNpc* CObjectMng::GetNpc(int32_t objectId) const
{
    const auto found = m_npcs.find(objectId);
    return found == m_npcs.end() ? nullptr : found->second.GetPtr();
}

CInteractiveObject* CObjectMng::CreateInteractiveObject(const hkvVec3& position, int32_t objectId,
                                                        uint32_t interactionId)
{
    if (auto* existing = dynamic_cast<CInteractiveObject*>(GetWorldObject(objectId))) return existing;
    if (!GameTableManager::GetInstance()->FindInteractionObject(interactionId))
    {
        CDebugLog::GetInstance()->ShowLog(0, "CreateInteractiveObject>> Wrong interaction ID(%u)", interactionId);
        return nullptr;
    }
    auto* object = AddWorldObject<CInteractiveObject>("CInteractiveObject", position, objectId);
    if (!object) return nullptr;
    object->InitialObjectInfo(static_cast<uint32_t>(objectId), static_cast<int32_t>(interactionId),
                              "CInteractiveObject");
    m_worldObjects[objectId] = object;
    return object;
}

CPersonalShopObject* CObjectMng::CreatePersonalShopObject(const hkvVec3& position, int32_t objectId,
                                                          uint32_t tableId, const char* model, const char* name)
{
    if (auto* existing = dynamic_cast<CPersonalShopObject*>(GetWorldObject(objectId)))
    {
        existing->SetPosition(position);
        return existing;
    }
    auto* stall = AddWorldObject<CPersonalShopObject>("CPersonalShopObject", position, objectId);
    if (!stall) return nullptr;
    stall->InitialObjectInfo(static_cast<uint32_t>(objectId), static_cast<int32_t>(tableId), name);
    if (model && *model) stall->SetMesh(model);
    m_worldObjects[objectId] = stall;
    return stall;
}

CDefensiveWeaponObject* CObjectMng::CreateDefensiveWeapon(const hkvVec3& position, int32_t objectId,
                                                          uint32_t tableId)
{
    auto* weapon = AddWorldObject<CDefensiveWeaponObject>("CDefensiveWeaponObject", position, objectId);
    if (!weapon) return nullptr;
    weapon->InitialObjectInfo(static_cast<uint32_t>(objectId), static_cast<int32_t>(tableId),
                              "CDefensiveWeaponObject");
    m_worldObjects[objectId] = weapon;
    return weapon;
}

void CObjectMng::DestroyObject(int32_t objectId)
{
    if (const auto npc = m_npcs.find(objectId); npc != m_npcs.end())
    {
        Vision::Game.RemoveEntity(npc->second.GetPtr());
        m_npcs.erase(npc);
    }
    if (const auto object = m_worldObjects.find(objectId); object != m_worldObjects.end())
    {
        Vision::Game.RemoveEntity(object->second.GetPtr());
        m_worldObjects.erase(object);
    }
}

CMoverEx* CObjectMng::GetWorldObject(int32_t objectId) const
{
    const auto found = m_worldObjects.find(objectId);
    return found == m_worldObjects.end() ? nullptr : found->second.GetPtr();
}

CMover* CObjectMng::GetMoverObject(int32_t objectId) const
{
    if (CPlayer* player = GetPlayer(objectId)) return player;
    if (CNpc* npc = GetNpc(objectId)) return npc;
    return GetWorldObject(objectId);
}
