#pragma once
// The object manager: the one owner of every game object. It files each object in the map of its kind under
// its object id, answers look-ups by id or name, removes objects one by one or kind by kind, clears the world
// on scene and channel changes, keeps the queues of received objects waiting to be created and of objects
// waiting to be destroyed, and the small registries of chains, projectiles and nation relations. Start-up
// creates the one instance and shutdown deletes it; the instance that exists is the one GetInstance answers
// (null before start-up and after shutdown). It is also the plug-in's object manager, through whose
// RemoveEntity every removal runs Destroy, then DeInitFunction, then the release, once each.
#include <array>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameClient/Network/Records/Fwd.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/GamePlugin/VObjectManagerBase_cl.h"

class CAkashicObject;
class CDropObject;
class CGachaEffectObject;
class CPlayerDynamicLoading;
class ChainLightning;
class CDefensiveWeaponObject;
class CInteractiveObject;
class CMonster;
class CMover;
class CMoverEx;
class CMyPlayer;
class CNpc;
class CPersonalShopObject;
class CPlayer;
class CSocialItemObject;
class IInteractiveObjectsHost;
class IMonsterQuestHost;
class IVResourceCreator;
class VisBaseEntity_cl;
class VisObject3D_cl;
class VisTypedEngineObject_cl;
struct DropObjectInfo;

// A social item placed by a player, as the social-item messages hand it to its creation.
struct SocialItemPlacement
{
    hkvVec3 position;
    float yaw = 0.0f;
    uint32_t objectId = 0;
    uint32_t itemId = 0;
    uint16_t socialItemId = 0;
};

class CObjectMng : public VObjectManagerBase_cl
{
public:
    // Relations between nations: the same nation (computed, never stored), hostile, none.
    static constexpr uint8_t kRelationSameNation = 2;
    static constexpr uint8_t kRelationHostile = 1;
    static constexpr uint8_t kRelationNone = 0;
    // How far from its place a world object or a drop looks for the ground.
    static constexpr float kGroundSearchRange = 200.0f;

    CObjectMng();
    ~CObjectMng() override;
    CObjectMng(const CObjectMng&) = delete;
    CObjectMng& operator=(const CObjectMng&) = delete;
    static CObjectMng* GetInstance();
    // A count of the changes to what the manager files: an object filed or gone, the local player filed or gone, a
    // manager made or ended; a reader that found an object by its id finds the same while the count stands.
    static uint32_t GetFilingChanges() { return s_filingChanges; }
    // The local player of the object manager that exists; null without either.
    static CMyPlayer* FindMyPlayer();
    // Cleared when the manager begins to go; the UI sounds fall silent then.
    bool IsAlive() const { return m_byAlive != 0; }
    // The character (mover) of the id in the object manager that exists; null for none, an unknown id or an
    // object that is not a character.
    static CMoverEx* FindMover(uint32_t id);

    // Start-up: the nation relations and the default part names.
    void Init();
    void LoadResources();
    // The frame update: the deferred destruction of the objects that asked to go, then the debug lists.
    void Update(float frameTime);

    // ---- scene transitions ----
    // Before the world manager changes to another district or maze: the trigger detectors are told, the local
    // player stops, the interactive objects go and the clipping exemptions are forgotten.
    void PrepareSceneChange();
    // After a district or maze has loaded: the camera's modifiers and the local player hear of it; monsters,
    // NPCs, interactive objects, gacha displays, the other players and every player resource load go. The
    // local player, stalls, social items, record-card summons and drops stay.
    void ResetSceneObjects();
    // When the play scene becomes active: every character on the ground within 200 units, and drops,
    // interactive objects and social items too.
    void PlaceAllOnGround();
    // False, and the mover where it is, without ground within 200 units of its controller.
    bool PlaceOnGround(CMover& mover);
    // Before the engine loads a scene: the creation pacing, the visibility and cell timers and the pending
    // players' party and friend marks start afresh, so nothing of the old scene's timing carries over.
    void ResetObjectStates();

    // ---- the local player: one player entity, held apart from the other players ----
    // The local player's object id; 0xFFFFFFFF while there is none.
    uint32_t GetMyPlayerID() const;
    // Null while there is none.
    CMyPlayer* GetMyPlayer() const { return m_spMyPlayer.GetPtr(); }
    // The local player stands at the position.
    void PlaceMyPlayer(const hkvVec3& position);
    // The local player of the test client, which no server announces (object id 0), at the position; it
    // replaces the one before.
    CMyPlayer* CreateStandAlonePlayer(const hkvVec3& position, const char* name);
    // The local player leaves the engine; the id becomes 0xFFFFFFFF.
    void DestroyMyPlayer();

    // Entities by key string: the engine-side list of objects in the world.
    bool HasEntity(const std::string& key) const;
    void AppendEntity(int32_t objectId, const CMyPlayer& player);
    void RemoveAllEntity();
    size_t GetEntityCount() const;
    // Files a created character in the map of its kind (by its object type and class) under the id.
    void AppendEntity(uint32_t objectId, CMoverEx* entity);

    // ---- players (the out-game previews build theirs here); they are entities of the engine's game, which
    // thinks them every frame ----
    // A player of the class (1 to 6, else null) at the position under the object id; a known id is only moved.
    // Without its character-info row the player is filed bare. The local player's character also makes the
    // local player.
    VSmartPtr<CPlayer> CreatePlayer(const hkvVec3& position, const char* name, uint8_t classId, uint32_t objectId,
                                    bool localPlayer, int32_t setupFlag);
    // A player outside the world for the character screens and previews, with a display name.
    CPlayer* CreateOutGamePlayer(const hkvVec3& position, const char16_t* name, uint8_t classId, uint32_t objectId);
    // False when no player has the id (its pending record is forgotten all the same).
    // The local player's id removes the local player.
    bool DestroyPlayer(uint32_t objectId);
    // The local player's character when the id is its own, else another player's.
    CPlayer* GetPlayer(uint32_t objectId) const;
    // Another player of exactly that name before the local player's character.
    CPlayer* GetPlayer(const std::string& name) const;
    size_t GetPlayerCount() const { return m_mapPlayer.size(); }
    // The other players by object id (the local player's character is held apart).
    const std::map<uint32_t, VSmartPtr<CPlayer>>& GetPlayers() const { return m_mapPlayer; }
    void DestroyAllPlayer(bool clearPending);

    // ---- monsters, defensive weapons among them ----
    // A monster of the table id; an existing one of the id is only moved. Null for a despawned table id.
    CMonster* CreateMonster(const hkvVec3& position, uint32_t objectId, uint32_t tableId, const char* name,
                            const char* objectKey);
    CMonster* GetMonster(uint32_t objectId) const;
    // The monster filed under the id with the 3-bit prefix above bit 29.
    CMonster* GetMonster(uint8_t prefix, uint32_t objectId) const;
    CMonster* GetMonster(const std::string& name) const;
    bool DestroyMonster(uint32_t objectId);
    void DestroyAllMonster();
    size_t GetMonsterCount() const { return m_mapMonster.size(); }
    const std::map<uint32_t, VSmartPtr<CMonster>>& GetMonsters() const { return m_mapMonster; }
    // A despawned table id is never created again while the manager lives; each id is listed once.
    void AddDespawnMonster(uint32_t tableId);
    void AddDespawnNpc(uint32_t tableId);

    // ---- NPCs ----
    // Null when tb_NPC or tb_NPC_Parts has no row for it or the table id is despawned; a known id is only moved.
    CNpc* CreateNpc(const hkvVec3& position, uint32_t objectId, uint32_t tableId, const char* name);
    CNpc* GetNpc(uint32_t objectId) const;
    CNpc* GetNpc(const std::string& name) const;
    bool DestroyNpc(uint32_t objectId);
    void DestroyAllNpc();
    size_t GetNpcCount() const { return m_mapNpc.size(); }
    const std::map<uint32_t, VSmartPtr<CNpc>>& GetNpcs() const { return m_mapNpc; }

    // ---- world objects: interactive objects, personal shop stalls, defensive weapons ----
    // The interactive object of an interaction box; an existing one of the id is returned as it is; null when
    // tb_Interaction_Object has no row of the interaction id.
    CInteractiveObject* CreateInteractiveObject(const hkvVec3& position, uint32_t objectId, uint32_t interactionId);
    // A stall in place of the player who runs the shop (filed under that player's id); an existing stall of
    // the id is only moved.
    CPersonalShopObject* CreatePersonalShopObject(const hkvVec3& position, uint32_t ownerId, uint32_t tableId,
                                                  const char* model, const char* name);
    CPersonalShopObject* GetPersonalShopObject(uint32_t ownerId) const;
    bool DestroyPersonalShopObject(uint32_t ownerId);
    void DestroyAllPersonalShopObject();
    CInteractiveObject* GetInteractiveObject(uint32_t objectId) const;
    const std::map<uint32_t, VSmartPtr<CInteractiveObject>>& GetInteractiveObjects() const
    {
        return m_mapInteractiveObject;
    }
    bool DestroyInteractiveObject(uint32_t objectId);
    // Ends the collections' screen focusing with them (through the host start-up hands over) when there were any.
    void DestroyAllInteractiveObjects();
    static void SetInteractiveObjectsHost(IInteractiveObjectsHost* host);
    // Asked by each new monster whether a current quest hunts it.
    static void SetMonsterQuestHost(IMonsterQuestHost* host);
    // A defensive weapon is a monster: it is filed with them.
    CDefensiveWeaponObject* CreateDefensiveWeapon(const hkvVec3& position, uint32_t objectId, uint32_t tableId);
    // Removes the NPC, monster, interactive object or stall of the id.
    void DestroyObject(uint32_t objectId);
    // An interactive object, a stall or a monster of the id; null when none.
    CMoverEx* GetWorldObject(uint32_t objectId) const;

    // ---- special world objects: record-card summons, social items and gacha displays ----
    // A record card's summon; an existing one of the id is only moved. Null, with no log line, without the
    // card's tb_Akashic_Records row or its body part's tb_Akashic_Parts row. Without a name the card's UI text.
    CAkashicObject* CreateAkashicObject(const hkvVec3& position, uint32_t objectId, uint32_t recordId,
                                        const char* name);
    CAkashicObject* GetAkashicObject(uint32_t objectId) const;
    bool DestroyAkashicObject(uint32_t objectId);
    size_t GetAkashicObjectCount() const { return m_mapAkashicObject.size(); }
    const std::map<uint32_t, VSmartPtr<CAkashicObject>>& GetAkashicObjects() const { return m_mapAkashicObject; }
    // A placed social item on the ground near the local player; an existing one of the id is only moved. Null
    // without its tb_Social_Item row.
    CSocialItemObject* CreateSocialItemObject(SocialItemPlacement record);
    CSocialItemObject* GetSocialItemObject(uint32_t objectId) const;
    // The placed item of a social-item id, which the minimap files it under; null when none stands.
    const CSocialItemObject* FindSocialItemBySocialId(uint32_t socialItemId) const;
    bool DestroySocialItemObject(uint32_t objectId);
    // The local player's social-item use ends first, the queued social actions and the local player's own
    // item are forgotten.
    void DestroyAllSocialItemObject();
    size_t GetSocialItemObjectCount() const { return m_mapSocialItemObject.size(); }
    // Some placed social item lies closer to the position than its radius plus the margin.
    bool IsNearSocialItem(const hkvVec3& position, float margin) const;
    // The object id of the social item the local player started; 0 for none.
    uint32_t GetMySocialItemID() const { return m_dwMySocialItemID; }
    void SetMySocialItemID(uint32_t objectId) { m_dwMySocialItemID = objectId; }
    // The gacha result's display object; an existing one of the id is only moved.
    CGachaEffectObject* CreateGachaEffectObject(const hkvVec3& position, uint32_t objectId, uint32_t tableId,
                                                const char* model, const char* name);
    CGachaEffectObject* GetGachaEffectObject(uint32_t objectId) const;
    void DestroyAllGachaEffectObject();
    size_t GetGachaEffectObjectCount() const { return m_mapGachaEffectObject.size(); }

    // ---- forced visibility during cut-scenes ----
    // The local player's particles and body, then every other player's (an invisible one stays hidden).
    void SetMyPlayerParticlesVisible(bool show);
    // Every monster's, NPC's and record-card summon's particles and body.
    void SetOthersParticlesVisible(bool show);
    // At the end of a cut-scene sequence, the local player and then every other player: a skill video the
    // character started stops and all of its summoned monsters fade out.
    void HideMyPlayerSummons();

    // ---- clearing the world ----
    // Everything, the local player's summons and engaged targets first (the destructor and the scripts).
    void DeleteAll();
    // Every object but the local player (a change of world).
    void DeleteAllObjects();
    // A channel change: monsters stay outside a maze, interactive objects and the local player always stay.
    void DeleteAllForChannelChange();

    // ---- received objects waiting to be created ----
    void AddPendingPlayer(const STCharInfoEx& record);
    void AddPendingMonster(const STMonsterInOutInfo& record);
    void AddPendingNpc(const STNpcInOutInfo& record);
    size_t GetPendingPlayerCount() const { return m_listPendingPlayer.size(); }
    size_t GetPendingMonsterCount() const { return m_listPendingMonster.size(); }
    size_t GetPendingNpcCount() const { return m_listPendingNpc.size(); }

    // ---- deferred destruction: a removal message or the object itself only marks it ----
    // Queues the id once; the next Update destroys the object.
    void AddDestoryObject(uint32_t objectId);
    const std::list<uint32_t>& GetDestroyList() const { return m_listDestroyObject; }

    // ---- look-ups and proximity ----
    // Any character-like object: the local player, players, monsters, NPCs, record-card objects, interactive
    // objects and social items, in this order; never stalls, gacha objects or drops.
    CMover* GetMoverObject(uint32_t objectId) const;
    // Appends the local player's character, the other players and the monsters (each in id order), but for
    // `except`.
    void CollectMovers(std::vector<CMover*>& out, const CMover* except) const;
    // The overlap with the first character that blocks the mover; 0 when none does.
    float GetBlockingCollision(const CMover& mover) const;

    // Chains by chain id; a second chain under an id in use ends the first and is not filed.
    ChainLightning* GetChain(uint32_t chainId) const;
    void AddChain(uint32_t chainId, ChainLightning* chain);
    bool RemoveChain(uint32_t chainId);
    void RemoveChainsOfOwner(const CMover* owner);
    void ClearChains(bool endChains);
    size_t GetChainCount() const { return m_mapChain.size(); }
    // The id a chain or a projection tile is filed under; kNoObjectID when it is not filed.
    uint32_t FindChainID(const VisTypedEngineObject_cl* chain) const;
    uint32_t FindProjectionTileID(const VisTypedEngineObject_cl* tile) const;

    // Projectiles by id; the registry keeps a reference but never touches them.
    VisTypedEngineObject_cl* GetProjectionTile(uint32_t id) const;
    void AddProjectionTile(uint32_t id, VisTypedEngineObject_cl* tile);
    bool RemoveProjectionTile(uint32_t id);
    void ClearProjectionTiles();
    size_t GetProjectionTileCount() const { return m_mapProjectionTile.size(); }

    // tb_Faction: the first row of a pair (a, b) wins.
    void LoadNationRelations();
    // 2 for the same nation; otherwise the stored relation of a towards b (the order matters), 0 for none.
    uint8_t GetNationRelation(uint8_t a, uint8_t b) const;
    // A world where every player is hostile to every player.
    bool IsPvPMap() const;
    // The player-versus-player flag of the world-enter reply.
    void SetPvPFlag(uint8_t flag) { m_byPvPFlag = flag; }
    uint8_t GetPvPFlag() const { return m_byPvPFlag; }

    // Orders positioned records by squared distance to the reference object, nearest first.
    struct DistanceLess
    {
        const VisObject3D_cl& reference;
        bool operator()(const STMonsterInOutInfo& a, const STMonsterInOutInfo& b) const;
        bool operator()(const STCharInfoEx& a, const STCharInfoEx& b) const;
    };

    // ---- creation from records and scripts ----
    // A monster announced by the server: its spawn box, level, stats, motion and owner applied.
    CMonster* CreateMonsterFromInfo(const STMonsterInOutInfo& record);
    // The script's spawn-box command: kind 0 a monster, kind 1 an NPC, under the next client-side id.
    CMoverEx* SpawnFromSpawnBox(uint8_t kind, int32_t tableId, const hkvVec3& position, float yaw, int32_t waypoint,
                                int32_t sectorId);
    // The hit shapes of a character from its hit-collision file; false for a missing or malformed file.
    static bool LoadHitCollisionData(CMover& mover, const char* fileName);
    // Monsters that turn into other monsters: queued by id, carried out by the play scene every frame.
    void QueueMonsterChange(uint32_t objectId) { m_vecMonsterChange.push_back(objectId); }
    void ProcessMonsterChanges();
    void ClearMonsterChanges() { m_vecMonsterChange.clear(); }
    size_t GetMonsterChangeCount() const { return m_vecMonsterChange.size(); }
    // Every monster's AI runs on this client from now on.
    void SetAllMonstersLocalControl();
    // A position (and for a monster a motion, -1 for none) for an object that is announced but not created.
    bool UpdatePendingPosition(uint32_t objectId, const hkvVec3& position, int16_t motion);
    bool SetPendingPlayerBuff(uint32_t objectId, uint16_t buffId, int32_t value1, uint8_t value2, int32_t value3,
                              uint8_t value4);
    const std::list<STCharInfoEx>& GetPendingPlayers() const { return m_listPendingPlayer; }
    const std::list<STMonsterInOutInfo>& GetPendingMonsters() const { return m_listPendingMonster; }
    // Social actions that arrive before their player: one per player id, in arrival order.
    void QueueSocialAction(uint32_t playerId, uint16_t socialItemId);
    bool HasQueuedSocialAction(uint32_t playerId) const;
    uint16_t TakeQueuedSocialAction(uint32_t playerId);
    // Another player's stall within 300 units of the local player.
    bool IsNearPersonalShop() const;

    // ---- drops, by the server's 64-bit serial ----
    CDropObject* CreateDropObject(DropObjectInfo record);
    CDropObject* GetDropObject(uint64_t serial) const;
    bool DestroyDropObject(uint64_t serial);
    void ClearDropObjects();
    size_t GetDropObjectCount() const { return m_mapDropObject.size(); }
    const std::map<uint64_t, VSmartPtr<CDropObject>>& GetDropObjects() const { return m_mapDropObject; }

    // ---- the frame update's queues ----
    bool RemovePendingNpc(uint32_t objectId);
    bool RemovePendingMonster(uint32_t objectId);
    // Nearest to the local player first; false without pending monsters or a local player.
    bool SortPendingMonsters();
    void ProcessPendingNpcs(float dt);
    void ProcessPendingMonsters(float dt, bool batch);
    // The resource load of an item or part id: a finished one kept, a running one, or a new one queued.
    CPlayerDynamicLoading* GetPlayerLoading(uint32_t id, uint8_t itemType);
    size_t GetLoadingCount() const;
    size_t GetLoadedCount() const;
    // Every player resource load is cancelled and deleted (a scene reset).
    void CancelPlayerLoadings();

    // ---- the visibility limit ----
    // Every 0.2 s: the nearest players and monsters in view are drawn, far ones animate with frame skipping and
    // only the nearest show particles.
    void UpdateVisibility(float dt);
    // Offline, once a second: the spacing grid of the monsters is rebuilt around the local player, the moving
    // monsters out of it and each standing one in the nearest free cell.
    void UpdateMonsterCells(float dt);
    // Every second: the other players of the highest priority exist as objects, one created per run.
    void ProcessPendingPlayers(float dt);
    bool IsPendingPlayer(uint32_t objectId) const;
    void AddTransportBoarding(uint32_t playerId, uint16_t transportId, float seconds);
    size_t GetTransportBoardingCount() const;
    void AddClipCheckIgnoreMonsterId(int32_t tableId);
    void AddClipCheckIgnoreMonster(const char* text);
    // The engine entity with that object key is never clipped by distance; nothing for none or no such entity.
    void AddClipCheckIgnoreEntityByObjectKey(const char* objectKey);
    bool HasFriendCandidate() const { return m_bFriendCandidate; }
    bool HasPartyCandidate() const { return m_bPartyCandidate; }
    // The visibility pass's own view of the world; the program's is the engine's current render context.
    struct VisibilityCounts
    {
        int32_t shown = 0;
        int32_t hidden = 0;
        bool operator==(const VisibilityCounts&) const = default;
    };
    const VisibilityCounts& GetLastVisibility() const { return m_lastVisibility; }

    // ---- debug overlays, switched by the console commands ----
    void PrintDebugLists() const;

    // An action plays the animation on the owner's summons of the monster table id; unless the life is kept,
    // each summon ends with the animation.
    void PlayMotionOnSummons(uint32_t tableId, uint32_t ownerId, const char* name, bool keepLife);
    // Every player's, monster's and NPC's trigger detector reads its action-trigger file again (the local
    // player's first).
    void ReloadAllActionTriggerFiles();
    // The model name of each open class's default part, from its tb_Character_Info and tb_Character_Parts rows.
    void LoadDefaultPartNames();
    // Empty for a class outside 1 to 6, one that is not open, or one without its rows.
    const std::string& GetDefaultPartName(uint8_t classId) const;

    // Ids of the monsters that scripts create on the client: a counter from 4,210,000,000 that wraps at 2^32.
    static constexpr uint32_t kScriptMonsterIdBase = 4210000000u;
    uint32_t GetNextMonsterID() { return m_nextScriptMonsterId++; }
    void InitNextMonsterID(uint32_t offset) { m_nextScriptMonsterId = kScriptMonsterIdBase + offset; }

private:
    // The far-clip distance of the monsters and entities that are drawn at any distance.
    static constexpr float kForcedFarClip = 1000000.0f;

    // The object filed under the id in one of the maps; null when there is none.
    template <class Map> static auto* FindFiled(const Map& map, typename Map::key_type id)
    {
        const auto found = map.find(id);
        return found == map.end() ? nullptr : found->second.GetPtr();
    }
    // Where a waiting record puts its monster or player.
    static hkvVec3 PositionOf(const STMonsterInOutInfo& record);
    static hkvVec3 PositionOf(const STCharInfoEx& record);

    // The engine entity of the class at the position under the id; null, with a log line, when the engine
    // makes none.
    CMover* CreateMoverEntity(const char* className, const hkvVec3& position, uint32_t objectId);
    template <class T> T* CreateWorldEntity(const char* className, const hkvVec3& position, uint32_t objectId)
    {
        return dynamic_cast<T*>(CreateMoverEntity(className, position, objectId));
    }
    template <class Map> bool DestroyFiled(Map& map, typename Map::key_type id)
    {
        const auto found = map.find(id);
        if (found == map.end()) return false;
        NoteFilingChange();
        // The reference held here keeps the object alive until the engine has let it go. The entry goes
        // first, so that what the object's Destroy removes in turn (its summons) cannot reach it again.
        auto object = found->second;
        map.erase(found);
        RemoveFromEngine(object.GetPtr());
        return true;
    }
    static void NoteFilingChange() { ++s_filingChanges; }
    // Out of the engine (Destroy, DeInitFunction) before the map's reference is dropped.
    void RemoveFromEngine(CMover* mover);
    void ForgetDestroyRequest(uint32_t objectId);

    void FileMyPlayer(CMyPlayer& player);
    // A player entity in the engine's game; the local player's is a CMyPlayer.
    VSmartPtr<CPlayer> MakePlayerEntity(const hkvVec3& position, const std::u16string& name, uint8_t classId,
                                        uint32_t objectId, bool localPlayer = false);
    bool IsDespawned(const std::list<uint32_t>& list, uint32_t tableId) const;
    void RunDestroyRequests();
    bool IsReadyToDestroy(const CMonster& monster) const;
    void ExpireFinishedLoads();
    void ApplyMonsterInfo(CMonster& monster, const STMonsterInOutInfo& record);
    void ApplySpawnBox(const STMonsterInOutInfo& record, std::string& objectKey) const;
    void RaiseSpawnEvent(const char* function, uint32_t objectId, CMoverEx* entity) const;
    void RunDrawPass(const std::vector<CMoverEx*>& candidates, int32_t limit, float skipDistance);
    void RunParticlePass(const std::vector<CMoverEx*>& candidates, int32_t limit) const;
    std::vector<CMoverEx*> CollectVisibilityCandidates() const;
    void CreateSelectedPlayer(const STCharInfoEx& record);
    void RunTransportBoardings(float dt);
    bool IsVisibilityFrozen() const;
    bool IsOwnSide(uint32_t objectId) const;
    void ShowNewMember(const CPlayer& player, bool localPlayer) const;
    static void SetBreakTimes(CMonster& monster);
    static void AddRimLight(CMonster& monster, uint32_t rimLightId);
    // The character-shadow option of the graphic options, through the host start-up installs.
    static void ApplyShadowOption(VisBaseEntity_cl& entity);
    void RemoveOtherPlayersForSceneReset();
    void PlaceEntitiesOnGround();

    // The entity keys, the player resource loads and the transport boardings, kept in CObjectMngInternals.h so
    // that this header needs neither the set nor the engine resource types they are made of.
    struct Internals;
    struct SocialAction
    {
        uint32_t playerId = 0;
        uint16_t socialItemId = 0;
    };

    VSmartPtr<CMyPlayer> m_spMyPlayer;
    static inline uint32_t s_filingChanges = 0;
    std::map<uint32_t, VSmartPtr<CPlayer>> m_mapPlayer;
    std::map<uint32_t, VSmartPtr<CMonster>> m_mapMonster;
    std::map<uint32_t, VSmartPtr<CNpc>> m_mapNpc;
    std::map<uint32_t, VSmartPtr<CAkashicObject>> m_mapAkashicObject;
    std::map<uint32_t, VSmartPtr<CPersonalShopObject>> m_mapPersonalShopObject;
    std::map<uint32_t, VSmartPtr<CSocialItemObject>> m_mapSocialItemObject;
    std::map<uint32_t, VSmartPtr<CGachaEffectObject>> m_mapGachaEffectObject;
    std::map<uint32_t, VSmartPtr<CInteractiveObject>> m_mapInteractiveObject;
    std::list<uint32_t> m_listDestroyObject;
    std::list<uint32_t> m_listDespawnMonster;
    std::list<uint32_t> m_listDespawnNpc;
    std::map<uint16_t, uint8_t> m_mapNationRelation;
    std::map<uint32_t, VSmartPtr<VisTypedEngineObject_cl>> m_mapProjectionTile;
    std::map<uint32_t, VSmartPtr<ChainLightning>> m_mapChain;
    std::list<STCharInfoEx> m_listPendingPlayer;
    std::list<STMonsterInOutInfo> m_listPendingMonster;
    std::list<STNpcInOutInfo> m_listPendingNpc;
    uint8_t m_byPvPFlag = 0;
    uint8_t m_byAlive = 1;
    uint32_t m_nextScriptMonsterId = kScriptMonsterIdBase;
    std::vector<uint32_t> m_vecMonsterChange;
    std::vector<SocialAction> m_vecSocialAction;
    std::map<uint64_t, VSmartPtr<CDropObject>> m_mapDropObject;
    std::list<CPlayerDynamicLoading*> m_listEntityLoader;
    std::unique_ptr<Internals> m_internals;
    std::vector<int32_t> m_vecClipIgnoreMonster;
    float m_fCellUpdateTime = 0.0f;
    // Index 0 is not a class.
    std::array<std::string, 7> m_szDefaultPartName{};
    uint32_t m_dwMySocialItemID = 0;
    float m_fNpcTimer = 0.0f;
    float m_fMonsterTimer = 0.0f;
    float m_fPlayerTimer = 0.0f;
    float m_fVisibilityTimer = 0.0f;
    bool m_bFriendCandidate = false;
    bool m_bPartyCandidate = false;
    VisibilityCounts m_lastVisibility;
};
