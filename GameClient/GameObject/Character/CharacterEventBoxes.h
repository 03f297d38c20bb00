#pragma once
// The event boxes of the scene that concern a character, by box id: the boxes whose enter and leave it raises, with
// the probe point of its previous test, and the common position boxes that actions can move it to, with the one
// used last. The character owns one and tests the boxes; the boxes are collected from the scene here, and the
// character is placed at a position box from here.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <vector>

class CMoverEx;

class CharacterEventBoxes
{
public:
    explicit CharacterEventBoxes(CMoverEx& owner) : m_owner(owner) {}

    static constexpr int32_t kNoPositionBox = -1;

    // ---- the boxes the character tests ----
    const std::vector<int32_t>& GetTestedBoxes() const { return m_testedBoxes; }
    // Adds the box unless it is already listed.
    void AddTestedBox(int32_t id);
    const hkvVec3& GetProbePoint() const { return m_probePoint; }
    void SetProbePoint(const hkvVec3& point) { m_probePoint = point; }

    // ---- the position boxes ----
    const std::vector<int32_t>& GetPositionBoxes() const { return m_positionBoxes; }
    void AddPositionBox(int32_t id);
    // The index (a draw) or group (a walk through the groups) of the position box used last.
    int32_t GetLastPositionBox() const { return m_lastPositionBox; }
    void ForgetLastPositionBox() { m_lastPositionBox = kNoPositionBox; }
    // A draw of any index of the position boxes but the last one drawn, kept as the last; 0 (and nothing kept) with
    // fewer than two boxes.
    int32_t DrawPositionBox();
    // The group a walk through the groups goes to: the given one at first, then the one after the last modulo the
    // number of boxes; kept as the last.
    int32_t NextPositionGroup(int32_t group);

    // Both lists empty; the last position box is kept.
    void Clear();

    // ---- the scene's boxes and the placement at a position box ----
    void CollectEventBoxes(int32_t entityType, int32_t entityId);
    void MoveToPositionBox(int32_t mode, int32_t group, float yaw);

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    std::vector<int32_t> m_testedBoxes;
    std::vector<int32_t> m_positionBoxes;
    hkvVec3 m_probePoint;
    int32_t m_lastPositionBox = kNoPositionBox;
};
