#include "GameClient/Manager/DropObjectHandler.h"

#include "GameClient/GameObject/CDropObject.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <algorithm>

namespace
{
CDropObject* FindDrop(uint64_t serial)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetDropObject(serial) : nullptr;
}
} // namespace

void DropObjectHandler::Add(uint64_t serial)
{
    if (std::find(m_falling.begin(), m_falling.end(), serial) == m_falling.end()) m_falling.push_back(serial);
}

CDropObject* DropObjectHandler::CreateGroupDrop(std::unique_ptr<DropGroup> group, int32_t index)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects || !group || index < 0 || index >= static_cast<int32_t>(group->entries.size())) return nullptr;
    const DropGroupEntry& entry = group->entries[static_cast<size_t>(index)];
    if (entry.itemId == 0) return nullptr;
    CDropObject* drop = objects->CreateDropObject(DropObjectInfo{.itemId = entry.itemId,
                                                                 .count = static_cast<int16_t>(entry.amount),
                                                                 .serial = entry.serial,
                                                                 .position = entry.position});
    if (!drop)
    {
        CDebugLog::GetInstance()->ShowLog(1, "CreateGroupDrop>> drop(%llu) item(%u) not made",
                                          static_cast<unsigned long long>(entry.serial), entry.itemId);
        return nullptr;
    }
    drop->m_fAppearDelay = entry.appearDelay;
    drop->SetGroup(std::move(group), index);
    Add(drop->m_serial);
    return drop;
}

void DropObjectHandler::QueueRemoval(uint64_t serial)
{
    if (std::find(m_removals.begin(), m_removals.end(), serial) == m_removals.end()) m_removals.push_back(serial);
}

void DropObjectHandler::Clear()
{
    m_falling.clear();
    m_landed.clear();
    m_removals.clear();
    m_fLandedCheckTime = 0.0f;
}

void DropObjectHandler::Update(float dt)
{
    m_fLandedCheckTime += dt;
    if (m_fLandedCheckTime >= kLandedCheckInterval)
    {
        m_fLandedCheckTime = 0.0f;
        MoveLandedDrops();
    }
    RemoveFinishedDrops();
}

void DropObjectHandler::MoveLandedDrops()
{
    std::erase_if(m_falling,
                  [this](uint64_t serial)
                  {
                      const CDropObject* drop = FindDrop(serial);
                      if (!drop) return true;
                      if (!drop->HasLanded()) return false;
                      m_landed.push_back(serial);
                      return true;
                  });
}

void DropObjectHandler::RemoveFinishedDrops()
{
    CObjectMng* objects = CObjectMng::GetInstance();
    std::erase_if(m_removals,
                  [&](uint64_t serial)
                  {
                      CDropObject* drop = FindDrop(serial);
                      if (drop && (drop->GetObjectFlags() & CDropObject::kFlagPickupDone) == 0) return false;
                      if (drop)
                      {
                          drop->ClearDirecting();
                          objects->DestroyDropObject(serial);
                          CDebugLog::GetInstance()->ShowLog(1, "DropObjectHandler>> removed drop(%llu)",
                                                            static_cast<unsigned long long>(serial));
                      }
                      std::erase(m_falling, serial);
                      std::erase(m_landed, serial);
                      return true;
                  });
}

CDropObject* DropObjectHandler::FindNearestDrop(const hkvVec3& point, float range) const
{
    CDropObject* best = nullptr;
    float bestSquared = range * range;
    for (const std::vector<uint64_t>* list : {&m_landed, &m_falling})
        for (uint64_t serial : *list)
        {
            CDropObject* drop = FindDrop(serial);
            if (!drop || (drop->GetObjectFlags() & (CDropObject::kFlagPickupRequested | CDropObject::kFlagPickingUp |
                                                    CDropObject::kFlagPickupDone)) != 0)
                continue;
            const float squared = (drop->GetPosition() - point).getLengthSquared();
            // Exactly at the range counts as near.
            if (squared > bestSquared) continue;
            bestSquared = squared;
            best = drop;
        }
    return best;
}

void DropObjectHandler::SetDropObjectsVisible(bool visible)
{
    for (const std::vector<uint64_t>* list : {&m_falling, &m_landed})
        for (uint64_t serial : *list)
        {
            CDropObject* drop = FindDrop(serial);
            if (!drop) continue;
            drop->SetVisible(visible);
            CDebugLog::GetInstance()->ShowLog(0, "dropobject visible [%s][%s]", drop->GetName().c_str(),
                                              visible ? "True" : "False");
        }
}
