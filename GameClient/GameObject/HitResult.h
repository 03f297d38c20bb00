#pragma once
// One hit on one target, as the server's attack results carry it and the local skill code fills it: 86 bytes,
// packed, little-endian. The delayed-action queue carries it whole to the target's hit reaction.
#include <array>
#include <cstdint>

#pragma pack(push, 1)
struct HitResult
{
    static constexpr uint8_t kDamageFailed = 0x1;
    static constexpr uint8_t kDamageReduced = 0x2;
    static constexpr uint8_t kDamageCritical = 0x4;
    static constexpr uint8_t kDamageCounter = 0x8;
    // The defence type that leaves the target's own in force.
    static constexpr uint8_t kDefenceKeep = 4;

    uint32_t dwAttackerID = 0xFFFFFFFFu;
    // 0 none, 1 light hit, 2 launch, 3 slam down, 4 straight knock-down, 5 knock-back, 6 stun.
    uint8_t byReactionType = 0;
    uint8_t byHitGrade = 0;
    uint8_t byReactionPower = 0;
    uint8_t byDamageFlag = 0;
    int32_t nDamage = 0;
    int32_t nAttrDamage = 0;
    float fHitYaw = 0.0f;
    // Push along the ground (x, y) and launch height (z).
    std::array<float, 3> vExtraMove{};
    uint32_t dwBattleMaterialID = 0;
    float fHitHeight = 0.0f;
    int32_t nParticleValue = 0;
    float fParticleValue = 0.0f;
    float fFlySpeed = 0.0f;
    std::array<uint8_t, 9> abyReserved1{};
    uint8_t byDefenceType = kDefenceKeep;
    float fCurSuperArmorGage = 0.0f;
    uint8_t byEffectFlag = 0;
    std::array<uint8_t, 12> abyReserved2{};
    uint8_t byReactionGate = 0;
    uint8_t byReactionPass = 0;
    float fShownDamage = 0.0f;
    uint8_t byHitPart = 0;
};
#pragma pack(pop)

static_assert(sizeof(HitResult) == 86);
