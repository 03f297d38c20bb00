#pragma once
// An event object that the game plug-in places with a scene batch: an event box of one box type with its
// area, and the fields its type reads (portal, Lua-function, cut-scene and check-spawn boxes). The plug-in
// creates the boxes with each batch, so their fired and played marks start clear with every load.
#include <cstdint>
#include <string>

#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/GamePlugin/VEventObject.h"

class VEventBox : public VEventObject
{
    V_DECLARE_DYNAMIC(VEventBox)

public:
    enum BoxType : int32_t
    {
        kStart = 0,
        kSpawn = 2,
        kSceneDirecting = 4,
        kPortal = 5,
        kCommonPosition = 6,
        kSector = 7,
        kServerBox = 8,
        kQuest = 9,
        kMazeEscape = 10,
        kLuaFunction = 11,
        kInteraction = 12,
        kQuestMove = 13,
        kCutScene = 14,
        kCheckEventSpawn = 15,
        kFlag17 = 17,
        kSafeArea = 18
    };

    // The state bit of a box the server has switched off.
    static constexpr uint32_t kStateDisabled = 2;

    int32_t GetType() const { return m_type; }
    const hkvVec3& GetPosition() const { return m_position; }
    const hkvVec3& GetRotation() const { return m_rotation; }
    // Places the object elsewhere; its area moves with it.
    void SetPosition(const hkvVec3& position);
    // The object's right-hand direction: its rotation (yaw, pitch, roll in degrees) turns (0, -1, 0), the right of
    // an object that faces +x with +z up.
    hkvVec3 GetObjDir_Right() const;
    const hkvAlignedBBox& GetBox() const { return m_box; }
    // The box's own containment test.
    bool IsInside(const hkvVec3& point) const { return m_box.contains(point); }
    // One of the six face planes of the box, faces -x, +x, -y, +y, -z, +z in that order: the outward unit
    // normal n and the distance d, so that n . p + d is 0 on the face and negative inside the box.
    struct FacePlane
    {
        hkvVec3 normal;
        float distance = 0.0f;
    };
    FacePlane GetFacePlane(int32_t face) const;

    // Portal boxes.
    int32_t GetEffectType() const { return m_effectType; }
    int32_t GetJumpType() const { return m_jumpType; }
    int32_t GetJumpMap() const { return m_jumpMap; }
    int32_t GetJumpEventObject() const { return m_jumpEventObject; }
    bool IsShowGUI() const { return m_showGUI; }
    int32_t GetGUI() const { return m_gui; }
    uint16_t GetUIString() const { return m_uiString; }
    // The quest episodes whose state lights the portal's effect; 0 names none.
    uint32_t GetOpenEpisode() const { return m_openEpisode; }
    uint32_t GetCompleteEpisode() const { return m_completeEpisode; }
    // A warp through the portal asks the scene script first (its cut-scene plays before the warp).
    bool HasCallScript() const { return m_callScript; }
    // The maze sector the portal leads into; 0 names none.
    int32_t GetNextSectorID() const { return m_nextSectorId; }

    // Lua-function boxes: enabled until the box fires once.
    bool m_enabled = true;
    int32_t m_luaKind = 0;
    std::string m_functionName;
    bool m_hasFunctionName = false;
    // Cut-scene boxes, and scene-directing boxes whose cut-scene plays as many times as their loop count (0:
    // without a count) allows; the current count is what is left.
    std::string m_cutSceneName;
    int32_t m_played = 0;
    int32_t GetLoopCount() const { return m_loopCount; }
    int32_t GetCurrentCount() const { return m_currentCount; }
    void SetCurrentCount(int32_t count) { m_currentCount = count; }
    int32_t m_loopCount = 0;
    int32_t m_currentCount = 0;
    // Monster-spawn check, scene-directing check and common position boxes: the kind and id of the entity the
    // box concerns (directing boxes by their check id), and a position box's group.
    int32_t GetEntityType() const { return m_entityType; }
    int32_t GetEntityID() const { return m_entityId; }
    int32_t GetCheckID() const { return m_checkId; }
    int32_t GetGroup() const { return m_group; }
    int32_t m_entityType = 0;
    int32_t m_entityId = 0;
    int32_t m_checkId = 0;
    int32_t m_group = 0;
    // Check-spawn boxes.
    bool GetCheckedBox() const { return m_checked; }
    void SetCheckedBox(bool checked) { m_checked = checked; }

    int32_t m_type = 0;
    hkvVec3 m_position;
    hkvVec3 m_rotation;
    hkvAlignedBBox m_box;
    int32_t m_effectType = 0;
    int32_t m_jumpType = 0;
    int32_t m_jumpMap = 0;
    int32_t m_jumpEventObject = 0;
    bool m_showGUI = false;
    int32_t m_gui = 0;
    uint16_t m_uiString = 0;
    uint32_t m_openEpisode = 0;
    uint32_t m_completeEpisode = 0;
    bool m_callScript = false;
    int32_t m_nextSectorId = 0;
    bool m_checked = false;
    void SetEffectType(int32_t type) { m_effectType = type; }
};
