#pragma once
// One hit on one target as the server's attack results carry it and the local skill code fills it: 86 bytes,
// packed, little-endian. The bytes no character code reads are kept so that the layout stays whole.
#include "GameClient/GameObject/ObjectIdentity.h"

#include <array>
#include <cstdint>

#pragma pack(push, 1)
struct HitResult
{
    // Damage flags.
    static constexpr uint8_t kFlagFailed = 0x1;
    static constexpr uint8_t kFlagReduced = 0x2;
    static constexpr uint8_t kFlagCritical = 0x4;
    static constexpr uint8_t kFlagCounter = 0x8;
    // Requested reactions.
    static constexpr uint8_t kReactNone = 0;
    static constexpr uint8_t kReactLight = 1;
    static constexpr uint8_t kReactLaunch = 2;
    static constexpr uint8_t kReactSlam = 3;
    static constexpr uint8_t kReactKnockDown = 4;
    static constexpr uint8_t kReactKnockBack = 5;
    static constexpr uint8_t kReactStun = 6;
    // The defence type that leaves the character's own.
    static constexpr uint8_t kKeepDefenceType = 4;

    uint32_t dwAttackerID = kNoObjectID;
    uint8_t byReactionType = 0;
    uint8_t byHitGrade = 0;
    uint8_t byReactionPower = 0;
    uint8_t byDamageFlag = 0;
    int32_t nDamage = 0;
    int32_t nAttrDamage = 0;
    float fHitYaw = 0.0f;
    float vExtraMove[3] = {0.0f, 0.0f, 0.0f};
    uint32_t dwBattleMaterialID = 0;
    float fHitHeight = 0.0f;
    int32_t nEffectExtra = 0;
    float fEffectRotation = 0.0f;
    float fFlySpeed = 0.0f;
    std::array<uint8_t, 9> reserved52{};
    uint8_t byDefenceType = kKeepDefenceType;
    float fCurSuperArmorGage = 0.0f;
    uint8_t byEffectFlag = 0;
    std::array<uint8_t, 12> reserved67{};
    uint8_t byReactionGate = 0;
    uint8_t byReactionPass = 0;
    float fShownDamage = 0.0f;
    uint8_t byHitPart = 0;
};
#pragma pack(pop)

static_assert(sizeof(HitResult) == 86, "the attack results carry 86-byte hit records");
