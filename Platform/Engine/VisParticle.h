#pragma once
// The engine's particle system: effect files with their group descriptors, effect instances with their
// groups, and the collection that owns every live instance. Drawing is an effect; the stand-in keeps what
// callers set on files, instances and groups.
//
// Effect files are text, one particle group per line: the descriptor name, then optionally the visibility
// record's fade start, far distance and preset distance ("fire_sparks 100 3000 0"), then optionally the
// group's particle slots, particle size and size factor ("count=8 size=24 factor=2"; 16 slots of size 16 and a
// factor of 1 by default). Blank lines
// and lines starting with '#' are skipped. Particles do not move by themselves: they are where they were put.
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct VisParticleVisibility
{
    float fadeStart = 0.0f;
    float farDistance = 0.0f;
    float presetDistance = 0.0f;
    uint32_t flags = 0;
};

struct VisParticleGroupDescriptor
{
    std::string name;
    std::optional<VisParticleVisibility> visibility;
    int32_t particleCount = 16;
    float particleSize = 16.0f;
    // The scale the descriptor gives every particle on top of its size.
    float sizeFactor = 1.0f;
};

// One particle slot of a group; a slot in use is valid.
struct Particle_t
{
    bool valid = false;
    hkvVec3 position;
    float size = 0.0f;
    VColorRef color;
};

class VisParticleGroup_cl
{
public:
    explicit VisParticleGroup_cl(const VisParticleGroupDescriptor& descriptor)
        : m_descriptorName(descriptor.name), m_visibility(descriptor.visibility),
          m_particles(static_cast<size_t>(descriptor.particleCount > 0 ? descriptor.particleCount : 0)),
          m_particleSize(descriptor.particleSize), m_sizeFactor(descriptor.sizeFactor)
    {
    }

    // The first slot not in use; null when every slot is.
    Particle_t* GetFreeParticle();
    // A new particle from the group's descriptor: valid, of the descriptor's size, white.
    void InitRandomParticle(Particle_t& particle) const;
    int32_t GetNumOfParticles() const { return static_cast<int32_t>(m_particles.size()); }
    Particle_t& GetParticle(int32_t index) { return m_particles[static_cast<size_t>(index)]; }

    const std::string& GetDescriptorName() const { return m_descriptorName; }
    // The descriptor's particle size and size factor.
    float GetParticleSize() const { return m_particleSize; }
    float GetSizeFactor() const { return m_sizeFactor; }
    void SetFadeMode(int32_t mode) { m_fadeMode = mode; }
    int32_t GetFadeMode() const { return m_fadeMode; }
    void SetCustomFadeRange(float start, float end)
    {
        m_fadeStart = start;
        m_fadeEnd = end;
    }
    float GetFadeStart() const { return m_fadeStart; }
    float GetFadeEnd() const { return m_fadeEnd; }
    bool IsSkipped() const { return m_skip; }
    void SetSkipped(bool skip) { m_skip = skip; }
    VisParticleVisibility* GetVisibility() { return m_visibility ? &*m_visibility : nullptr; }

private:
    std::string m_descriptorName;
    std::optional<VisParticleVisibility> m_visibility;
    std::vector<Particle_t> m_particles;
    float m_particleSize;
    float m_sizeFactor;
    int32_t m_fadeMode = 0;
    float m_fadeStart = 0.0f;
    float m_fadeEnd = 0.0f;
    bool m_skip = false;
};

// A component attached to an effect instance (decals and the like, supplied by plug-ins).
class IVisParticleComponent
{
public:
    virtual ~IVisParticleComponent() = default;
    virtual const char* GetTypeName() const = 0;
};

class VisParticleEffect_cl : public VisTypedEngineObject_cl
{
    V_DECLARE_DYNAMIC(VisParticleEffect_cl)

public:
    VisParticleEffect_cl(const std::vector<VisParticleGroupDescriptor>& descriptors, const hkvVec3& position,
                         const hkvVec3& orientation, uint32_t seed, int32_t detail);

    // Slots may be empty.
    size_t GetParticleGroupCount() const { return m_groups.size(); }
    VisParticleGroup_cl* GetParticleGroup(size_t index) const { return m_groups[index].get(); }
    void ClearParticleGroup(size_t index) { m_groups[index].reset(); }

    const hkvVec3& GetPosition() const { return m_position; }
    void SetPosition(const hkvVec3& position) { m_position = position; }
    const hkvVec3& GetOrientation() const { return m_orientation; }
    // The instance's uniform scale and the rotation that turns it (a cell effect lies in its face's plane).
    void SetScaling(float scale) { m_scaling = scale; }
    float GetScaling() const { return m_scaling; }
    void SetRotationMatrix(const hkvMat3& rotation) { m_rotation = rotation; }
    const hkvMat3& GetRotationMatrix() const { return m_rotation; }
    uint32_t GetRandomSeed() const { return m_seed; }
    int32_t GetDetailIndex() const { return m_detail; }
    const std::string& GetObjectKey() const { return m_objectKey; }
    void SetObjectKey(const char* key) { m_objectKey = key ? key : ""; }
    // Whether the instance goes away by itself once all of its particles have died.
    void SetRemoveWhenFinished(bool remove) { m_removeWhenFinished = remove; }
    bool GetRemoveWhenFinished() const { return m_removeWhenFinished; }
    // The instance stops emitting and goes once its particles have died.
    void SetFinished() { m_finished = true; }
    bool IsFinished() const { return m_finished; }
    // Gone: it was to go when finished and has no particle group left.
    bool IsDead() const;
    void SetVisible(bool visible) { m_visible = visible; }
    bool IsVisible() const { return m_visible; }
    void SetPause(bool pause) { m_paused = pause; }
    bool IsPaused() const { return m_paused; }
    // A halted instance emits nothing new until it is let go again.
    void SetHalted(bool halted) { m_halted = halted; }
    bool IsHalted() const { return m_halted; }
    // Begins the effect again from its start: it is no longer finished. Counted, since the headless engine
    // draws nothing that would show it.
    void Restart()
    {
        m_finished = false;
        ++m_restarts;
    }
    int32_t GetRestartCount() const { return m_restarts; }
    void SetObjectFlags(uint32_t flags) { m_objectFlags = flags; }
    uint32_t GetObjectFlags() const { return m_objectFlags; }

    void AddComponent(std::unique_ptr<IVisParticleComponent> component);
    const std::vector<std::unique_ptr<IVisParticleComponent>>& GetComponents() const { return m_components; }

private:
    std::vector<std::unique_ptr<VisParticleGroup_cl>> m_groups;
    hkvVec3 m_position;
    hkvVec3 m_orientation;
    float m_scaling = 1.0f;
    hkvMat3 m_rotation;
    uint32_t m_seed;
    int32_t m_detail;
    std::string m_objectKey;
    bool m_removeWhenFinished = false;
    bool m_finished = false;
    bool m_visible = true;
    bool m_paused = false;
    bool m_halted = false;
    int32_t m_restarts = 0;
    uint32_t m_objectFlags = 0;
    std::vector<std::unique_ptr<IVisParticleComponent>> m_components;
};

class VisParticleEffectFile_cl : public VRefCounter
{
public:
    VisParticleEffectFile_cl(std::string fileName, std::vector<VisParticleGroupDescriptor> descriptors)
        : m_fileName(std::move(fileName)), m_descriptors(std::move(descriptors))
    {
    }

    const std::string& GetFileName() const { return m_fileName; }
    uint16_t GetFlags() const { return m_flags; }
    void SetFlags(uint16_t flags) { m_flags = flags; }
    const std::vector<VisParticleGroupDescriptor>& GetDescriptors() const { return m_descriptors; }

    // The new instance belongs to the effect collection.
    VisParticleEffect_cl* CreateParticleEffectInstance(const hkvVec3& position, const hkvVec3& orientation,
                                                       uint32_t seed, int32_t detail);

private:
    std::string m_fileName;
    std::vector<VisParticleGroupDescriptor> m_descriptors;
    uint16_t m_flags = 0;
};

// Every live effect instance.
class VisParticleEffectCollection_cl
{
public:
    void Add(VisParticleEffect_cl* effect);
    size_t Count() const { return m_effects.size(); }
    VisParticleEffect_cl* Get(size_t index) const { return m_effects[index].GetPtr(); }
    size_t CountParticleGroups() const;
    // Drops every instance.
    void Purge();

private:
    std::vector<VSmartPtr<VisParticleEffect_cl>> m_effects;
};

class VisParticleGroupManager_cl
{
public:
    static VisParticleGroupManager_cl& GlobalManager();

    // Loads an effect file through the engine file system once and keeps it; null when it is missing.
    VisParticleEffectFile_cl* LoadFromFile(const char* fileName, int32_t flags = 0);
    size_t GetCurrentParticleGroupCount() const { return m_instances.CountParticleGroups(); }
    VisParticleEffectCollection_cl& Instances() { return m_instances; }
    // Whether the effect file was loaded (any case).
    bool IsFileLoaded(const char* fileName) const;
    // Forgets the loaded files (instances stay).
    void PurgeFiles() { m_files.clear(); }

private:
    std::vector<VSmartPtr<VisParticleEffectFile_cl>> m_files;
    VisParticleEffectCollection_cl m_instances;
};
