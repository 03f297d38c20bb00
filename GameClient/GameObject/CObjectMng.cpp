/*
 * Finds game objects by id or name and takes them out of the engine singly, by kind or all
 * together. In a removal the map entry goes first and the filing count rises; a local reference
 * then keeps the object alive while RemoveFromEngine runs, because an object's teardown can come
 * back to the same maps. Traces held elsewhere, such as waiting records, destroy requests, the
 * target frame and the skill list, are dropped along the way. The local player is held apart in
 * m_spMyPlayer and needs its own test in look-ups. Managers stack up in g_managers, and the static
 * look-ups use the last one.
 */
#include "GameClient/GameObject/CObjectMng.h"

#include "GameClient/GameObject/CObjectMngInternals.h"
#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/World/CAkashicObject.h"
#include "GameClient/GameObject/World/CDefensiveWeaponObject.h"
#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/GameObject/Player/CPlayerDynamicLoading.h"
#include "GameClient/GameObject/World/CInteractiveObject.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/World/CPersonalShopObject.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/GameObject/IInteractiveObjectsHost.h"
#include "GameClient/GameObject/IObjectPresentationHost.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/ObjectListSwitches.h"
#include "GameClient/GameObject/Character/VLocationSnapshot_cl.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/TableView.h"
#include "GameClient/Text/UIText.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMessage.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/ChainLightning.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>
#include <vector>

namespace
{
// Every manager alive, oldest first. The newest is the instance; when it goes (a script may build one of its
// own and let it be collected), the one made before it is the instance again.
std::vector<CObjectMng*> g_managers;
// Kept equal to the last entry of g_managers by the constructor and destructor, and null when that
// list is empty.
CObjectMng* g_instance = nullptr;
// Shared by every manager, as the object layer's clearing speaks for the whole world.
IInteractiveObjectsHost* g_interactiveObjectsHost = nullptr;
constexpr uint32_t kStandAlonePlayerId = 0;
constexpr uint32_t kPvPWorldId = 20005;
constexpr int32_t kWorldTypePvPArena = 5;
constexpr int32_t kWorldTypeAllPvP = 12;

// A removed player or monster leaves the in-game panel's target frame, whether it was filed or not.
void RemoveFromTargetFrame(uint32_t objectId)
{
    if (IObjectPresentationHost* host = IObjectPresentationHost::Get()) host->RemoveTarget(objectId);
}

// Walks the map in id order and stops at the first exact match, so of two objects with one name
// the lower id is found. The result type comes from the map's smart pointer, which lets one
// template serve players, monsters and NPCs.
template <class Map> auto* FindByName(const Map& map, const std::string& name)
{
    decltype(map.begin()->second.GetPtr()) found = nullptr;
    for (const auto& [id, object] : map)
        if (object->GetName() == name)
        {
            found = object.GetPtr();
            break;
        }
    return found;
}

// Takes out the first waiting record with the id and does nothing when there is none. The caller
// supplies how the id is read, since the record types keep it in different places.
template <class List> void ErasePending(List& list, uint32_t objectId, auto idOf)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& record) { return idOf(record) == objectId; });
    if (found != list.end()) list.erase(found);
}

uint32_t PendingId(const STCharInfoEx& record)
{
    return record.charId;
}
// A monster record carries its id inside its npc part, one level deeper than the other two kinds.
uint32_t PendingId(const STMonsterInOutInfo& record)
{
    return record.npc.objectId;
}
uint32_t PendingId(const STNpcInOutInfo& record)
{
    return record.objectId;
}

// The debug lists: layer 10 at x = 10, from y = 200 down in steps of 20.
class DebugListPrinter
{
public:
    // Text longer than 511 characters is cut to fit the buffer with its closing zero. The finished
    // text is printed through "%s", so a percent sign in it is not read as a format again.
    void Line(const char* format, ...)
    {
        char text[512];
        va_list args;
        va_start(args, format);
        std::vsnprintf(text, sizeof(text), format, args);
        va_end(args);
        Vision::Message.Print(kX, m_y, "%s", text);
        m_y += kLineStep;
    }

private:
    static constexpr int kX = 10;
    static constexpr int kLineStep = 20;
    int m_y = 200;
};

bool IsDead(const CMover& mover)
{
    return mover.IsStatus(OBJ_STATUS_DEATH) != 0;
}

// tb_Faction's three bytes: nation a, nation b, relation of a towards b.
struct FactionRow
{
    uint8_t nationA;
    uint8_t nationB;
    uint8_t relation;
};
FactionRow FactionOf(const tb_Faction& row)
{
    return {row.f2_4[0], row.f2_4[1], row.f2_4[2]};
}
} // namespace

CObjectMng::CObjectMng() : m_internals(std::make_unique<Internals>())
{
    // The newest manager goes to the back, which is where the destructor looks for the next
    // instance.
    g_managers.push_back(this);
    g_instance = this;
    SetInstance(this);
    // The NPCs the current manager lists are now this one's.
    CNpc::NoteQuestMarkChange();
    // Readers that remember an object while the count stands still must look it up again, as the
    // static look-ups now go to this manager.
    NoteFilingChange();
    Vision::Callbacks.OnWorldDeInit.RegisterCallback(&VLocationSnapshotManager_cl::GetInstance());
}

CObjectMng::~CObjectMng()
{
    // Cleared before anything is torn down, so IsAlive already answers false while the objects are
    // going.
    m_byAlive = 0;
    // This has to run while the local player still exists, since DeleteAll reads the summons and
    // engaged targets from it. DestroyMyPlayer therefore comes later.
    DeleteAll();
    // No world clearing removes record-card summons (each ends itself); none outlives the manager in the engine.
    for (const auto& [id, summon] : std::exchange(m_mapAkashicObject, {}))
        RemoveFromEngine(summon.GetPtr());
    DestroyMyPlayer();
    // This manager leaves the list before the last entry is read, so the successor can't be the
    // one being destroyed. If A, B and C exist and B goes, C stays the instance; if C goes, B
    // takes over.
    std::erase(g_managers, this);
    CObjectMng* const before = g_managers.empty() ? nullptr : g_managers.back();
    if (!before) Vision::Callbacks.OnWorldDeInit.DeregisterCallback(&VLocationSnapshotManager_cl::GetInstance());
    // GetInstance reads g_instance here, so this test must come before g_instance is changed on
    // the next line. In the opposite order it would no longer match and SetInstance would be
    // skipped.
    if (GetInstance() == this) SetInstance(before);
    if (g_instance == this) g_instance = before;
    CNpc::NoteQuestMarkChange();
    NoteFilingChange();
}

CObjectMng* CObjectMng::GetInstance()
{
    return g_instance;
}

CMyPlayer* CObjectMng::FindMyPlayer()
{
    return g_instance ? g_instance->GetMyPlayer() : nullptr;
}

CMoverEx* CObjectMng::FindMover(uint32_t id)
{
    return g_instance && id != kNoObjectID ? dynamic_cast<CMoverEx*>(g_instance->GetMoverObject(id)) : nullptr;
}

void CObjectMng::Init()
{
    LoadNationRelations();
    LoadDefaultPartNames();
}

void CObjectMng::LoadResources() {}

// ---- removal from the engine ----

void CObjectMng::RemoveFromEngine(CMover* mover)
{
    VObjectManagerBase_cl::RemoveEntity(mover);
}

// Drops a queued request for an object that is already gone, so that the request can't hit a later
// object under the same id.
void CObjectMng::ForgetDestroyRequest(uint32_t objectId)
{
    std::erase(m_listDestroyObject, objectId);
}

// ---- the local player ----

uint32_t CObjectMng::GetMyPlayerID() const
{
    return m_spMyPlayer ? m_spMyPlayer->GetID() : kNoObjectID;
}

void CObjectMng::PlaceMyPlayer(const hkvVec3& position)
{
    if (m_spMyPlayer) m_spMyPlayer->SetPosition(position);
}

CMyPlayer* CObjectMng::CreateStandAlonePlayer(const hkvVec3& position, const char* name)
{
    // The previous local player leaves the engine first. FileMyPlayer only overwrites the
    // reference and does not remove the player it held.
    DestroyMyPlayer();
    VSmartPtr<CPlayer> player =
        MakePlayerEntity(position, OS::Utf8ToUtf16(name ? name : ""), 0, kStandAlonePlayerId, true);
    player->SetObjectKey(name ? name : "");
    // No server sends the stand-alone player its stats: it moves at the normal rate.
    player->Stats().Set(CharacterStats::kMoveSpeed, 100.0f);
    // MakePlayerEntity has already filed the new player through FileMyPlayer, so the member holds
    // it by now.
    return GetMyPlayer();
}

void CObjectMng::FileMyPlayer(CMyPlayer& player)
{
    m_spMyPlayer = &player;
    NoteFilingChange();
    CDebugLog::GetInstance()->ShowLog(1, "CObjectMng>> Local player %d(%s)", static_cast<int32_t>(player.GetID()),
                                      player.GetName().c_str());
}

void CObjectMng::DestroyMyPlayer()
{
    if (!m_spMyPlayer) return;
    // The reference held here keeps the player alive until the engine has let it go.
    VSmartPtr<CMyPlayer> player = std::exchange(m_spMyPlayer, nullptr);
    NoteFilingChange();
    RemoveFromEngine(player.GetPtr());
}

bool CObjectMng::HasEntity(const std::string& key) const
{
    return m_internals->entityKeys.count(key) != 0;
}

// Only the key string counts; the id is not used. The keys form a set, so adding the same key
// twice leaves one entry and GetEntityCount does not rise.
void CObjectMng::AppendEntity(int32_t, const CMyPlayer& player)
{
    m_internals->entityKeys.insert(player.GetObjectKey());
}

void CObjectMng::RemoveAllEntity()
{
    m_internals->entityKeys.clear();
}

size_t CObjectMng::GetEntityCount() const
{
    return m_internals->entityKeys.size();
}

// ---- players ----

VSmartPtr<CPlayer> CObjectMng::MakePlayerEntity(const hkvVec3& position, const std::u16string& name,
                                                uint8_t classId, uint32_t objectId, bool localPlayer)
{
    VSmartPtr<CPlayer> player = localPlayer ? new CMyPlayer() : new CPlayer();
    player->InitPlayer(objectId, name, classId);
    // Filing comes after InitPlayer because FileMyPlayer logs the player's id and name. A player
    // that is not the local one is not put in m_mapPlayer here; that is left to the caller.
    if (localPlayer) FileMyPlayer(static_cast<CMyPlayer&>(*player));
    player->SetPosition(position);
    // In the game, so that it thinks with every engine frame.
    Vision::Game.AddEntity(player.GetPtr());
    AddToEntityOfAll(player.GetPtr());
    return player;
}

bool CObjectMng::DestroyPlayer(uint32_t objectId)
{
    ErasePending(m_listPendingPlayer, objectId, [](const STCharInfoEx& r) { return PendingId(r); });
    RemoveFromTargetFrame(objectId);
    // The local player is never filed with the others; only DestroyMyPlayer removes it.
    const auto found = m_mapPlayer.find(objectId);
    if (found == m_mapPlayer.end()) return false;
    CDebugLog::GetInstance()->ShowLog(2, "DestroyPlayer>> %d(%s) ", static_cast<int32_t>(objectId),
                                      found->second->GetName().c_str());
    // The stall, the transformation and the skill list are dealt with through the found entry, so
    // these steps must come before DestroyFiled erases it.
    if (found->second->Links().HasPersonalShop()) DestroyPersonalShopObject(found->second->Links().TakePersonalShop());
    found->second->ShopStall().ClearShopStallObject();
    // A transformed player leaves with the monster she has become.
    if (const uint32_t monster = found->second->GetTransformMonsterID(); monster != kNoObjectID)
        DestroyMonster(monster);
    CMySkillList::GetInstance().ForgetMover(found->second.GetPtr());
    return DestroyFiled(m_mapPlayer, objectId);
}

CPlayer* CObjectMng::GetPlayer(uint32_t objectId) const
{
    if (m_spMyPlayer && m_spMyPlayer->GetID() == objectId) return m_spMyPlayer.GetPtr();
    return FindFiled(m_mapPlayer, objectId);
}

CPlayer* CObjectMng::GetPlayer(const std::string& name) const
{
    if (CPlayer* player = FindByName(m_mapPlayer, name)) return player;
    return m_spMyPlayer && m_spMyPlayer->GetName() == name ? m_spMyPlayer.GetPtr() : nullptr;
}

void CObjectMng::DestroyAllPlayer(bool clearPending)
{
    // With the flag false, players that were announced but not yet created stay in the queue; only
    // those already filed go.
    if (clearPending) m_listPendingPlayer.clear();
    // Taken out first: a player's Destroy removes its summons and must not change the map being walked.
    const auto players = std::exchange(m_mapPlayer, {});
    NoteFilingChange();
    for (const auto& [id, player] : players)
    {
        RemoveFromTargetFrame(id);
        // The stall itself stays; only the player's link to it goes.
        player->Links().ClearPersonalShop();
        player->ShopStall().ClearShopStallObject();
        ForgetDestroyRequest(id);
        CMySkillList::GetInstance().ForgetMover(player.GetPtr());
        // The local map still holds a reference, so the player outlives this call and is released
        // when the function returns.
        RemoveFromEngine(player.GetPtr());
    }
    // A boarding waits for a player that is now gone with the others.
    m_internals->transportBoardings.clear();
}

// ---- monsters ----

CMonster* CObjectMng::GetMonster(uint32_t objectId) const
{
    return FindFiled(m_mapMonster, objectId);
}

CMonster* CObjectMng::GetMonster(uint8_t prefix, uint32_t objectId) const
{
    // The prefix is OR-ed over the id, so the id must have those top bits clear. Otherwise the two
    // would merge into a different key and the look-up would miss or find another monster.
    return GetMonster(objectId | (static_cast<uint32_t>(prefix) << kMonsterIdPrefixShift));
}

CMonster* CObjectMng::GetMonster(const std::string& name) const
{
    return FindByName(m_mapMonster, name);
}

bool CObjectMng::DestroyMonster(uint32_t objectId)
{
    ErasePending(m_listPendingMonster, objectId, [](const STMonsterInOutInfo& r) { return PendingId(r); });
    RemoveFromTargetFrame(objectId);
    // The skill list is told by pointer, so this happens while the monster is still filed and
    // alive.
    if (const CMonster* monster = GetMonster(objectId)) CMySkillList::GetInstance().ForgetMover(monster);
    // False means no monster was filed under the id, which DestroyObject takes as the sign to try
    // the next kind.
    if (!DestroyFiled(m_mapMonster, objectId)) return false;
    CDebugLog::GetInstance()->ShowLog(2, "DestroyMonster Success( %d )", static_cast<int32_t>(objectId));
    return true;
}

void CObjectMng::DestroyAllMonster()
{
    if (m_mapMonster.empty()) return;
    // With the map emptied up front, a removal that leads back to DestroyMonster finds nothing
    // there and can't disturb the loop.
    const auto monsters = std::exchange(m_mapMonster, {});
    NoteFilingChange();
    for (const auto& [id, monster] : monsters)
    {
        RemoveFromTargetFrame(id);
        ForgetDestroyRequest(id);
        CMySkillList::GetInstance().ForgetMover(monster.GetPtr());
        RemoveFromEngine(monster.GetPtr());
    }
    m_listPendingMonster.clear();
}

// ---- NPCs ----

CNpc* CObjectMng::GetNpc(uint32_t objectId) const
{
    return FindFiled(m_mapNpc, objectId);
}

CNpc* CObjectMng::GetNpc(const std::string& name) const
{
    return FindByName(m_mapNpc, name);
}

bool CObjectMng::DestroyNpc(uint32_t objectId)
{
    ErasePending(m_listPendingNpc, objectId, [](const STNpcInOutInfo& r) { return PendingId(r); });
    // The skill list must not keep work of an NPC that is gone.
    if (const CNpc* npc = GetNpc(objectId)) CMySkillList::GetInstance().ForgetMover(npc);
    CNpc::NoteQuestMarkChange();
    // The waiting record is gone by now even if this answers false; the result speaks only for an
    // NPC that was filed.
    return DestroyFiled(m_mapNpc, objectId);
}

void CObjectMng::DestroyAllNpc()
{
    if (m_mapNpc.empty()) return;
    CNpc::NoteQuestMarkChange();
    const auto npcs = std::exchange(m_mapNpc, {});
    NoteFilingChange();
    for (const auto& [id, npc] : npcs)
    {
        ForgetDestroyRequest(id);
        RemoveFromEngine(npc.GetPtr());
    }
    m_listPendingNpc.clear();
}

// ---- world objects ----

CPersonalShopObject* CObjectMng::GetPersonalShopObject(uint32_t ownerId) const
{
    return FindFiled(m_mapPersonalShopObject, ownerId);
}

bool CObjectMng::DestroyPersonalShopObject(uint32_t ownerId)
{
    return DestroyFiled(m_mapPersonalShopObject, ownerId);
}

void CObjectMng::DestroyAllPersonalShopObject()
{
    if (m_mapPersonalShopObject.empty()) return;
    const auto stalls = std::exchange(m_mapPersonalShopObject, {});
    NoteFilingChange();
    for (const auto& [id, stall] : stalls)
    {
        ForgetDestroyRequest(id);
        RemoveFromEngine(stall.GetPtr());
    }
}

CInteractiveObject* CObjectMng::GetInteractiveObject(uint32_t objectId) const
{
    return FindFiled(m_mapInteractiveObject, objectId);
}

bool CObjectMng::DestroyInteractiveObject(uint32_t objectId)
{
    return DestroyFiled(m_mapInteractiveObject, objectId);
}

void CObjectMng::DestroyAllInteractiveObjects()
{
    const auto interactives = std::exchange(m_mapInteractiveObject, {});
    NoteFilingChange();
    for (const auto& [id, object] : interactives)
    {
        ForgetDestroyRequest(id);
        RemoveFromEngine(object.GetPtr());
    }
    // The host hears of it only if there was something to clear, and only after the last object
    // has left the engine. By then m_mapInteractiveObject has long been emptied.
    if (!interactives.empty() && g_interactiveObjectsHost) g_interactiveObjectsHost->OnInteractiveObjectsCleared();
}

void CObjectMng::SetInteractiveObjectsHost(IInteractiveObjectsHost* host)
{
    g_interactiveObjectsHost = host;
}

void CObjectMng::DestroyObject(uint32_t objectId)
{
    // The first kind that had the id ends the search, so an id present in two maps loses only its
    // first object. The NPC and monster attempts also drop a waiting record of the id when nothing
    // is filed. Stalls come last, as their key is the id of the player who owns the shop.
    if (DestroyNpc(objectId) || DestroyMonster(objectId) || DestroyInteractiveObject(objectId)) return;
    DestroyPersonalShopObject(objectId);
}

CMoverEx* CObjectMng::GetWorldObject(uint32_t objectId) const
{
    // The order decides when an id is in more than one map: an interactive object hides a stall,
    // and a stall hides a monster.
    if (CInteractiveObject* object = FindFiled(m_mapInteractiveObject, objectId)) return object;
    if (CPersonalShopObject* stall = FindFiled(m_mapPersonalShopObject, objectId)) return stall;
    return FindFiled(m_mapMonster, objectId);
}

// ---- clearing the world ----

void CObjectMng::DeleteAll()
{
    if (CMyPlayer* character = GetMyPlayer())
    {
        for (const auto& [key, summonId] : character->Summons().GetSummons())
            DestroyMonster(summonId);
        character->ClearEngagedTargets();
    }
    ClearProjectionTiles();
    // True ends the chains properly, calling DeInitFunction on them before the references go.
    ClearChains(true);
    DestroyAllPlayer(true);
    DestroyAllMonster();
    DestroyAllNpc();
    ClearDropObjects();
    DestroyAllPersonalShopObject();
    DestroyAllSocialItemObject();
    DestroyAllGachaEffectObject();
    DestroyAllInteractiveObjects();
    ClearMonsterChanges();
    // The players declared out of view are all gone with the rest.
    if (CMyPlayer* me = FindMyPlayer()) me->OutOfView().ClearOutList();
}

void CObjectMng::DeleteAllObjects()
{
    DeleteAll();
}

void CObjectMng::DeleteAllForChannelChange()
{
    ClearProjectionTiles();
    ClearChains(true);
    DestroyAllPlayer(true);
    // Outside a maze the monster records still waiting to be created stay as well, since nothing
    // else in this function clears that queue.
    if (CPacketParser::GetInstance().IsInMaze()) DestroyAllMonster();
    DestroyAllNpc();
    ClearDropObjects();
    DestroyAllPersonalShopObject();
    DestroyAllSocialItemObject();
    DestroyAllGachaEffectObject();
    ClearMonsterChanges();
}

// ---- look-ups and proximity ----

CMover* CObjectMng::GetMoverObject(uint32_t objectId) const
{
    if (m_spMyPlayer && m_spMyPlayer->GetID() == objectId) return m_spMyPlayer.GetPtr();
    if (CPlayer* player = FindFiled(m_mapPlayer, objectId)) return player;
    if (CMonster* monster = FindFiled(m_mapMonster, objectId)) return monster;
    if (CNpc* npc = FindFiled(m_mapNpc, objectId)) return npc;
    if (CAkashicObject* summon = FindFiled(m_mapAkashicObject, objectId)) return summon;
    if (CInteractiveObject* interactive = FindFiled(m_mapInteractiveObject, objectId)) return interactive;
    return FindFiled(m_mapSocialItemObject, objectId);
}

void CObjectMng::CollectMovers(std::vector<CMover*>& out, const CMover* except) const
{
    const auto add = [&](CMover* mover)
    {
        // The local player may be null, so the null test belongs here with the exclusion. The list
        // is not cleared first; earlier content stays in front.
        if (mover && mover != except) out.push_back(mover);
    };
    add(GetMyPlayer());
    for (const auto& [id, player] : m_mapPlayer)
        add(player.GetPtr());
    for (const auto& [id, monster] : m_mapMonster)
        add(monster.GetPtr());
}

// A player is blocked by monsters and NPCs but not by other players; monsters and NPCs are blocked
// by players alone; other kinds are not blocked. The answer is the first overlap met, not the
// largest, with the maps walked in id order.
float CObjectMng::GetBlockingCollision(const CMover& mover) const
{
    if (mover.GetType() == TYPE_OBJ_PLAYER)
    {
        for (const auto& [id, monster] : m_mapMonster)
        {
            // A dead monster counts as no overlap, and the collision test is not run for it.
            const float overlap = IsDead(*monster) ? 0.0f : mover.IsCollision(*monster);
            if (overlap != 0.0f && monster->Collision().IsSolidBody()) return overlap;
        }
        for (const auto& [id, npc] : m_mapNpc)
        {
            const float overlap = IsDead(*npc) ? 0.0f : mover.IsCollision(*npc);
            // An NPC stands in the way only while it is still and visible; a walking or hidden one
            // can be passed through.
            if (overlap != 0.0f && !npc->IsMoving() && npc->GetVisibleBitmask() != 0) return overlap;
        }
        return 0.0f;
    }
    if (mover.GetType() != TYPE_OBJ_MONSTER && mover.GetType() != TYPE_OBJ_NPC) return 0.0f;
    // The local player is not in m_mapPlayer, so it needs a test of its own before the loop over
    // the others.
    if (const CPlayer* character = GetMyPlayer())
        if (const float overlap = mover.IsCollision(*character); overlap != 0.0f) return overlap;
    for (const auto& [id, player] : m_mapPlayer)
    {
        const float overlap = IsDead(*player) ? 0.0f : mover.IsCollision(*player);
        if (overlap != 0.0f) return overlap;
    }
    return 0.0f;
}

// ---- chains ----

ChainLightning* CObjectMng::GetChain(uint32_t chainId) const
{
    return FindFiled(m_mapChain, chainId);
}

void CObjectMng::AddChain(uint32_t chainId, ChainLightning* chain)
{
    if (!chain) return;
    if (m_mapChain.count(chainId) == 0)
    {
        m_mapChain[chainId] = chain;
        return;
    }
    CDebugLog::GetInstance()->ShowLog(0, "Chain got a same SessionID - %d.", static_cast<int32_t>(chainId));
    RemoveChain(chainId);
}

bool CObjectMng::RemoveChain(uint32_t chainId)
{
    const auto found = m_mapChain.find(chainId);
    if (found == m_mapChain.end()) return false;
    // The chain is ended before the entry is erased, because the map may hold the last reference
    // to it.
    found->second->DeInitFunction();
    m_mapChain.erase(found);
    return true;
}

void CObjectMng::RemoveChainsOfOwner(const CMover* owner)
{
    if (!owner) return;
    // One owner can have several chains. Erasing hands back the next entry, so the iterator moves
    // on by itself only where nothing was erased.
    for (auto it = m_mapChain.begin(); it != m_mapChain.end();)
    {
        if (it->second->GetOwnerID() != owner->GetID())
        {
            ++it;
            continue;
        }
        it->second->DeInitFunction();
        it = m_mapChain.erase(it);
    }
}

// With the flag false the map merely lets go of its references, and DeInitFunction is not called
// on the chains.
void CObjectMng::ClearChains(bool endChains)
{
    if (endChains)
        for (auto& [id, chain] : m_mapChain)
            chain->DeInitFunction();
    m_mapChain.clear();
}

// ---- projection tiles ----

VisTypedEngineObject_cl* CObjectMng::GetProjectionTile(uint32_t id) const
{
    return FindFiled(m_mapProjectionTile, id);
}

void CObjectMng::AddProjectionTile(uint32_t id, VisTypedEngineObject_cl* tile)
{
    // A tile under an id in use replaces the old one, whereas AddChain does not file a second
    // chain. The old reference is dropped before the new one is stored.
    m_mapProjectionTile.erase(id);
    m_mapProjectionTile[id] = tile;
}

bool CObjectMng::RemoveProjectionTile(uint32_t id)
{
    return m_mapProjectionTile.erase(id) != 0;
}

// The maps are keyed by id, so finding an id from an object means walking the entries and
// comparing addresses. FindProjectionTileID does the same for tiles.
uint32_t CObjectMng::FindChainID(const VisTypedEngineObject_cl* chain) const
{
    for (const auto& [id, filed] : m_mapChain)
        if (filed.GetPtr() == chain) return id;
    return kNoObjectID;
}

uint32_t CObjectMng::FindProjectionTileID(const VisTypedEngineObject_cl* tile) const
{
    for (const auto& [id, filed] : m_mapProjectionTile)
        if (filed.GetPtr() == tile) return id;
    return kNoObjectID;
}

void CObjectMng::ClearProjectionTiles()
{
    m_mapProjectionTile.clear();
}

// ---- nations and worlds ----

void CObjectMng::LoadNationRelations()
{
    // The clearing matters on a reload: emplace does not overwrite, so an old relation would
    // otherwise win over the new row.
    m_mapNationRelation.clear();
    for (const tb_Faction& row : GameTableManager::GetInstance()->GetTable<tb_Faction>())
    {
        const FactionRow faction = FactionOf(row);
        // The pair becomes one 16-bit key with the first nation in the high byte. Nations 1 and 2
        // give 258, while 2 and 1 give 513, so the two directions are separate entries. Both
        // values are bytes, so the largest key, 65535, still fits.
        m_mapNationRelation.emplace(static_cast<uint16_t>(faction.nationA * 256 + faction.nationB), faction.relation);
    }
}

uint8_t CObjectMng::GetNationRelation(uint8_t a, uint8_t b) const
{
    // Answered before the table is asked, so a stored row that pairs a nation with itself has no
    // effect.
    if (a == b) return kRelationSameNation;
    // The key must be built just as in LoadNationRelations, or stored pairs would not be found.
    const auto found = m_mapNationRelation.find(static_cast<uint16_t>(a * 256 + b));
    return found == m_mapNationRelation.end() ? kRelationNone : found->second;
}

// Any one of three conditions is enough. The arena type counts only while the flag from SetPvPFlag
// is 1; the single world id and the other world type count whatever the flag says.
bool CObjectMng::IsPvPMap() const
{
    const int32_t worldType = GameWorldManager::GetInstance().GetCurrentMazeType();
    return (worldType == kWorldTypePvPArena && m_byPvPFlag == 1) ||
           static_cast<uint32_t>(WorldResourceHandler::GetInstance().m_currentWorldId) == kPvPWorldId ||
           worldType == kWorldTypeAllPvP;
}

hkvVec3 CObjectMng::PositionOf(const STMonsterInOutInfo& record)
{
    return hkvVec3(record.npc.place[0], record.npc.place[1], record.npc.place[2]);
}

hkvVec3 CObjectMng::PositionOf(const STCharInfoEx& record)
{
    return hkvVec3(record.position.position[0], record.position.position[1], record.position.position[2]);
}

// Squared lengths keep the order without a square root: distances 3 and 4 compare as 9 and 16. The
// strict comparison puts neither of two equally distant records first, as the standard sorts
// require. The comparator holds the reference object by reference, so that object must outlive the
// sort.
bool CObjectMng::DistanceLess::operator()(const STMonsterInOutInfo& a, const STMonsterInOutInfo& b) const
{
    const hkvVec3& centre = reference.GetPosition();
    return (PositionOf(a) - centre).getLengthSquared() < (PositionOf(b) - centre).getLengthSquared();
}

bool CObjectMng::DistanceLess::operator()(const STCharInfoEx& a, const STCharInfoEx& b) const
{
    const hkvVec3& centre = reference.GetPosition();
    return (PositionOf(a) - centre).getLengthSquared() < (PositionOf(b) - centre).getLengthSquared();
}

// ---- debug overlays ----

void CObjectMng::PrintDebugLists() const
{
    if (!g_bShowGameObjectList && !g_bShowMonsterList) return;
    // Both lists share one printer, so the second continues below the first. The object list takes
    // eight lines, from y = 200 to 340, and the monster list then starts at 360; shown alone, it
    // starts at 200.
    DebugListPrinter printer;
    if (g_bShowGameObjectList)
    {
        printer.Line("StartGameObjectList--------------------------------------------");
        printer.Line("PlayerCount: %d", static_cast<int>(m_mapPlayer.size()));
        printer.Line("MonsterCount: %d", static_cast<int>(m_mapMonster.size()));
        printer.Line("NPCCount: %d", static_cast<int>(m_mapNpc.size()));
        printer.Line("DropObjectCount: %d", static_cast<int>(m_mapDropObject.size()));
        printer.Line("ProjectionTileCount: %d", static_cast<int>(m_mapProjectionTile.size()));
        printer.Line("EventObjectCount: %d", VGamePlugInSceneManager::GetInstance().GetEventObjectCount());
        printer.Line("EndGameObjectList--------------------------------------------");
    }
    if (!g_bShowMonsterList) return;
    printer.Line("StartMonsterList(%d)--------------------------------------------", static_cast<int>(m_mapMonster.size()));
    for (const auto& [id, monster] : m_mapMonster)
    {
        const hkvVec3& position = monster->GetPosition();
        // The id is printed as a signed number, so a script-made monster with id 4210000000 shows
        // as -84967296.
        printer.Line("Monster(%d): Pos(%f %f %f) IsBoss(%d) IsFlying(%d)", static_cast<int32_t>(id), position.x,
                     position.y, position.z, monster->IsBossMonster() ? 1 : 0, monster->IsFlying() ? 1 : 0);
    }
    printer.Line("EndMonsterList--------------------------------------------");
}
