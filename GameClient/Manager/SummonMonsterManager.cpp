/*
 * Lends out monsters from slots grouped by summoner class and summon id. Slots hold object ids,
 * not pointers, and Summon looks each one up again, so a monster destroyed elsewhere turns its
 * slot free without any notice. Release undoes a character's part in the pool, both as a summoner
 * and as a pooled monster.
 */
#include "GameClient/Manager/SummonMonsterManager.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <limits>

namespace
{
constexpr float kReuseDelay = 1.0f;

CMonster* CreateAt(const hkvVec3& position, uint32_t monsterTableId)
{
    CObjectMng* objects = CObjectMng::GetInstance();
    if (!objects) return nullptr;
    // The number is drawn before the creation is tried, so a failed creation uses one up too.
    const auto id = static_cast<uint32_t>(CMover::m_sCreateMonsterID++);
    return objects->CreateMonster(position, id, monsterTableId, nullptr, nullptr);
}

CMonster* FindSummonedMonster(uint32_t id)
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects && id != kNoObjectID ? objects->GetMonster(id) : nullptr;
}
} // namespace

SummonMonsterManager& SummonMonsterManager::GetInstance()
{
    static SummonMonsterManager instance;
    return instance;
}

CMonster* SummonMonsterManager::Summon(int32_t summonId, int32_t summonerClass, uint32_t monsterTableId,
                                       const hkvVec3& position, CMoverEx& summoner)
{
    // These monsters take no slot, so HoldsMonster does not report them and Release does not
    // remove them.
    if (summoner.IsMyPlayer()) return CreateAt(position, monsterTableId);
    // The class indexes the array of maps below, so a value outside 0 to 6 is brought to 0 first.
    if (summonerClass < 0 || summonerClass >= kClassCount) summonerClass = 0;
    const float now = FrameClock::GameTime();
    auto& map = m_aMaps[static_cast<size_t>(summonerClass)];
    auto found = map.find(summonId);
    if (found == map.end())
    {
        // Created before the map is touched, so a failure leaves no empty block behind. The other
        // 19 slots of a new block start without a monster and count as free.
        CMonster* monster = CreateAt(position, monsterTableId);
        if (!monster) return nullptr;
        map[summonId][0] = {summoner.GetID(), monster->GetID(), summonId, now};
        return monster;
    }
    // A free slot is taken at once, whatever the time; only a busy one must have stood a second.
    SummonSlot* chosen = nullptr;
    bool free = false;
    float chosenTime = std::numeric_limits<float>::max();
    for (SummonSlot& slot : found->second)
    {
        // Free means that the monster is gone, or that it was kept by Release and has no summoner.
        // Slots are tried from the first, so a kept monster in slot 0 is used before a new one is
        // made.
        if (!FindSummonedMonster(slot.monsterId) || slot.summonerId == kNoObjectID)
        {
            chosen = &slot;
            free = true;
            break;
        }
        if (slot.time < chosenTime)
        {
            chosen = &slot;
            chosenTime = slot.time;
        }
    }
    // With all slots busy and the oldest taken at 10.0, a summon at 10.5 is refused and one at
    // 11.0 takes that slot over.
    if (!chosen || (!free && now < chosenTime + kReuseDelay))
    {
        CDebugLog::GetInstance()->ShowLog(2, "Cant Create Monster!!! (%d/%d)", summonId,
                                          static_cast<int32_t>(monsterTableId));
        return nullptr;
    }
    // A monster that still exists is only moved; monsterTableId matters just when a new one has to
    // be created.
    CMonster* monster = FindSummonedMonster(chosen->monsterId);
    if (monster)
        monster->SetPosition_ForLua(position);
    else if (!(monster = CreateAt(position, monsterTableId)))
        return nullptr;
    *chosen = {summoner.GetID(), monster->GetID(), summonId, now};
    return monster;
}

void SummonMonsterManager::Release(int32_t summonerClass, const CMoverEx& character)
{
    if (summonerClass >= 0 && summonerClass < kClassCount)
        for (auto& [id, block] : m_aMaps[static_cast<size_t>(summonerClass)])
            for (size_t i = 0; i < block.size(); ++i)
            {
                SummonSlot& slot = block[i];
                if (slot.summonerId != character.GetID()) continue;
                // The first slot keeps its monster id and loses only its summoner, which is what
                // marks it as free for Summon.
                if (i == 0)
                {
                    if (CMonster* monster = FindSummonedMonster(slot.monsterId)) monster->SetVisiblePlayer(0);
                    slot.summonerId = kNoObjectID;
                    slot.time = 0.0f;
                    continue;
                }
                if (CObjectMng* objects = CObjectMng::GetInstance(); objects && FindSummonedMonster(slot.monsterId))
                    objects->DestroyMonster(slot.monsterId);
                slot = SummonSlot{};
            }
    // The character may itself be a pooled monster, of whatever class, so all maps are searched.
    // The first hit ends the search, as a monster is entered in one slot.
    for (auto& map : m_aMaps)
        for (auto& [id, block] : map)
            for (SummonSlot& slot : block)
                if (slot.monsterId == character.GetID())
                {
                    slot = SummonSlot{};
                    return;
                }
}

bool SummonMonsterManager::HoldsMonster(uint32_t monsterId) const
{
    // Empty slots hold this same value, so without the test they would count as a hit.
    if (monsterId == kNoObjectID) return false;
    for (const auto& map : m_aMaps)
        for (const auto& [id, block] : map)
            for (const SummonSlot& slot : block)
                if (slot.monsterId == monsterId) return true;
    return false;
}

void SummonMonsterManager::ClearAll()
{
    for (auto& map : m_aMaps)
        map.clear();
}
