/*
 * Tracks drops by serial in three lists: pending ones that have not landed, ground ones that have,
 * and a queue of those to be removed. The objects are created and destroyed through CObjectMng and
 * looked up anew when needed, so a serial may outlive its object. UpdateDrops drives the rest at
 * an interval: landed drops change lists, finished ones are destroyed, automatic drops in reach
 * are requested through ContentsAdapter, and the nearest ordinary drop gets the plate.
 */
#include "GameClient/Manager/DropObjectHandler.h"

#include "GameClient/GameObject/World/CDropObject.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/ContentsAdapter.h"
#include "GameClient/Manager/ContentsSnapshot.h"
#include "GameClient/Manager/IContentsUiHost.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>
#include <optional>

namespace
{
constexpr float kDropPlateRaise = 50.0f;
constexpr int32_t kDropPlateKind = 1;

// What the automatic pick-up of a currency compares and says.
struct CurrencyRule
{
    uint32_t itemId;
    float radius;
    uint16_t warningText;
};
// An automatic item without a row here is picked up within kPlateRange and is not tested against a
// cap.
constexpr CurrencyRule kCurrencyRules[] = {
    {CDropObject::kGoldId, 500.0f, 52056},
    {CDropObject::kSoulVapourId, 1000.0f, 52057},
    {CDropObject::kEtherId, 1500.0f, 52058},
};

const CurrencyRule* FindCurrencyRule(uint32_t itemId)
{
    for (const CurrencyRule& rule : kCurrencyRules)
        if (rule.itemId == itemId) return &rule;
    return nullptr;
}

CDropObject* FindDrop(uint64_t serial)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetDropObject(serial) : nullptr;
}

float Now()
{
    const IVTimer* timer = Vision::GetTimer();
    return timer ? timer->GetTime() : 0.0f;
}
} // namespace

void DropObjectHandler::Init()
{
    ClearAllDrops();
    m_warningTime = kNoWarningYet;
    m_sendLockEnd = 0.0f;
}

void DropObjectHandler::DeInit()
{
    ClearAllDrops();
}

void DropObjectHandler::CreateDrops(std::vector<std::unique_ptr<DropGroup>> blocks, bool boss)
{
    for (std::unique_ptr<DropGroup>& block : blocks)
        CreateDropFromRecord(std::move(block), 0, boss);
}

CDropObject* DropObjectHandler::CreateDropFromRecord(std::unique_ptr<DropGroup> block, int32_t index, bool boss)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    // A null block or an index outside its entries creates nothing, as does item id 0 below; the
    // block is then freed on return.
    if (!objects || !block || index < 0 || index >= static_cast<int32_t>(block->entries.size())) return nullptr;
    const DropGroupEntry& entry = block->entries[static_cast<size_t>(index)];
    if (entry.itemId == 0) return nullptr;
    CDropObject* drop = objects->CreateDropObject(DropObjectInfo{.itemId = entry.itemId,
                                                                 .count = static_cast<int16_t>(entry.amount),
                                                                 .serial = entry.serial,
                                                                 .position = entry.position,
                                                                 .big = boss ? 1 : 0});
    if (!drop) return nullptr;
    // entry refers into block, so it is read for the last time before block is handed over.
    drop->m_fAppearDelay = entry.appearDelay;
    drop->SetGroup(std::move(block), index);
    // A serial announced again while pending stays listed once; two entries would put it on the
    // ground list twice.
    if (std::find(m_pending.begin(), m_pending.end(), drop->m_serial) == m_pending.end())
        m_pending.push_back(drop->m_serial);
    return drop;
}

void DropObjectHandler::StartCreation(uint64_t serial)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !objects->GetMyPlayer()) return;
    if (std::find(m_pending.begin(), m_pending.end(), serial) == m_pending.end()) return;
    if (CDropObject* drop = FindDrop(serial)) drop->SetCreation();
}

// Only notes the serial, so it can be called while the other lists are being walked;
// RemoveFinishedDrops does the destroying. Asking twice has no further effect.
void DropObjectHandler::QueueRemoval(uint64_t serial)
{
    if (std::find(m_removals.begin(), m_removals.end(), serial) == m_removals.end()) m_removals.push_back(serial);
}

// Leaves the lists alone, so the caller has to take the serial out. The directing is cleared while
// the object still exists.
void DropObjectHandler::Release(uint64_t serial)
{
    if (CDropObject* drop = FindDrop(serial)) drop->ClearDirecting();
    if (CObjectMng* objects = CObjectMng::GetInstance()) objects->DestroyDropObject(serial);
}

bool DropObjectHandler::RemoveDrop(uint64_t serial)
{
    const auto found = std::find(m_ground.begin(), m_ground.end(), serial);
    if (found == m_ground.end()) return false;
    m_ground.erase(found);
    Release(serial);
    return true;
}

void DropObjectHandler::RemoveDropsOfOwner(uint32_t ownerId)
{
    for (std::vector<uint64_t>* list : {&m_ground, &m_pending})
        std::erase_if(*list,
                      [&](uint64_t serial)
                      {
                          const CDropObject* drop = FindDrop(serial);
                          if (!drop || drop->m_uSourceKey != ownerId) return false;
                          Release(serial);
                          // The object is gone after Release, so the log line uses only the serial
                          // and the owner id.
                          CDebugLog::GetInstance()->ShowLog(1, "DropObjectHandler>> drop(%llu) of owner(%u) removed",
                                                            static_cast<unsigned long long>(serial), ownerId);
                          return true;
                      });
}

// Forgets the serials but destroys no object; ClearAllDrops does both.
void DropObjectHandler::Clear()
{
    m_pending.clear();
    m_ground.clear();
    m_removals.clear();
    m_tickAccumulator = 0.0f;
}

void DropObjectHandler::ClearAllDrops()
{
    Clear();
    CObjectMng* objects = CObjectMng::GetInstance();
    if (objects) objects->ClearDropObjects();
}

CDropObject* DropObjectHandler::GetPlateDrop() const
{
    // The remembered serial can outlive its drop until the next UpdatePlate, hence the look into
    // the ground list.
    if (m_plateDropId == -1 || std::find(m_ground.begin(), m_ground.end(), m_plateSerial) == m_ground.end())
        return nullptr;
    return FindDrop(m_plateSerial);
}

CDropObject* DropObjectHandler::GetDropAt(size_t index) const
{
    return index < m_ground.size() ? FindDrop(m_ground[index]) : nullptr;
}

bool DropObjectHandler::IsDropNear(const hkvVec3& point, float radius) const
{
    // Distances are taken to the landing spot, not the current position, because a pending drop
    // may not be there yet. For radius 70 the limit is 4900: a spot 50 and 40 away on two axes
    // gives 4100 and is near, one exactly 70 away is not.
    const float squared = radius * radius;
    for (const std::vector<uint64_t>* list : {&m_pending, &m_ground})
        for (uint64_t serial : *list)
            if (const CDropObject* drop = FindDrop(serial);
                drop && (drop->m_vLandingPos - point).getLengthSquared() < squared)
                return true;
    return false;
}

CDropObject* DropObjectHandler::FindNearestDrop(const hkvVec3& point, float range) const
{
    CDropObject* best = nullptr;
    float bestSquared = range * range;
    for (uint64_t serial : m_ground)
    {
        CDropObject* drop = FindDrop(serial);
        // Drops already asked for or taken are passed over, and automatic ones are left to the
        // tick.
        if (!drop || drop->IsAutoPickup() ||
            (drop->GetObjectFlags() & (CDropObject::kFlagPickupRequested | CDropObject::kFlagPickingUp |
                                       CDropObject::kFlagPickupDone)) != 0)
            continue;
        const float squared = (drop->GetPosition() - point).getLengthSquared();
        // Exactly at the range counts as near.
        if (squared > bestSquared) continue;
        // The range shrinks to the best distance so far; of two equally distant drops the later
        // entry wins.
        bestSquared = squared;
        best = drop;
    }
    return best;
}

void DropObjectHandler::SetDropObjectsVisible(bool visible)
{
    for (const std::vector<uint64_t>* list : {&m_pending, &m_ground})
        for (uint64_t serial : *list)
        {
            CDropObject* drop = FindDrop(serial);
            if (!drop) continue;
            drop->SetVisible(visible);
            CDebugLog::GetInstance()->ShowLog(0, "dropobject visible [%s][%s]", drop->GetName().c_str(),
                                              visible ? "True" : "False");
        }
}

bool DropObjectHandler::CheckAutoPickup(const CDropObject* drop, float distance)
{
    IContentsUiHost* host = ContentsSnapshot::GetInstance().GetUiHost();
    if (!drop || !host || !host->HasInventory()) return false;
    const CurrencyRule* rule = FindCurrencyRule(drop->GetID());
    // Range is tested before the cap, so a full wallet warns only about drops in reach. The edge
    // itself is in reach. At 1200 units ether (1500) passes and soul vapour (1000) does not.
    if (distance > (rule ? rule->radius : kPlateRange)) return false;
    if (!rule) return true;
    const int64_t held = host->GetHeldAmount(rule->itemId).value_or(0);
    const bool refused =
        rule->itemId == CDropObject::kGoldId ? ReachesCap(held, drop->m_count) : PassesCap(held, drop->m_count);
    if (!refused) return true;
    WarnThrottled(*host, rule->warningText);
    return false;
}

void DropObjectHandler::WarnThrottled(IContentsUiHost& host, uint16_t textId)
{
    const float now = Now();
    // One time serves all texts: a gold warning also silences a soul vapour warning that follows
    // within kWarningInterval.
    if (now - m_warningTime < kWarningInterval) return;
    m_warningTime = now;
    host.PostSystemLine(textId);
}

void DropObjectHandler::UpdateDrops(float dt)
{
    m_tickAccumulator += dt;
    if (m_tickAccumulator <= kTickInterval) return;
    // Starts again from 0 instead of keeping the surplus, so a long frame gives one tick, not
    // several in a row.
    m_tickAccumulator = 0.0f;
    const float now = Now();
    // While the lock holds, nothing below runs: landed drops stay pending, removals wait and the
    // plate is not moved.
    if (now < m_sendLockEnd)
    {
        CDebugLog::GetInstance()->ShowLog(2, "DropObjectHandler>> Send Lock!! %.2f > %.2f", m_sendLockEnd, now);
        return;
    }
    // The order matters: removal looks only at landed drops, so one that has just landed and is
    // already done goes in the same tick, before the pick-up walk could see it.
    MoveLandedDrops();
    RemoveFinishedDrops();
    hkvVec3 playerPosition;
    if (!LocalPlayerView::Position(playerPosition)) return;
    const CDropObject* candidate = PickUpNearbyDrops(playerPosition);
    IContentsUiHost* host = ContentsSnapshot::GetInstance().GetUiHost();
    if (!host || !host->HasHud()) return;
    UpdatePlate(*host, candidate);
}

void DropObjectHandler::MoveLandedDrops()
{
    // Walks from the back so that erasing does not shift entries still to be visited. Serials
    // without an object are dropped. If A and B land together, they reach the ground list as B, A.
    for (size_t i = m_pending.size(); i-- > 0;)
    {
        const CDropObject* drop = FindDrop(m_pending[i]);
        if (drop && !drop->HasLanded()) continue;
        if (drop) m_ground.push_back(m_pending[i]);
        m_pending.erase(m_pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DropObjectHandler::RemoveFinishedDrops()
{
    std::erase_if(m_removals,
                  [this](uint64_t serial)
                  {
                      const CDropObject* drop = FindDrop(serial);
                      const bool onGround = std::find(m_ground.begin(), m_ground.end(), serial) != m_ground.end();
                      // An entry stays queued until its drop has landed and carries
                      // kFlagPickupDone; a pick-up granted before the landing therefore waits
                      // here.
                      if (!drop || !onGround || (drop->GetObjectFlags() & CDropObject::kFlagPickupDone) == 0)
                          return false;
                      RemoveDrop(serial);
                      CDebugLog::GetInstance()->ShowLog(1, "DropObjectHandler>> removed drop(%llu)",
                                                        static_cast<unsigned long long>(serial));
                      return true;
                  });
}

CDropObject* DropObjectHandler::PickUpNearbyDrops(const hkvVec3& playerPosition)
{
    CDropObject* candidate = nullptr;
    float best = kPlateRange;
    // A request may end in the drop's removal: walk a copy.
    const std::vector<uint64_t> ground = m_ground;
    for (uint64_t serial : ground)
    {
        CDropObject* drop = FindDrop(serial);
        if (!drop) continue;
        const float distance = (drop->GetPosition() - playerPosition).getLength();
        if (drop->IsAutoPickup())
        {
            // The result is not needed: a drop that was refused is tried again on a later tick.
            // One walk may ask for several drops, since this class reads the send lock only at the
            // tick's start.
            if (CheckAutoPickup(drop, distance)) ContentsAdapter::GetInstance().RequestPickup(*drop, Now());
        }
        else if (distance < best)
        {
            candidate = drop;
            best = distance;
        }
    }
    return candidate;
}

void DropObjectHandler::UpdatePlate(IContentsUiHost& host, const CDropObject* candidate)
{
    if (!candidate || !candidate->IsVisible())
    {
        // An id of -1 means no plate, so the removal goes out once and not on each tick without a
        // candidate.
        if (m_plateDropId != -1) host.RemoveDropTarget(m_plateDropId);
        m_plateDropId = -1;
        m_plateSerial = 0;
        return;
    }
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    float x = 0.0f;
    float y = 0.0f;
    float depth = 0.0f;
    // When the projection fails, the plate and its remembered serial stay as they were.
    if (!context || !context->Project2D(candidate->GetPosition() + hkvVec3(0.0f, 0.0f, kDropPlateRaise), x, y, depth))
        return;
    m_plateSerial = candidate->m_serial;
    if (m_plateDropId != -1)
    {
        host.SetDropTargetPosition(m_plateDropId, x, y);
        return;
    }
    m_plateDropId = static_cast<int32_t>(candidate->GetID());
    host.SetDropTarget(kDropPlateKind, x, y, m_plateDropId);
}
