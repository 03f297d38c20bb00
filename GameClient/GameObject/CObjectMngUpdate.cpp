// The object manager's frame update: the visibility limit, the monsters' spacing grid, the destruction of the objects that asked to go
// once they are ready, the player resource loads, and the creation of queued players, NPCs and monsters at
// their own paces; finished loads are kept for 300 s.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CObjectMngInternals.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Monster/CMonsterCellGrid.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/GameObject/Player/CPlayerDynamicLoading.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/MovementRecords.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/UI/Map/CMapDataManager.h"
#include "Platform/Engine/VResourceSnapshot.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VDestructionComponent.h"

#include <algorithm>
#include <cmath>

namespace
{
// Runs the object manager's frame. Records queued from outside wait in pending lists, and each
// list has its own timer that decides when its front records become objects. Objects leave by id:
// a request is noted first and carried out in the next RunDestroyRequests pass, once the object is
// looked up again. Resource loads are owned by two maps, one for running and one for finished
// loads, while m_listEntityLoader holds plain pointers that give the polling order. A pointer must
// therefore leave that list before its load is freed.
constexpr float kNpcInterval = 0.5f;
constexpr float kCellUpdateInterval = 1.0f;
constexpr float kMonsterInterval = 0.1f;
constexpr float kLoadKeepSeconds = 300.0f;
// In these maze kinds Update passes batch as false, so queued monsters appear singly instead of
// all in one pass.
constexpr int32_t kMazeKindsOneByOne[] = {5, 11};
constexpr uint8_t kKindDestructible = 1;
constexpr uint8_t kNpcYawMode = 2;

// Removes the first record whose id matches and leaves later ones with the same id in the queue.
// The result is false when nothing matched.
template <class List> bool EraseFirst(List& list, uint32_t objectId, auto idOf)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& r) { return idOf(r) == objectId; });
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}
} // namespace

// ---- the queues ----

void CObjectMng::AddPendingPlayer(const STCharInfoEx& record)
{
    // The queue holds one record per character: while one is waiting, a newer record for the same
    // charId is dropped and the older one stays.
    if (!IsPendingPlayer(record.charId)) m_listPendingPlayer.push_back(record);
}

bool CObjectMng::IsPendingPlayer(uint32_t objectId) const
{
    return std::any_of(m_listPendingPlayer.begin(), m_listPendingPlayer.end(),
                       [&](const STCharInfoEx& r) { return r.charId == objectId; });
}

void CObjectMng::AddPendingMonster(const STMonsterInOutInfo& record)
{
    // Unlike the player queue, this one takes duplicates and keeps arrival order until
    // SortPendingMonsters is called.
    m_listPendingMonster.push_back(record);
}

void CObjectMng::AddPendingNpc(const STNpcInOutInfo& record)
{
    m_listPendingNpc.push_back(record);
}

bool CObjectMng::RemovePendingNpc(uint32_t objectId)
{
    return EraseFirst(m_listPendingNpc, objectId, [](const STNpcInOutInfo& r) { return r.objectId; });
}

bool CObjectMng::RemovePendingMonster(uint32_t objectId)
{
    return EraseFirst(m_listPendingMonster, objectId, [](const STMonsterInOutInfo& r) { return r.npc.objectId; });
}

bool CObjectMng::SortPendingMonsters()
{
    const CPlayer* me = GetMyPlayer();
    if (m_listPendingMonster.empty() || !me) return false;
    // Creation takes from the front, so this order decides which monsters appear first. Without a
    // local player there is nothing to measure from, and the queue stays as it was.
    m_listPendingMonster.sort(DistanceLess{*me});
    return true;
}

// ---- deferred destruction ----

void CObjectMng::AddDestoryObject(uint32_t objectId)
{
    if (!GetMoverObject(objectId))
    {
        CDebugLog::GetInstance()->ShowLog(0, "Critical Error : ' CObjectMng:AddDestoryObject(%d) ' is falied.",
                                          static_cast<int32_t>(objectId));
        return;
    }
    // One entry per id is enough, however often the object asks within a frame.
    if (std::find(m_listDestroyObject.begin(), m_listDestroyObject.end(), objectId) == m_listDestroyObject.end())
        m_listDestroyObject.push_back(objectId);
}

// A monster goes once its fade has ended and, for a destructible one, its break-apart has completed.
bool CObjectMng::IsReadyToDestroy(const CMonster& monster) const
{
    if (monster.IsFading()) return false;
    if (monster.GetMonsterKind() != kKindDestructible) return true;
    // A destructible monster without this component has no break-apart to wait for and is ready at
    // once.
    const auto* destruction = monster.GetComponentOfType<VDestructionComponent>();
    return !destruction || destruction->IsComplete();
}

void CObjectMng::RunDestroyRequests()
{
    // What is not ready, or of another kind, is forgotten until it asks again; dead movers ask every frame.
    // A destruction may ask for others to go (summons); they wait for the next frame.
    for (const uint32_t id : std::exchange(m_listDestroyObject, {}))
    {
        // The id is resolved again because the object may have gone since it asked, for instance
        // through an earlier entry of this same pass.
        CMover* mover = GetMoverObject(id);
        if (!mover) continue;
        switch (mover->GetType())
        {
        case TYPE_OBJ_PLAYER:
            DestroyPlayer(id);
            break;
        case TYPE_OBJ_MONSTER:
            if (const auto* monster = dynamic_cast<const CMonster*>(mover); monster && IsReadyToDestroy(*monster))
                DestroyMonster(id);
            break;
        case TYPE_OBJ_NPC:
            DestroyNpc(id);
            break;
        case TYPE_OBJ_AKASHIC:
            DestroyAkashicObject(id);
            break;
        default:
            // A social item asks to go when its use has run out; left here it would stay in the world for ever.
            if (m_mapSocialItemObject.contains(id)) DestroySocialItemObject(id);
            break;
        }
    }
}

// ---- the frame update ----

void CObjectMng::Update(float frameTime)
{
    UpdateVisibility(frameTime);
    RunDestroyRequests();
    UpdateMonsterCells(frameTime);
    if (!m_listEntityLoader.empty())
    {
        // Only the front load is polled, so loads finish one after another in the order they were
        // requested.
        CPlayerDynamicLoading* front = m_listEntityLoader.front();
        if (front->Poll(frameTime))
        {
            const uint32_t id = static_cast<uint32_t>(front->GetID());
            m_listEntityLoader.pop_front();
            auto& loading = m_internals->entityLoading;
            if (auto found = loading.find(id); found != loading.end())
            {
                // Moving the unique_ptr changes the owning map but not the load's address, so
                // pointers handed out by GetPlayerLoading remain valid.
                m_internals->entityLoaded[id] = std::move(found->second);
                loading.erase(found);
            }
        }
    }
    ProcessPendingPlayers(frameTime);
    ProcessPendingNpcs(frameTime);
    const int32_t mazeKind = GameWorldManager::GetInstance().GetCurrentMazeType();
    const bool oneByOne = std::find(std::begin(kMazeKindsOneByOne), std::end(kMazeKindsOneByOne), mazeKind) !=
                          std::end(kMazeKindsOneByOne);
    ProcessPendingMonsters(frameTime, !oneByOne);
    ContentsSnapshot::GetInstance().GetDropObjectHandler().UpdateDrops(frameTime);
    ExpireFinishedLoads();
    PrintDebugLists();
}

void CObjectMng::UpdateMonsterCells(float dt)
{
    const CGeneral* general = CGeneral::GetInstance();
    if (!general || general->m_iTestClient == 0) return;
    m_fCellUpdateTime += dt;
    const CPlayer* character = GetMyPlayer();
    // Without a character the time keeps adding up, so the grid is rebuilt on the first update
    // after one exists.
    if (m_fCellUpdateTime <= kCellUpdateInterval || !character) return;
    m_fCellUpdateTime = 0.0f;
    CMonsterCellGrid& grid = CMonsterCellGrid::GetInstance();
    grid.Clear();
    // The grid has just been emptied; the player's own cell is taken before any monster looks for
    // one.
    grid.Bind(grid.GetCellKey(character->GetPosition()), character->GetID());
    for (const auto& [id, monster] : m_mapMonster)
    {
        if (monster->IsMoving())
        {
            // A moving monster holds no cell, so it blocks none for those standing still.
            grid.Unbind(id);
            monster->SetCellID(CMonsterCellGrid::kNoCell);
            continue;
        }
        int32_t moved = 0;
        const int32_t cell = grid.FindFreeCell(monster->GetPosition(), moved);
        if (moved) monster->SetCellID(cell);
        // The cell is bound even when the monster keeps its old one, because the grid is refilled
        // from nothing on each rebuild.
        if (cell != CMonsterCellGrid::kNoCell) grid.Bind(cell, id);
    }
}

void CObjectMng::ProcessPendingNpcs(float dt)
{
    // The timer also runs while the queue is empty, so the first NPC after a quiet spell is made
    // at once and the following ones at least 0.5 s apart.
    m_fNpcTimer += dt;
    if (m_listPendingNpc.empty() || m_fNpcTimer < kNpcInterval) return;
    m_fNpcTimer = 0.0f;
    // Copied, because the pop destroys the front element.
    const STNpcInOutInfo record = m_listPendingNpc.front();
    m_listPendingNpc.pop_front();
    CNpc* npc = CreateNpc(hkvVec3(record.place[0], record.place[1], record.place[2]), record.objectId,
                          static_cast<uint32_t>(record.value), nullptr);
    // The record has already left the queue, so a failed creation is not tried again.
    if (!npc) return;
    npc->SetDestYawMode(record.place[3], kNpcYawMode);
    npc->SetSectorID(record.values[2]);
    CMapDataManager::GetInstance().AddMapIcon(*npc);
    npc->m_iWaypointID = record.values[1];
    // The new NPC may be the nearest one to talk to.
    if (CMyPlayer* me = FindMyPlayer()) me->MarkerPlates().UpdateNearbyTargetMarkers();
}

void CObjectMng::ProcessPendingMonsters(float dt, bool batch)
{
    m_fMonsterTimer += dt;
    if (m_listPendingMonster.empty() || m_fMonsterTimer < kMonsterInterval) return;
    m_fMonsterTimer = 0.0f;
    // With batch the whole queue is emptied in one pass; without it one record is taken per
    // interval. Twelve queued monsters then need twelve passes, at least 0.1 s apart.
    do
    {
        const STMonsterInOutInfo record = m_listPendingMonster.front();
        m_listPendingMonster.pop_front();
        CreateMonsterFromInfo(record);
    } while (batch && !m_listPendingMonster.empty());
}

// ---- player resource loads ----

CPlayerDynamicLoading* CObjectMng::GetPlayerLoading(uint32_t id, uint8_t itemType)
{
    Internals& own = *m_internals;
    // A finished or running load answers for its id, so asking twice starts nothing new, and
    // itemType matters only for the first request.
    if (auto found = own.entityLoaded.find(id); found != own.entityLoaded.end()) return found->second.get();
    if (auto found = own.entityLoading.find(id); found != own.entityLoading.end()) return found->second.get();
    if (!own.resourceCreator) own.resourceCreator = std::make_unique<IVResourceCreator>();
    auto load = std::make_unique<CPlayerDynamicLoading>(static_cast<int32_t>(id), itemType);
    // On failure the load is destroyed here, before either map or the list has heard of it.
    if (!load->Prepare(own.resourceCreator.get())) return nullptr;
    CPlayerDynamicLoading* queued = load.get();
    own.entityLoading[id] = std::move(load);
    m_listEntityLoader.push_back(queued);
    return queued;
}

size_t CObjectMng::GetLoadingCount() const
{
    return m_internals->entityLoading.size();
}

size_t CObjectMng::GetLoadedCount() const
{
    return m_internals->entityLoaded.size();
}

void CObjectMng::ExpireFinishedLoads()
{
    const float now = Vision::GetTimer()->GetTime();
    // Erasing frees the load, so a pointer from GetPlayerLoading must not be kept past this. A
    // load finished at 100 s goes at 400 s.
    std::erase_if(m_internals->entityLoaded,
                  [&](const auto& entry) { return std::fabs(entry.second->GetFinishTime() - now) >= kLoadKeepSeconds; });
}

void CObjectMng::CancelPlayerLoadings()
{
    // The list goes first, since its plain pointers would dangle once the maps free their loads.
    m_listEntityLoader.clear();
    for (auto* map : {&m_internals->entityLoading, &m_internals->entityLoaded})
    {
        for (auto& [id, load] : *map)
            load->Cancel();
        // Only loads that report themselves cancelled are freed.
        std::erase_if(*map, [](const auto& entry) { return entry.second->IsCancelled(); });
    }
}
