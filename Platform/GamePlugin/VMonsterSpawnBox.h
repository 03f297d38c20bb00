#pragma once
// A monster spawn box of a scene batch: ten slots, each a monster table id with its box type and its chance
// out of 10000, the delay before a monster is created and the box's position.
#include <array>
#include <cstdint>
#include <string>

#include "Platform/Engine/hkvVec3.h"

class VMonsterSpawnBox
{
public:
    static constexpr int32_t kSlotCount = 10;
    struct Slot
    {
        uint32_t monsterId = 0;
        int32_t boxType = 0;
        int32_t chance = 0;
    };

    int32_t GetID() const { return m_id; }
    const hkvVec3& GetPosition() const { return m_position; }
    float GetWaitCreationDelayTime() const { return m_creationDelay; }
    const Slot& GetSlot(int32_t index) const { return m_slots[static_cast<size_t>(index)]; }
    // The object key its monsters take and the effect file played where one is created; empty for none.
    const char* GetMonsterObjectKey() const { return m_objectKey.c_str(); }
    const char* GetCreationEffectFileName() const { return m_creationEffect.c_str(); }
    // The box type of its first slot (0: a box summons may be placed at), its rotation (yaw first) and the
    // waypoint its monsters follow.
    int32_t GetMonsterBoxType1() const { return m_slots[0].boxType; }
    const hkvVec3& GetRotation() const { return m_rotation; }
    int32_t GetWaypoint() const { return m_waypoint; }
    // The sector its monsters belong to, and the animation a monster that a script spawns plays first (empty
    // for none).
    int32_t GetSectorID() const { return m_sectorId; }
    const std::string& GetSpawnActionName() const { return m_spawnAction; }

    int32_t m_id = 0;
    hkvVec3 m_position;
    float m_creationDelay = 0.0f;
    std::array<Slot, kSlotCount> m_slots{};
    std::string m_objectKey;
    std::string m_creationEffect;
    hkvVec3 m_rotation;
    int32_t m_waypoint = 0;
    int32_t m_sectorId = 0;
    std::string m_spawnAction;
};
