/*
 * Fills per-slot tables from two files and answers lookups by action key. Load turns a slot into a
 * tb_Character_Info row, takes the resource name from it and builds both file names, one for the
 * particle dictionary and one for the trigger lump. The two getters only read what Load left
 * behind, so they answer null for a slot that was not loaded or has been cleared. The pointers
 * they return lead into that stored data and must not be kept across Clear or a new Load.
 */
#include "GameClient/Action/AkashicRecordManager.h"

#include "GameClient/Action/VAkashicResourceLump.h"
#include "GameClient/Action/VAkashicResourceManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

namespace
{
constexpr int32_t kLoadedSlots[] = {1, 2, 3};

bool IsRecordSlot(int32_t slot)
{
    return slot >= 0 && slot < AkashicRecordManager::kSlotCount;
}
} // namespace

AkashicRecordManager::~AkashicRecordManager() = default;

AkashicRecordManager& AkashicRecordManager::GetInstance()
{
    static AkashicRecordManager instance;
    return instance;
}

bool AkashicRecordManager::LoadAll()
{
    bool all = true;
    // Load stands left of && on purpose: the other way round, the first failure would
    // short-circuit the rest and leave later slots empty.
    for (int32_t slot : kLoadedSlots)
        all = Load(slot) && all;
    return all;
}

bool AkashicRecordManager::Load(int32_t slot)
{
    if (!IsRecordSlot(slot)) return false;
    const tb_Character_Info* row = GameTableManager::GetInstance()->FindCharacterInfo(
        static_cast<uint16_t>(slot * tb_Character_Info::kClassRowStep));
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "AkashicRecordManager::Load>> No character info. Slot:%d", slot);
        return false;
    }
    // Both file names grow from this one name: a resource name Abc gives Abc_AkashicFX.XML for the
    // effects and Abc_Akashic.adf for the actions.
    const std::string baseName = WideToStdString(row->resourceName.c_str());
    const std::string effectPath = "Character\\ActionData\\" + baseName + "_AkashicFX.XML";
    // The result is kept rather than returned at once, so a slot whose effect file fails still
    // gets its triggers.
    const bool particles =
        CharacterParticleDataManager::LoadAkashicParticleFromXML(effectPath.c_str(), m_aParticleData[slot]);

    VAkashicResourceManager* manager = VAkashicResourceManager::Find();
    if (!manager)
    {
        CDebugLog::GetInstance()->ShowLog(0, "AkashicRecordManager::Load>> No resource manager. Slot:%d", slot);
        return false;
    }
    const std::string actionPath = "Character\\ActionData\\" + baseName + "_Akashic.adf";
    m_aspLump[slot] = manager->CreateAkashicLump(actionPath.c_str());
    CDebugLog::GetInstance()->ShowLog(1, "AkashicRecordManager::Load>> %s: %d keys, %d effect keys", actionPath.c_str(),
                                      m_aspLump[slot]->GetEntryCount(), static_cast<int>(m_aParticleData[slot].size()));
    return particles;
}

const std::vector<VCharacterParticleDataInfo_t>* AkashicRecordManager::GetParticleData(int32_t slot,
                                                                                        const char* key) const
{
    if (!IsRecordSlot(slot) || !key) return nullptr;
    const auto found = m_aParticleData[slot].find(key);
    return found == m_aParticleData[slot].end() ? nullptr : &found->second;
}

const std::vector<VSmartPtr<ActionTrigger>>* AkashicRecordManager::GetTriggers(int32_t slot, const char* key) const
{
    // The order matters: the range test guards the array index, and the null test guards the
    // IsLoaded call on a slot without a lump.
    if (!IsRecordSlot(slot) || !m_aspLump[slot] || !m_aspLump[slot]->IsLoaded()) return nullptr;
    return m_aspLump[slot]->FindTriggers(key);
}

void AkashicRecordManager::Clear()
{
    // Covers all seven slots, not just the three of LoadAll, because Load accepts any slot from 0
    // to 6.
    for (int32_t slot = 0; slot < kSlotCount; ++slot)
    {
        m_aParticleData[slot].clear();
        m_aspLump[slot] = nullptr;
    }
}
