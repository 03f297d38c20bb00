#pragma once
// The league's NPC windows play the one window sound as they open and as they close.
#include "GameClient/UI/Framework/IUISoundPlayer.h"

inline void PlayLeagueWindowSound(bool opening)
{
    constexpr int32_t kOpenSound = 2;
    constexpr int32_t kCloseSound = 3;
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound("Window_Normal", opening ? kOpenSound : kCloseSound);
}
