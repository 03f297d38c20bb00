#pragma once
// The monsters other characters summon, pooled per summoner class and summon id: at most 20 per id, the oldest
// reused once it has stood a second. The local player's summons are created plainly. Slots name their summoner
// and monster by object id; the object manager owns the monsters.
#include "GameClient/GameObject/ObjectIdentity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>

class CMonster;
class CMoverEx;
class hkvVec3;

class SummonMonsterManager
{
public:
    static constexpr int32_t kClassCount = 7;
    static constexpr size_t kSlotCount = 20;

    virtual ~SummonMonsterManager() = default;

    static SummonMonsterManager& GetInstance();

    // The summoned monster, or null (the creation failed, or every slot of the id was taken less than a second
    // ago: one level-2 log line).
    CMonster* Summon(int32_t summonId, int32_t summonerClass, uint32_t monsterTableId, const hkvVec3& position,
                     CMoverEx& summoner);
    // A character goes: the monsters it summoned go too, but for each id's first one, which is hidden and kept
    // for the next summon; a pooled monster that goes frees its slot.
    void Release(int32_t summonerClass, const CMoverEx& character);
    // Whether a slot of the pool holds the monster (in use, or hidden for the next summon of its id).
    bool HoldsMonster(uint32_t monsterId) const;
    // Forgets every slot; the monsters stay with the object manager. Called when a world is torn down and at
    // shutdown.
    void ClearAll();

private:
    struct SummonSlot
    {
        uint32_t summonerId = kNoObjectID;
        uint32_t monsterId = kNoObjectID;
        int32_t summonId = 0;
        float time = 0.0f;
    };
    using Block = std::array<SummonSlot, kSlotCount>;

    std::array<std::map<int32_t, Block>, kClassCount> m_aMaps;
};
