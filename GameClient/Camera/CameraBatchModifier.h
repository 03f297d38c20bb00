#pragma once
// The room-editing camera: a free camera for arranging the personal room. It moves in three speeds, looks
// around while the right button is held, moves along the view with the wheel, jumps back to its start on Space
// and refuses any frame's move that would leave the box around the room. Static meshes that may be hidden
// (collision bit 0x20) are hidden while they block the view and shown again when they no longer do; one
// queued ray cast at a time finds them.
#include <memory>
#include <vector>

#include "GameClient/Camera/CameraModifierBase_cl.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/Physics/vHavokRaycast.h"

class VInputMap;
class VisStaticMeshInstance_cl;

class CameraBatchModifier : public CameraModifierBase_cl
{
public:
    static constexpr int32_t kInputTriggers = 15;
    static constexpr int32_t kInputAlternatives = 2;
    // The eye's box reaches this far above the room's bounds.
    static constexpr float kBoundsHeadroom = 1500.0f;
    static constexpr float kPitchLimit = 89.0f;
    static constexpr uint32_t kHideableBit = 0x20;
    static constexpr uint32_t kPlacementBit = 0x40;

    explicit CameraBatchModifier(CLogicCamera_cl* camera);
    ~CameraBatchModifier() override;

    void Init() override;
    void DeInit() override;
    void Update(float dt) override;
    void OnObjectsCleared() override;
    // Switched off, it shows every mesh it hid again.
    void SetActive(bool active) override;

    // Orientation in degrees: x pitch, y roll, z yaw. The centre and the value are not used.
    void Start(const hkvVec3& startEye, const hkvVec3& startOrientation, const hkvVec3& centre,
               const hkvVec3& boundsMin, const hkvVec3& boundsMax, float value);

    VInputMap* GetInputMap() const { return m_pInputMap.get(); }
    const std::vector<VisStaticMeshInstance_cl*>& GetHiddenMeshes() const { return m_HiddenMeshes; }
    bool IsRaycastPending() const { return m_bRaycastPending; }

    hkvVec3 m_vEye;
    hkvVec3 m_vTarget;
    hkvVec3 m_vOrientation;
    hkvMat3 m_mRotation;
    hkvVec3 m_vStartEye;
    hkvVec3 m_vStartOrientation;
    float m_fFastSpeed = 10000.0f;
    float m_fSlowSpeed = 100.0f;
    float m_fNormalSpeed = 1000.0f;
    hkvAlignedBBox m_Bounds;

private:
    float Trigger(int32_t trigger) const;
    void Move(float dt);
    void Look(float dt);
    void ReshowClearMeshes();
    void StepRaycast();
    bool IsAmongCurrentHits(const VisStaticMeshInstance_cl* mesh) const;
    bool IsHidden(const VisStaticMeshInstance_cl* mesh) const;
    static void Show(VisStaticMeshInstance_cl* mesh);
    void CancelRaycast();

    std::unique_ptr<VInputMap> m_pInputMap;
    // The room's meshes live as long as the world; a world change empties the list first.
    std::vector<VisStaticMeshInstance_cl*> m_HiddenMeshes;
    vHavokRaycast m_Raycast;
    bool m_bRaycastPending = false;
};
