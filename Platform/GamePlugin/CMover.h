#pragma once
// The game plug-in's character class under every character: an engine entity with the plug-in's identity
// part. Only what the program reads and sets is kept.
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/ActionBufferQueue.h"
#include "Platform/GamePlugin/CGameObject.h"
#include "Platform/GamePlugin/VPublicTransport_cl.h"

#include <cstdint>

class CMover : public VisBaseEntity_cl, public CGameObject
{
    V_DECLARE_DYNCREATE(CMover)

public:
    // First set-up of a created mover: its id, table id and name.
    void InitialObjectInfo(uint32_t objectId, int32_t tableId, const char* name);
    int32_t GetTableID() const { return m_tableId; }

    uint8_t GetLevel() const { return m_level; }
    void SetLevel(uint8_t level) { m_level = level; }

    float GetOrientationYaw() const { return GetOrientation().x; }
    void SetOrientationYaw(float yaw);

    // What the movement and battle requests report of a mover: its pitch, its speeds, its target, and for a
    // character on foot whether it stands on the ground and the ground's height there.
    float GetPitch() const { return GetOrientation().y; }
    float GetMoveSpeed() const { return m_moveSpeed; }
    void SetMoveSpeed(float speed) { m_moveSpeed = speed; }
    float GetJumpSpeed() const { return m_jumpSpeed; }
    void SetJumpSpeed(float speed) { m_jumpSpeed = speed; }
    uint32_t GetTargetID() const { return m_targetId; }
    void SetTargetID(uint32_t id) { m_targetId = id; }
    bool IsOnGround() const { return m_onGround; }
    float GetGroundHeight() const { return m_groundHeight; }
    void SetGroundState(bool onGround, float height);
    // The class of the motion that plays: 1 while standing; the animation system sets another one while a
    // motion plays (3 while the character is busy with an action).
    int32_t GetMotionClass() const { return m_motionClass; }
    void SetMotionClass(int32_t motionClass) { m_motionClass = motionClass; }

    // How the local player has picked the mover: 2 as its target, 0 not at all.
    int32_t GetPickType() const { return m_pickType; }
    void SetPickType(int32_t type) { m_pickType = type; }

    // The mover's reaction to a mouse pick with the button's key code (100 left, 102 right, 101 middle);
    // each kind of mover has its own.
    virtual void OnPicked(int32_t) {}

    // The index the server uses to pick a skill's random traps: the runtime's rand sequence (OS::SeedRand).
    int32_t CreateRandomTrapIndex() const;

    // The mover's queue of delayed actions. An append copies the entry (the caller resets its own); it is refused
    // when the ring is full.
    bool AddActionBuffer(const tagACTION_BUFFER& entry) { return m_actionBuffer.Append(entry); }
    void ClearActionBuffer() { m_actionBuffer.Clear(); }
    ActionBufferQueue& GetActionBuffer() { return m_actionBuffer; }
    // The public-transport route the character rides; null while it rides none.
    VPublicTransport_cl* GetPublicTransportPath() const { return m_spPublicTransport.GetPtr(); }
    void SetPublicTransportPath(VPublicTransport_cl* path) { m_spPublicTransport = path; }

    // Forces the outline pass on every character (the previews switch it on while they live).
    static bool m_bOutlineForcedRendering;
    // The next id of a monster the client creates on its own (ambient spawns).
    static int32_t m_sCreateMonsterID;

private:
    int32_t m_tableId = 0;
    uint8_t m_level = 1;
    float m_moveSpeed = 0.0f;
    float m_jumpSpeed = 0.0f;
    uint32_t m_targetId = 0xFFFFFFFFu;
    bool m_onGround = true;
    int32_t m_motionClass = 1;
    int32_t m_pickType = 0;
    float m_groundHeight = 0.0f;
    ActionBufferQueue m_actionBuffer;
    VSmartPtr<VPublicTransport_cl> m_spPublicTransport;
};
