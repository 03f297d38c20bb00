#pragma once
// One behaviour of the logic camera (follow, fixed shot, animation, shake, screen fade ...). The camera owns
// its modifiers, updates the active ones once per frame in ascending priority, and each reads and writes the
// camera's eye, target and up direction directly.
#include <cstdint>

class CLogicCamera_cl;

// The index of a modifier in the camera's slots; 0, 4 and 5 stay empty.
enum eCameraModifierSlot : int32_t
{
    CAMERA_MODIFIER_LOOKAT_INPUT = 1,
    CAMERA_MODIFIER_STATIC_POS = 2,
    CAMERA_MODIFIER_ANIMATION = 3,
    CAMERA_MODIFIER_COLLIDER_FADE = 6,
    CAMERA_MODIFIER_SHAKE = 7,
    CAMERA_MODIFIER_VIS_PATH = 8,
    CAMERA_MODIFIER_SCREEN_FADE = 9,
    CAMERA_MODIFIER_CLOSEUP = 10,
    CAMERA_MODIFIER_FILMING = 11,
    CAMERA_MODIFIER_RIDING = 12,
    CAMERA_MODIFIER_BATCH = 13,
    CAMERA_MODIFIER_SLOT_COUNT = 14
};

class CameraModifierBase_cl
{
public:
    explicit CameraModifierBase_cl(CLogicCamera_cl* camera) : m_pCamera(camera) {}
    virtual ~CameraModifierBase_cl() = default;

    virtual void Init() {}
    virtual void DeInit() {}
    virtual void Update(float dt) = 0;
    // The object manager is about to remove every game object (a world change).
    virtual void OnObjectsCleared() {}
    virtual void OnScreenResize() {}
    virtual void SetActive(bool active) { m_bActive = active; }

    bool IsActive() const { return m_bActive; }
    int32_t GetType() const { return m_iType; }
    int32_t GetPriority() const { return m_iPriority; }

protected:
    bool m_bActive = false;
    int32_t m_iType = 0;
    int32_t m_iPriority = -1;
    CLogicCamera_cl* m_pCamera;
};
