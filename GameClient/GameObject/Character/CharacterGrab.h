#pragma once
// A character's part in a grab, as state: which partner holds it or which victim it holds (by object id, so that
// either may go first), the bone and the place it is carried at, and the flight of a throw to its landing point
// with the attacker's follow-up. The character owns one; the grab's steps move that character, its body
// and its partner, by what is kept here.
#include "GameClient/GameObject/ObjectIdentity.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvQuat.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <string>

class CMoverEx;

class CharacterGrab
{
public:
    explicit CharacterGrab(CMoverEx& owner) : m_owner(owner) {}

    // The states of a grab; the attacker goes through the first three with its victim.
    static constexpr uint8_t kStateFree = 0;
    static constexpr uint8_t kStateHeld = 1;
    static constexpr uint8_t kStateThrown = 2;
    static constexpr uint8_t kStateLanded = 3;

    // What the grabbing damage trigger gives: the bone, the victim's place and turn on it (degrees), and the
    // landing point relative to the attacker's facing.
    struct GrabInfo
    {
        std::string bone;
        hkvVec3 holdOffset;
        hkvVec3 landingOffset;
        hkvVec3 holdRotation;
    };
    // What the throw trigger gives: the flight time and the attacker's follow-up once the victim has landed.
    struct ThrowInfo
    {
        float flightTime = 0.0f;
        std::string followUpAction;
        int32_t followUpSkillIndex = -1;
        int32_t followUpEventIndex = -1;
    };

    uint8_t GetState() const { return m_state; }
    void SetState(uint8_t state) { m_state = state; }
    bool IsAttachFree() const { return m_state == kStateFree; }
    // Whether the character holds, is held or is thrown: only then has a release anything to undo.
    bool IsInGrab() const
    {
        return m_state != kStateFree || m_attackerId != kNoObjectID || m_victimId != kNoObjectID;
    }
    uint32_t GetAttackerID() const { return m_attackerId; }
    void SetAttackerID(uint32_t id) { m_attackerId = id; }
    uint32_t GetVictimID() const { return m_victimId; }
    void SetVictimID(uint32_t id) { m_victimId = id; }
    // The partners looked up again by their ids; null for none or one that has gone.
    CMoverEx* GetAttachAttacker() const;
    CMoverEx* GetAttachVictim() const;

    // ---- the victim, held at its attacker's bone ----
    // Held by the attacker at the grab's bone, turned by the rotation; the body's own rotation is kept for the
    // release, and the landing direction waits for the landing point.
    void Hold(uint32_t attackerId, const GrabInfo& grab, const hkvQuat& rotation, const hkvMat3& savedRotation);
    const std::string& GetBone() const { return m_bone; }
    const hkvVec3& GetHoldOffset() const { return m_holdOffset; }
    const hkvQuat& GetHoldRotation() const { return m_holdRotation; }
    const hkvMat3& GetSavedRotation() const { return m_savedRotation; }
    // Whether a saved rotation is there to give back (a saved zero matrix is none).
    bool HasSavedRotation() const;

    // ---- the landing point and the flight to it ----
    const hkvVec3& GetDest() const { return m_dest; }
    // The landing point; the first one after a hold also fixes the direction the victim lands from.
    void SetDest(const hkvVec3& landing) { m_dest = landing; }
    bool IsDirectionPending() const { return m_directionPending; }
    void SetDirection(float x, float y);
    float GetDirectionX() const { return m_dirX; }
    float GetDirectionY() const { return m_dirY; }
    // The landing point and its direction are forgotten.
    void ClearLanding();
    // Thrown towards the landing point at the speed; a throw trigger's follow-up is kept for the landing.
    void Throw(const ThrowInfo* info, const hkvVec3& speed);
    const hkvVec3& GetSpeed() const { return m_speed; }
    bool HasFollowUp() const { return m_hasFollowUp; }
    const ThrowInfo& GetThrow() const { return m_throw; }
    void ClearThrow();
    // Lets go of the bone: the grab is free again (the partners' ids stay until they forget each other).
    void LetGo();

    // ---- the grab's steps on the character and its partner ----
    void AttachToAttacker(CMoverEx* attacker, const GrabInfo* grab);
    void SetAttachDest(const hkvVec3& landing);
    void UpdateAttachToAttacker();
    void FollowAttachBone();
    void ReleaseFromAttacker(const ThrowInfo* info, float flightTime);
    void UpdateAttachFlight();
    void RunAttachFollowUp();
    void ReleaseAttachToAttacker();
    // Each partner forgets the other when either goes; a victim is released in full.
    void FreeAttachPartners();

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    uint8_t m_state = kStateFree;
    uint32_t m_attackerId = kNoObjectID;
    uint32_t m_victimId = kNoObjectID;
    std::string m_bone;
    hkvVec3 m_holdOffset;
    hkvQuat m_holdRotation;
    hkvMat3 m_savedRotation = hkvMat3::ZeroMatrix();
    bool m_directionPending = false;
    hkvVec3 m_dest;
    float m_dirX = 0.0f;
    float m_dirY = 0.0f;
    hkvVec3 m_speed;
    bool m_hasFollowUp = false;
    ThrowInfo m_throw;
};
