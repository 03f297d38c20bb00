#pragma once
// The action area of an attacker that sweeps light enemies along, and the follow of a character it swept (or
// the server holds to another). As the attacker: whether the area is on, its time left, the weight-rank limit
// of the enemies it takes, where it holds them in its facing frame, and two numbers of the trigger that nothing
// reads. As the swept one: the character it follows, by id, the direction from that one and the gap kept beyond
// both capsules, and the leader whose area the plug-in says holds it. The character owns one; the moves are made
// on the character it is given, as are the body-contact queries of movement code and the drop onto the floor.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class CMover;
class CMoverEx;

class CharacterActionArea
{
public:
    explicit CharacterActionArea(CMoverEx& owner) : m_owner(owner) {}

    static constexpr int32_t kNoLeader = -1;

    // ---- the area of an attacker ----
    // The area goes on or off with its time; only a start also takes the trigger's values, the offset and the
    // weight limit.
    void SetActionArea(bool enable, float time, float value1, float value2, const hkvVec3& offset, int32_t weight);
    bool IsActive() const { return m_active != 0; }
    // Counts the area's time down by dt; true when it has now run out.
    bool RunDown(float dt);
    // A touched enemy of this weight rank or more stops the sweep.
    bool StopsAt(int32_t weightRank) const { return weightRank >= m_weight; }
    // Where swept characters are held, turned by the attacker's facing; (0, 0, 0): at their own direction and gap.
    const hkvVec3& GetOffset() const { return m_offset; }
    float GetTime() const { return m_time; }
    int32_t GetWeight() const { return m_weight; }
    float GetValue1() const { return m_value1; }
    float GetValue2() const { return m_value2; }
    // The area's sweep: each touched enemy it may take (in the local simulation) follows the attacker; one of the
    // weight limit or a fixed class stops the sweep and the attacker's motion delta.
    void UpdateActionArea();
    // The area's end lets go of the characters whose area leader is the attacker.
    void EndActionArea() const;

    // ---- the follow of a swept character ----
    // Follows the leader along the direction from it (normalised) with the gap; a gap of 0 keeps the distance
    // the direction has before it is normalised.
    void Follow(uint32_t leaderId, const hkvVec3& direction, float distance);
    // The follow ends: no leader, no direction; the gap stays.
    void StopFollowing();
    // The character follows the leader (without its own movement, collision and motion delta), or with none stops
    // following and gets them back.
    void SetFollowTarget(CMoverEx* leader, const hkvVec3& direction, float distance);
    // The follow's step: to the goal by the leader, or, when a wall stands in between, the end of the follow.
    void UpdateFollowTarget();
    // The leader is gone: no leader any more.
    void ForgetFollowTarget() { m_followTargetId = 0; }
    bool IsFollowing() const { return m_followTargetId != 0; }
    uint32_t GetFollowTargetID() const { return m_followTargetId; }
    // The character followed, looked up again by its id; null without a follow or once that one is gone.
    CMoverEx* GetFollowTarget() const;
    const hkvVec3& GetFollowDirection() const { return m_followDir; }
    float GetFollowDistance() const { return m_followDistance; }
    // Where the follow holds the character from the leader's position: along the direction, both capsule radii
    // and the gap away.
    hkvVec3 GetFollowGoal(const hkvVec3& leaderPosition, float capsuleRadii) const;

    // ---- the leader whose area holds the character ----
    int32_t GetAreaLeaderID() const { return m_areaLeaderId; }
    void SetAreaLeaderID(int32_t id) { m_areaLeaderId = id; }

    // ---- body contact and the floor ----
    // How deep the character at the position would reach into the nearest enemy body it touches (its capsule,
    // the other's and a slack); 0 when it touches none.
    float GetBodyOverlap(const hkvVec3& position) const;
    // Whether the living character stands within the range of the position on the ground plane.
    static bool IsWithinRange2D(const hkvVec3& position, float range, const CMover* character);
    // Whether an enemy body touches the character: a visible monster of another nation, or a player outside the
    // party and the force, for a player; a player, for a monster.
    bool IsBlockedByEnemy() const;
    // Drops the character's controller onto the floor below; false without a controller or a floor.
    bool DropToFloor();

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_active = 0;
    float m_time = 0.0f;
    float m_value1 = 0.0f;
    float m_value2 = 0.0f;
    hkvVec3 m_offset;
    int32_t m_weight = 0;
    uint32_t m_followTargetId = 0;
    hkvVec3 m_followDir;
    float m_followDistance = 0.0f;
    int32_t m_areaLeaderId = kNoLeader;
};
