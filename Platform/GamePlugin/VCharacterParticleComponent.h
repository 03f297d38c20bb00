#pragma once
// The plug-in's component that plays a character's effects from its effect file ("FXs\<name>.XML"). The
// stand-in keeps the file name and whether the component was initialised; the effects themselves are effects.
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/GamePlugin/CharacterParticleDataManager.h"

#include <cstdint>
#include <string>

class VCharacterParticleComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(VCharacterParticleComponent)

public:
    explicit VCharacterParticleComponent(const char* fileName) : m_fileName(fileName ? fileName : "") {}

    const std::string& GetFileName() const { return m_fileName; }
    void Initialize() { m_initialized = true; }
    bool IsInitialized() const { return m_initialized; }
    // The sequence whose particle events the component plays, from a time on.
    void UpdateParticleEventList(const char* sequenceName, float, bool)
    {
        m_eventSequence = sequenceName ? sequenceName : "";
    }
    const std::string& GetEventSequence() const { return m_eventSequence; }
    // The component's effects are drawn or not.
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    // The effects an action plays, replacing those of its effect file.
    void SetParticleDataList(const std::string& actionName, const std::vector<VCharacterParticleDataInfo_t>& data)
    {
        m_particleData[actionName] = data;
    }
    const VCharacterParticleDataDictionary& GetParticleDataLists() const { return m_particleData; }
    // Drops the effects the component keeps playing whatever the animation; counted.
    void ClearAlwaysContainerData(bool) { ++m_alwaysClearCount; }
    int32_t GetAlwaysClearCount() const { return m_alwaysClearCount; }

private:
    std::string m_fileName;
    bool m_initialized = false;
    int32_t m_alwaysClearCount = 0;
    std::string m_eventSequence;
    bool m_visible = true;
    VCharacterParticleDataDictionary m_particleData;
};
