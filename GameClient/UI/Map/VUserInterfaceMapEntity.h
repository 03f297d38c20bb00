#pragma once
// One thing on a map view: the id of its game object or event box, the icon it is drawn with while it has one,
// the frame and label the view chose, and where it is. Each view makes its entities through adapters of its own,
// which answer the map position and rotation. The object is looked up by its id each time, so an entity outlives
// the object it names.
#include <cstdint>
#include <string>

#include "Platform/Engine/hkvVec3.h"
#include "Platform/UIRuntime/ScaleformMatrix2x4.h"

class CMover;
class VEventBox;
class VUserInterfaceMapIcon;

class VUserInterfaceMapEntity
{
public:
    // What the id was found as when the entity was made.
    enum Kind : uint8_t
    {
        kKindNothing = 0,
        kKindGameObject = 1,
        kKindEventBox = 2
    };
    // 0: follow the object through the current map data; 1: the fixed map position.
    static constexpr int32_t kModeFollow = 0;
    static constexpr int32_t kModeFixed = 1;
    // The entity's own position mode.
    static constexpr int32_t kModeOwn = -1;

    // The object or box of the id; both null when it has gone.
    struct Target
    {
        CMover* mover = nullptr;
        VEventBox* box = nullptr;
    };

    explicit VUserInterfaceMapEntity(uint32_t id);
    virtual ~VUserInterfaceMapEntity();
    VUserInterfaceMapEntity(const VUserInterfaceMapEntity&) = delete;
    VUserInterfaceMapEntity& operator=(const VUserInterfaceMapEntity&) = delete;

    // The position in scaled picture units.
    virtual Scaleform::Render::Point GetMapPosition(float scale, int32_t mode = kModeOwn) const = 0;
    // Degrees.
    virtual float GetMapRotation() const = 0;

    Target FindObject() const;
    // The angle in degrees from origin to position: 0 straight up (larger y), -90 to the right, 90 to the left.
    float GetArrowAngle() const;

    uint32_t m_id = 0;
    VUserInterfaceMapIcon* m_icon = nullptr;
    int32_t m_frame = 0;
    std::u16string m_label;
    hkvVec3 m_position;
    hkvVec3 m_origin;
    hkvVec3 m_eventBoxPosition;
    int32_t m_positionMode = kModeFollow;
    Kind m_kind = kKindNothing;

protected:
    int32_t ModeOf(int32_t mode) const { return mode == kModeOwn ? m_positionMode : mode; }
};
