#pragma once
// Record-card action and particle data: for the class slots 1 to 3, the triggers and the particle effects that a
// record card gives the class's actions, under the actions' keys. Loaded once at start-up, read during play,
// emptied at shutdown.
#include "GameClient/Action/ActionTrigger.h"
#include "Platform/GamePlugin/CharacterParticleDataManager.h"

#include <array>
#include <cstdint>
#include <vector>

class VAkashicResourceLump;

class AkashicRecordManager
{
public:
    static constexpr int32_t kSlotCount = 7;

    virtual ~AkashicRecordManager();

    static AkashicRecordManager& GetInstance();

    // Loads the slots 1, 2 and 3, each even when another fails; true only when all three loaded.
    bool LoadAll();
    // Loads one class slot's effect file and action file; false when the class has no tb_Character_Info row, the
    // effect file cannot be read or the record-card resource manager is not registered.
    bool Load(int32_t slot);
    // The effects under that key in a slot 0..6, or null.
    const std::vector<VCharacterParticleDataInfo_t>* GetParticleData(int32_t slot, const char* key) const;
    // The triggers under that key in a slot 0..6 whose lump is loaded, or null.
    const std::vector<VSmartPtr<ActionTrigger>>* GetTriggers(int32_t slot, const char* key) const;
    // Empties every slot's effects and releases its lump.
    void Clear();
    // Shutdown's name for Clear.
    void ReleaseAll() { Clear(); }

private:
    std::array<VCharacterParticleDataDictionary, kSlotCount> m_aParticleData;
    std::array<VSmartPtr<VAkashicResourceLump>, kSlotCount> m_aspLump;
};
