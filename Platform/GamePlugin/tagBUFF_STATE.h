#pragma once
// One of a character's 30 buff slots as the plug-in keeps it. A free slot has buff id 0; Reset puts every
// field back to the values of a free slot.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Sound/VFmodEvent.h"

#include <array>
#include <cstdint>

struct tagBUFF_STATE
{
    static constexpr int32_t kNoEffect = -1;

    uint16_t buffId = 0;
    uint16_t groupId = 0;
    uint32_t casterId = 0xFFFFFFFFu;
    float remainTime = 0.0f;
    float tickInterval = 0.0f;
    float tickTimer = 0.0f;
    uint8_t effectType = 0;
    std::array<uint8_t, 3> valueKinds{};
    std::array<float, 3> values{};
    uint16_t reserved1 = 0;
    uint8_t stackCount = 1;
    uint8_t level = 1;
    uint8_t helpFlag = 0;
    std::array<int32_t, 3> effectHandles{kNoEffect, kNoEffect, kNoEffect};
    VSmartPtr<VFmodEvent> soundEvent;
    uint8_t reserved2 = 0;
    int32_t rawValue1 = 0;
    uint8_t effectShown = 1;

    bool IsUsed() const { return buffId != 0; }
    void Reset() { *this = tagBUFF_STATE{}; }
};
