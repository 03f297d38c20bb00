#pragma once
// The object manager: every game object, created from server messages, found by id, updated every frame.
// Start-up creates the one instance and shutdown deletes it; its features grow with their subsystem. The
// instance that exists is the one GetInstance answers (null before start-up and after shutdown).
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

class CDefensiveWeaponObject;
class CInteractiveObject;
class CMover;
class CMoverEx;
class CMyPlayer;
class CNpc;
class CPersonalShopObject;
class CPlayer;

class CObjectMng
{
public:
    // A monster the manager created on the client's own account (ambient spawns).
    struct MonsterEntry
    {
        uint32_t tableId = 0;
        hkvVec3 position;
    };

    CObjectMng();
    virtual ~CObjectMng();
    CObjectMng(const CObjectMng&) = delete;
    CObjectMng& operator=(const CObjectMng&) = delete;
    static CObjectMng* GetInstance();
    // The local player of the object manager that exists; null without either.
    static CMyPlayer* FindMyPlayer();

    void Init();
    void LoadResources();
    void Update(float frameTime);

    // The local player's object id; -1 while there is none.
    int32_t GetMyPlayerID() const;
    CMyPlayer* GetMyPlayer() const { return m_myPlayer.get(); }
    void SetMyPlayer(std::unique_ptr<CMyPlayer> player);
    // The local player and its character entity stand at the position.
    void PlaceMyPlayer(const hkvVec3& position);
    // The local player of the test client, which no server announces (object id 0), at the position; it
    // replaces the one before.
    CMyPlayer* CreateStandAlonePlayer(const hkvVec3& position, const char* name);

    // Entities by key string: the engine-side list of objects in the world.
    bool HasEntity(const std::string& key) const { return m_entityKeys.count(key) != 0; }
    void AppendEntity(int32_t objectId, const CMyPlayer& player);
    void RemoveAllEntity() { m_entityKeys.clear(); }
    size_t GetEntityCount() const { return m_entityKeys.size(); }

    // Removes every object but the local player.
    void DeleteAllObjects();
    bool CreateMonster(const hkvVec3& position, int32_t objectId, uint32_t tableId, int32_t a, int32_t b);
    size_t GetMonsterCount() const { return m_monsters.size(); }
    const std::map<int32_t, MonsterEntry>& GetMonsters() const { return m_monsters; }

    // ---- players (the out-game previews build theirs here); they are entities of the engine's game, which
    // thinks them every frame ----
    // A player of the class at the position under the object id (one of that id already there is replaced);
    // null when the class has no character-info row. The local player's character also makes the local player.
    VSmartPtr<CPlayer> CreatePlayer(const hkvVec3& position, const char* name, uint8_t classId, int32_t objectId,
                                    bool localPlayer, int32_t setupFlag);
    // A player outside the world for the character creation screens, with a display name.
    CPlayer* CreateOutGamePlayer(const hkvVec3& position, const char16_t* name, uint8_t classId, int32_t objectId);
    void DestroyPlayer(int32_t objectId);
    CPlayer* GetPlayer(int32_t objectId) const;
    size_t GetPlayerCount() const { return m_players.size(); }

    // ---- world objects: NPCs, interactive objects, personal shop stalls, defensive weapons; engine entities
    // like the players, each under its object id (one of that id already there is replaced) ----
    // Null when tb_NPC has no row of the table id.
    CNpc* CreateNpc(const hkvVec3& position, int32_t objectId, uint32_t tableId, const char* name);
    CNpc* GetNpc(int32_t objectId) const;
    // The interactive object of an interaction box; an existing one of the id is returned as it is; null when
    // tb_Interaction_Object has no row of the interaction id.
    CInteractiveObject* CreateInteractiveObject(const hkvVec3& position, int32_t objectId, uint32_t interactionId);
    // A stall in place of the player who runs the shop (object id = that player's); an existing stall of the
    // id is only moved.
    CPersonalShopObject* CreatePersonalShopObject(const hkvVec3& position, int32_t objectId, uint32_t tableId,
                                                  const char* model, const char* name);
    CDefensiveWeaponObject* CreateDefensiveWeapon(const hkvVec3& position, int32_t objectId, uint32_t tableId);
    void DestroyObject(int32_t objectId);
    // Any mover of the id: a player, an NPC or another world object; null when none.
    CMover* GetMoverObject(int32_t objectId) const;
    CMoverEx* GetWorldObject(int32_t objectId) const;

    // Ids of the monsters that scripts create on the client: a counter from 4,210,000,000 that wraps at 2^32.
    static constexpr uint32_t kScriptMonsterIdBase = 4210000000u;
    uint32_t GetNextMonsterID() { return m_nextScriptMonsterId++; }
    void InitNextMonsterID(uint32_t offset) { m_nextScriptMonsterId = kScriptMonsterIdBase + offset; }

private:
    template <class T> T* AddWorldObject(const char* className, const hkvVec3& position, int32_t objectId);

    static std::unique_ptr<CMyPlayer> MakeMyPlayer(const CPlayer& character);
    VSmartPtr<CPlayer> AddPlayer(const hkvVec3& position, const std::u16string& name, uint8_t classId,
                                 int32_t objectId);

    std::unique_ptr<CMyPlayer> m_myPlayer;
    std::map<int32_t, VSmartPtr<CPlayer>> m_players;
    std::set<std::string> m_entityKeys;
    std::map<int32_t, MonsterEntry> m_monsters;
    std::map<int32_t, VSmartPtr<CNpc>> m_npcs;
    std::map<int32_t, VSmartPtr<CMoverEx>> m_worldObjects;
    uint32_t m_nextScriptMonsterId = kScriptMonsterIdBase;
};
