#pragma once
// The engine's entity: a placed object with a model, engine think functions and render settings. Entities
// are created and removed through `VisGame_cl` (Vision::Game), which holds one reference to each and runs
// their pre-think and think functions once per scene update. Drawing is an effect; what the program sets
// (model, visibility mask, shadows, light mask, scaling, alpha) is kept and read back.
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisAnimConfig_cl.h"
#include "Platform/Engine/VisObject3D_cl.h"
#include "Platform/Engine/VisPlacementChanges.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class VisBaseEntity_cl : public VisObject3D_cl
{
    V_DECLARE_DYNCREATE(VisBaseEntity_cl)

public:
    VisBaseEntity_cl();
    ~VisBaseEntity_cl() override;

    // Engine functions, run by Vision::Game: InitFunction once when the entity enters the game,
    // DeInitFunction once when it is removed, PreThinkFunction and ThinkFunction every scene update.
    virtual void InitFunction() {}
    virtual void DeInitFunction() {}
    virtual void PreThinkFunction() {}
    virtual void ThinkFunction() {}
    // One "name=value" of the property text an entity is created with, before its InitFunction; false for a
    // name the class does not have.
    virtual bool SetVariable(const char* /*name*/, const char* /*value*/) { return false; }

    // Loads the model file (see VDynamicMesh); false, and no model, when it cannot be loaded.
    bool SetMesh(const char* modelFile);
    void SetMesh(VDynamicMesh* mesh)
    {
        VisPlacementChanges::Note();
        m_mesh = mesh;
    }
    VDynamicMesh* GetMesh() const { return m_mesh.GetPtr(); }
    bool HasMesh() const { return static_cast<bool>(m_mesh); }

    // All bits set after construction; 0 hides the entity in every context.
    uint32_t GetVisibleBitmask() const { return m_visibleBitmask; }
    void SetVisibleBitmask(uint32_t mask)
    {
        if (mask != m_visibleBitmask) VisPlacementChanges::Note();
        m_visibleBitmask = mask;
    }
    bool GetCastShadows() const { return m_castShadows; }
    void SetCastShadows(bool cast) { m_castShadows = cast; }
    uint32_t GetLightInfluenceBitMask() const { return m_lightInfluenceMask; }
    void SetLightInfluenceBitMask(uint32_t mask) { m_lightInfluenceMask = mask; }
    const hkvVec3& GetScaling() const { return m_scaling; }
    void SetScaling(const hkvVec3& scaling)
    {
        if (!(scaling == m_scaling)) VisPlacementChanges::Note();
        m_scaling = scaling;
    }
    void SetScaling(float uniform) { SetScaling(hkvVec3(uniform, uniform, uniform)); }
    // The distance beyond which the entity is not drawn; 0 leaves the engine's own.
    float GetFarClipDistance() const { return m_farClip; }
    void SetFarClipDistance(float distance) { m_farClip = distance; }
    float GetAlpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    int32_t GetTraceAccuracy() const { return m_traceAccuracy; }
    void SetTraceAccuracy(int32_t accuracy) { m_traceAccuracy = accuracy; }

    // The movement the animation asks for in this frame; reset drops it.
    const hkvVec3& GetMotionDelta() const { return m_motionDelta; }
    void SetMotionDelta(const hkvVec3& delta) { m_motionDelta = delta; }
    void ResetMotionDelta() { m_motionDelta.setZero(); }
    // Adds a movement of the program's own (a walk step) to the frame's motion delta.
    void IncMotionDeltaUser(const hkvVec3& delta) { m_motionDelta += delta; }

    // The model's bounding box moved to the entity's position (scaling applied); invalid without a model.
    hkvAlignedBBox GetCurrentVisBoundingBox() const;
    // A box in object space that line traces test instead of the model's box (objects without a model, or
    // with a pick area of their own).
    void SetCustomTraceBBox(const hkvAlignedBBox& box)
    {
        VisPlacementChanges::Note();
        m_customTraceBox = box;
    }
    const hkvAlignedBBox& GetCustomTraceBBox() const { return m_customTraceBox; }
    // What line traces test, in world space: the custom trace box moved to the position when it is set, else
    // the model's current box.
    hkvAlignedBBox GetTraceBoundingBox() const;

    // The entity's main animation control: its current time and its sequence's length (0 without a sequence).
    bool HasAnimationControl() const { return m_hasAnimControl; }
    void SetAnimationControl(float time, float length) { m_hasAnimControl = true, m_animTime = time, m_animLength = length; }
    float GetAnimationTime() const { return m_animTime; }
    float GetAnimationLength() const { return m_animLength; }
    // The skeletal animation file the entity plays on its own (VisAnimConfig_cl), and how often it was started.
    const std::string& GetSkeletalAnimationFile() const { return m_skeletalAnimation; }
    int32_t GetSkeletalAnimationStarts() const { return m_skeletalAnimationStarts; }
    void StartSkeletalAnimation(const std::string& file)
    {
        m_skeletalAnimation = file;
        ++m_skeletalAnimationStarts;
        m_hasAnimControl = true;
        m_animTime = 0.0f;
    }

    // The animation set-up the entity plays (null before one is set).
    void SetAnimConfig(VisAnimConfig_cl* config) { m_animConfig = config; }
    VisAnimConfig_cl* GetAnimConfig() const { return m_animConfig.GetPtr(); }

    // Textures put on the model's named materials, recorded: slot 0 the diffuse texture, slot 1 the second
    // texture of the material; empty for a slot never set.
    void SetMaterialTexture(const std::string& material, int32_t slot, const std::string& texture);
    const std::string& GetMaterialTexture(const std::string& material, int32_t slot) const;

    // Takes the entity out of the game (as Vision::Game.RemoveEntity).
    void Remove();
    // The object flag of an entity that has been disposed of.
    static constexpr uint32_t kDisposedFlag = 0x40;
    // Marks the entity disposed and takes it out of the game when it is in it.
    void DisposeObject();
    // True once removed from the game.
    bool IsRemoved() const { return m_removed; }

private:
    friend class VisGame_cl;

    VSmartPtr<VDynamicMesh> m_mesh;
    uint32_t m_visibleBitmask = 0xFFFFFFFFu;
    bool m_castShadows = true;
    uint32_t m_lightInfluenceMask = 0xFFFFFFFFu;
    hkvVec3 m_scaling{1.0f, 1.0f, 1.0f};
    float m_alpha = 1.0f;
    float m_farClip = 0.0f;
    int32_t m_traceAccuracy = 0;
    hkvVec3 m_motionDelta;
    hkvAlignedBBox m_customTraceBox;
    bool m_removed = false;
    bool m_hasAnimControl = false;
    float m_animTime = 0.0f;
    float m_animLength = 0.0f;
    std::string m_skeletalAnimation;
    int32_t m_skeletalAnimationStarts = 0;
    VSmartPtr<VisAnimConfig_cl> m_animConfig;
    std::map<std::string, std::array<std::string, 2>> m_materialTextures;
};
