#pragma once
// The plug-in's component that plays a character's effects from its effect file ("FXs\<name>.XML"). The
// stand-in keeps the file name, whether the component was initialised, and the extra particles the character
// registers (link effects), each under a handle of its own; the effects themselves are effects.
#include "Platform/Engine/IVObjectComponent.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <map>
#include "Platform/GamePlugin/CharacterParticleDataManager.h"

#include <cstdint>
#include <string>

class VCharacterParticleComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(VCharacterParticleComponent)

public:
    // A particle effect that follows the character or stands where it was placed.
    struct ExtraParticle
    {
        std::string effectFile;
        std::string bone;
        bool attached = false;
        bool updateRotation = false;
        hkvVec3 position;
        float scale = 1.0f;
        float timeA = 0.0f;
        float timeB = 0.0f;
        // The effect follows only its bone's position, not its turn.
        bool onlyBoneTranslation = false;
    };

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
    // The effects hidden while a cut-scene plays.
    void SetParticleVisibleByCutScene(bool visible) { m_visibleByCutScene = visible; }
    bool IsParticleVisibleByCutScene() const { return m_visibleByCutScene; }
    // The effects an action plays, replacing those of its effect file.
    void SetParticleDataList(const std::string& actionName, const std::vector<VCharacterParticleDataInfo_t>& data)
    {
        m_particleData[actionName] = data;
    }
    const VCharacterParticleDataDictionary& GetParticleDataLists() const { return m_particleData; }
    // Drops the effects the component keeps playing whatever the animation; counted.
    void ClearAlwaysContainerData(bool) { ++m_alwaysClearCount; }
    int32_t GetAlwaysClearCount() const { return m_alwaysClearCount; }

    // Handles count up from 1 for the component's life.
    int32_t RegisterExtraParticle(const ExtraParticle& particle)
    {
        m_extraParticles[m_nextHandle] = particle;
        return m_nextHandle++;
    }
    // False when no particle has the handle.
    bool UnRegisterExtraParticle(int32_t handle) { return m_extraParticles.erase(handle) != 0; }
    const ExtraParticle* FindParticleObject(int32_t handle) const
    {
        const auto found = m_extraParticles.find(handle);
        return found == m_extraParticles.end() ? nullptr : &found->second;
    }
    const std::map<int32_t, ExtraParticle>& GetExtraParticles() const { return m_extraParticles; }
    // False when no particle has the handle.
    bool SetEnableOnlyTranslateBonePos(int32_t handle, bool on)
    {
        const auto found = m_extraParticles.find(handle);
        if (found == m_extraParticles.end()) return false;
        found->second.onlyBoneTranslation = on;
        return true;
    }
    void ClearAllParticles() { m_extraParticles.clear(); }
    // The owner died: its always-shown container effects go.
    void NotifyEntityDied() { m_ownerDied = true; }
    bool IsOwnerDead() const { return m_ownerDied; }
    void ClearAlwaysContainerData(int32_t) { ++m_containerClears; }
    int32_t GetContainerClearCount() const { return m_containerClears; }
    // The "always" container switches from the effects whose condition word matches the old word to those of
    // the new one (a monster's phase change).
    void UpdateAlwaysContainerData(uint32_t oldWord, uint32_t newWord)
    {
        m_alwaysOldWord = oldWord;
        m_alwaysWord = newWord;
        ++m_alwaysUpdates;
    }
    // The post-process effects the component's particles are drawn with, by kind bit (1: the boss directing).
    void SetPostProcessEffect(uint32_t kind) { m_postProcessEffects |= kind; }
    void RemovePostProcessEffect(uint32_t kind) { m_postProcessEffects &= ~kind; }
    uint32_t GetPostProcessEffects() const { return m_postProcessEffects; }
    uint32_t GetAlwaysContainerWord() const { return m_alwaysWord; }
    uint32_t GetPreviousAlwaysContainerWord() const { return m_alwaysOldWord; }
    int32_t GetAlwaysContainerUpdateCount() const { return m_alwaysUpdates; }

private:
    std::string m_fileName;
    bool m_initialized = false;
    std::map<int32_t, ExtraParticle> m_extraParticles;
    int32_t m_nextHandle = 1;
    bool m_ownerDied = false;
    int32_t m_containerClears = 0;
    int32_t m_alwaysClearCount = 0;
    uint32_t m_alwaysOldWord = 0;
    uint32_t m_alwaysWord = 0;
    int32_t m_alwaysUpdates = 0;
    std::string m_eventSequence;
    bool m_visible = true;
    bool m_visibleByCutScene = true;
    uint32_t m_postProcessEffects = 0;
    VCharacterParticleDataDictionary m_particleData;
};
