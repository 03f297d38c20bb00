#pragma once
// What the hits leave on a character: the shield points that take damage before the hit points, the damage of the
// last hit, the flight of a body a hit sent through the air (its distance, the part covered and its yaw), the
// knock-back direction, a hammer hit taken in the air whose sequence the next motion resumes, the hit-effect row
// and the flash shown while the character escapes damage. The character owns one; it plays the reactions and the
// effects and moves the body.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <string>

class CMoverEx;
struct HitResult;
struct tb_HitVFX;

class CharacterHitState
{
public:
    explicit CharacterHitState(CMoverEx& owner) : m_owner(owner) {}

    // The shader flags of the hit flash: of every hit, and of the local player's own.
    static constexpr uint32_t kDamageFlashFlag = 2;
    static constexpr uint32_t kLocalDamageFlashFlag = 16;
    // The hit-effect row of a character whose kind names none of its own.
    static constexpr uint16_t kDefaultHitVFX = 101;

    // ---- the shield ----
    int32_t GetShieldHP() const { return m_shieldHP; }
    void SetShieldHP(int32_t points) { m_shieldHP = points; }
    // What the shield made of a damage: whether it took it, whether it broke (its points are then 0) and the part
    // of the damage beyond its points, which reaches the hit points.
    struct ShieldHit
    {
        bool taken = false;
        bool broken = false;
        int32_t rest = 0;
    };
    // The shield takes a damage of at least 1 while it has points.
    ShieldHit AbsorbDamage(int32_t damage);

    // ---- the last hit ----
    int32_t GetLastDamage() const { return m_lastDamage; }
    void SetLastDamage(int32_t damage) { m_lastDamage = damage; }

    // ---- the flight through the air ----
    // A flight over the distance begins; none of it is covered yet.
    void StartFlight(float distance);
    float GetFlightDistance() const { return m_flightDistance; }
    float GetFlightDistanceDone() const { return m_flightDistanceDone; }
    // The step of the frame as the flight covers it: slowing down as the rest of the distance shrinks, and never
    // past the end; `reached` tells when this step reaches the end. Without a distance left the step is as given.
    float TakeFlightStep(float step, bool& reached);
    float GetHitYaw() const { return m_hitYaw; }
    void SetHitYaw(float yaw) { m_hitYaw = yaw; }

    // ---- the knock-back ----
    const hkvVec3& GetKnockBackDir() const { return m_knockBackDir; }
    void SetKnockBackDir(const hkvVec3& direction) { m_knockBackDir = direction; }
    void ClearKnockBackDir() { m_knockBackDir.setZero(); }

    // ---- the hammer hit in the air ----
    // Set by a hammer hit while the body is down or flying; the next motion change handles it and clears it.
    bool IsAirHitPending() const { return m_airHitPending != 0; }
    void SetAirHitPending(bool pending) { m_airHitPending = pending ? 1 : 0; }

    // ---- the hit on the character ----
    // The trace line's labels of the damage flags ("[평타]" for none).
    static std::string DamageFlagLabels(uint8_t flags);
    // The word of a hit (the damage display's hit kind) by the damage flags and the defence state.
    uint8_t ChooseHitWord(const HitResult& hit) const;
    // Whether the character guards against the attacker: it stands in its guard (defence type 1) facing the
    // attacker.
    bool IsGuardingAgainst(const CMoverEx& attacker) const;
    // The frame's step of the flight along the flight yaw.
    void UpdateFlyMove();
    // How far inside the body's vertical extent a struck point is held.
    static constexpr float kBodyMargin = 20.0f;
    // The body's vertical extent in the world: the model's box over the position, else the capsule.
    void GetBodyHeightRange(float& bottom, float& top) const;
    // The point on the capsule towards the angle (degrees), its height held 20 inside the body's box.
    hkvVec3 GetHitSurfacePoint(float angle, float height) const;

    // ---- the hit effects ----
    // The character's hit-effect row, looked up on first use and kept; null until then.
    const tb_HitVFX* GetHitVFX() const { return m_hitVFX; }
    void SetHitVFX(const tb_HitVFX* row) { m_hitVFX = row; }
    // Looks the row of the character's hit-effect id up unless it is kept already; false while the table has none.
    bool GetHitVFXRecord(uint16_t hitVfxId);
    // The handle of the flash over the head while the escape from damage lasts; kNoFlash when none shows.
    static constexpr int32_t kNoFlash = -1;
    int32_t GetEscapeFlash() const { return m_escapeFlash; }
    bool HasEscapeFlash() const { return m_escapeFlash != kNoFlash; }
    void SetEscapeFlash(int32_t handle) { m_escapeFlash = handle; }
    // The flash's handle, which no longer shows once taken.
    int32_t TakeEscapeFlash();

    // ---- the hit states a trigger asks for ----
    // Kind 1 in the air, 2 dashing, 3 down, 4 hit by a counter attack, 5 granted the skill by a buff; another kind
    // none of them but those the flags allow (bit 0 the air, bit 2 down, bit 3 the counter hit) and, with bit 4,
    // granted the skill. A knock-down answers false for kind 1 and with bit 0.
    bool IsInHitState(uint8_t kind, uint32_t flags, uint32_t skillId) const;

private:
    // The character that owns this part by value, so the reference holds exactly as long as the part.
    CMoverEx& m_owner;
    int32_t m_shieldHP = 0;
    int32_t m_lastDamage = 0;
    float m_flightDistance = 0.0f;
    float m_flightDistanceDone = 0.0f;
    float m_hitYaw = 0.0f;
    hkvVec3 m_knockBackDir;
    int32_t m_airHitPending = 0;
    const tb_HitVFX* m_hitVFX = nullptr;
    int32_t m_escapeFlash = kNoFlash;
};
