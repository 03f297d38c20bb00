#pragma once
// The sound the community windows play as they open (kind 2) and close (kind 3).
#include <cstdint>

#include "GameClient/UI/Framework/IUISoundPlayer.h"

inline void PlayCommunityWindowSound(int32_t kind)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayButtonSound("Window_Normal", kind);
}

constexpr int32_t kCommunityOpenSound = 2;
constexpr int32_t kCommunityCloseSound = 3;
