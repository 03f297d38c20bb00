#pragma once
// The visual part of a drop: the timer of its phase (ready, dropping, landed, picking up) and the particle
// effects each kind of drop plays in them. The drop object owns its unit and drives it.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <string>

class VisBaseEntity_cl;
class VisParticleEffect_cl;
class VisParticleEffectFile_cl;

class IVDropUnit
{
public:
    static constexpr int32_t kStateNone = -1;
    static constexpr int32_t kStateReady = 0;
    static constexpr int32_t kStateDropping = 1;
    static constexpr int32_t kStateLanded = 2;
    static constexpr int32_t kStatePickingUp = 4;

    IVDropUnit();
    virtual ~IVDropUnit();
    IVDropUnit(const IVDropUnit&) = delete;
    IVDropUnit& operator=(const IVDropUnit&) = delete;

    virtual bool Prepare(const hkvVec3& point);
    virtual bool Drop(const hkvVec3& point) = 0;
    virtual bool Land(const hkvVec3& point) = 0;
    virtual bool Pickup(const hkvVec3& point) = 0;
    // False when the file cannot be loaded; the file held before stays.
    bool SetDropEffectFile(const char* fileName) { return LoadInto(m_spDropFile, fileName); }
    bool SetLoopEffectFile(const char* fileName) { return LoadInto(m_spLoopFile, fileName); }
    bool SetGroundEffectFile(const char* fileName) { return LoadInto(m_spGroundFile, fileName); }
    bool SetGainEffectFile(const char* fileName) { return LoadInto(m_spGainFile, fileName); }
    virtual void SetPosition(const hkvVec3&) {}
    void SetVisible(bool visible);
    virtual void OnCreated() {}
    // Ends the live effects and lets the files go.
    void ReleaseEffects();
    // True while the phase lasts.
    virtual bool Update(float dt);
    // From now on the unit and its loop and follow effects stand where the bone of the entity's mesh is; nothing
    // when the mesh has no such bone. The entity is the drop that owns the unit, so it outlives the unit.
    void AttachToBone(const VisBaseEntity_cl& entity, const char* bone);
    // While attached: the unit and its loop and follow effects move to the bone's place in the world.
    void FollowBone();

    void SetDuration(float seconds) { m_fDuration = seconds; }
    float GetDuration() const { return m_fDuration; }
    float GetElapsed() const { return m_fElapsed; }
    int32_t GetState() const { return m_iState; }
    const hkvVec3& GetPosition() const { return m_vPosition; }
    VisParticleEffectFile_cl* GetLoopEffectFile() const { return m_spLoopFile.GetPtr(); }
    VisParticleEffect_cl* GetLoopEffect() const { return m_spLoopEffect.GetPtr(); }
    VisParticleEffect_cl* GetFollowEffect() const { return m_spFollowEffect.GetPtr(); }
    VisParticleEffect_cl* GetGroundEffect() const { return m_spGroundEffect.GetPtr(); }

protected:
    // A phase begins: its state, and its timer from 0.
    void Enter(int32_t state);
    // An instance of the file at the point; null (and one log line) when none can be made.
    static VisParticleEffect_cl* CreateEffect(VisParticleEffectFile_cl* file, const hkvVec3& at);
    // An effect that goes by itself once its particles have died; the unit keeps nothing of it.
    static bool PlayOnce(const char* fileName, const hkvVec3& at);
    static void EndEffect(VSmartPtr<VisParticleEffect_cl>& effect);
    static bool LoadInto(VSmartPtr<VisParticleEffectFile_cl>& slot, const char* fileName);

    float m_fDuration = 0.0f;
    float m_fElapsed = 0.0f;
    int32_t m_iState = kStateNone;
    hkvVec3 m_vPosition;
    const VisBaseEntity_cl* m_pBoneEntity = nullptr;
    std::string m_strBone;
    VSmartPtr<VisParticleEffect_cl> m_spFollowEffect;
    VSmartPtr<VisParticleEffect_cl> m_spLoopEffect;
    VSmartPtr<VisParticleEffect_cl> m_spGroundEffect;
    VSmartPtr<VisParticleEffectFile_cl> m_spDropFile;
    VSmartPtr<VisParticleEffectFile_cl> m_spLoopFile;
    VSmartPtr<VisParticleEffectFile_cl> m_spGroundFile;
    VSmartPtr<VisParticleEffectFile_cl> m_spGainFile;
};
