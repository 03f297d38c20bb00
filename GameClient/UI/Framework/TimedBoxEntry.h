#pragma once
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MessageBoxRequest.h"

// A box whose text counts a time and which answers itself with the expiry button when the time is up.
struct TimedBoxEntry
{
    MessageBoxCallback callback;
    float time = 0.0f; // counting down: the time left; otherwise the time gone by
    float duration = 0.0f;
    int32_t shownSeconds = 0;
    int32_t shownMinutes = 0;
    std::u16string templateText;
    int32_t expiryButton = 0;
    int32_t format = 0; // 1: minutes and seconds, else seconds
    uint8_t countsDown = 0;
};
