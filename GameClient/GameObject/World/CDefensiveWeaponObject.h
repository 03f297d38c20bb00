#pragma once
// A mounted weapon of the world that a player can take a seat on. The local player clicks it to ask the
// server for the seat; the server's answer names the rider, and while somebody rides it nobody else can
// pick it.
#include <cstdint>

#include "GameClient/GameObject/Monster/CMonster.h"
#include "Platform/GamePlugin/LookatArm.h"

struct tb_Defensive_Weapon;
class CMoverEx;
class CMyPlayer;

class CDefensiveWeaponObject : public CMonster
{
    V_DECLARE_DYNCREATE(CDefensiveWeaponObject)

public:
    static constexpr float kRideRange = 300.0f;

    CDefensiveWeaponObject();
    ~CDefensiveWeaponObject() override;

    // The weapon never takes damage.
    void InitFunction() override;
    // A weapon leaving the world lets its rider off first.
    void DeInitFunction() override;
    // Free, it only clears a damage flash; ridden, it runs the monster's frame, turns with the rider and drops
    // the rider once the server no longer marks it ridden.
    void ThinkFunction() override;
    // The rider's part of the frame: false when nobody rides (a damage flash is then cleared).
    bool UpdateRider();
    // The barrel turns toward the aim point, or back to rest when there is none (nobody rides).
    void AimArm(float dt);
    // The barrel turns toward the aim point: 0 when the model has no barrel bone or nobody rides.
    int32_t UpdateLookatArmRotation(float dt);
    void RestoreLookatArmRotation(float dt) override;
    const LookatArm& GetArm() const { return m_arm; }
    // A charged skill of the weapon starts charging at once.
    const tb_Skill* StartSkillAction(int32_t skillId, int32_t second) override;
    // Where the arm looks: 1000 units ahead along the rider's view from the aim height; false without a rider.
    bool GetAimPoint(hkvVec3& point) const;
    // The monster's animations, then the barrel's bone and its rest rotation.
    int32_t RegisterAnimations() override;
    float GetAimYaw() const { return m_fAimYaw; }
    float GetAimPitch() const { return m_fAimPitch; }
    // The tb_Defensive_Weapon row of the table id, looked up at each use; null without one.
    const tb_Defensive_Weapon* GetWeaponRow() const;

    // While highlighted the HUD shows the interaction cross-hair.
    void SetHighlightStatus(bool highlight) override;
    // A left click from within reach on a free weapon asks for the seat (in the offline test client the
    // local player takes it at once).
    void OnPicked(int32_t kind) override;
    // The weapon looks where its rider looks; nobody riding, it keeps still.
    void UpdateTurn(float dt) override;

    // The rider's object id; -1 while nobody rides.
    int32_t GetRiderID() const { return m_riderId; }
    void SetRiderID(int32_t riderId) { m_riderId = riderId; }
    // The server's answer to a seat request: the player rides the weapon, which is marked ridden. The local
    // player boarding gets the weapon's camera and gauge.
    void TakeRider(int32_t riderId);
    // The server lets the rider off; the local player leaving gets its own camera back and the gauge goes.
    void ClearRider();
    // Not 0 while the weapon cannot be picked: somebody rides it.
    int32_t GetDisabledValue() const { return m_riderId >= 0 ? 1 : 0; }

private:
    static constexpr uint32_t kRiddenStatus = 1;
    CMoverEx* FindRider() const;
    // The local player when it is the one that rides.
    CMyPlayer* FindLocalRider() const;
    // The weapon takes the rider's yaw and view pitch.
    void FollowRider(const CMoverEx& rider);

    int32_t m_riderId = -1;
    LookatArm m_arm;
    float m_fAimYaw = 0.0f;
    float m_fAimPitch = 0.0f;
};
