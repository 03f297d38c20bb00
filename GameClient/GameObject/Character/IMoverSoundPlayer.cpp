/*
 * Keeps one bare pointer to the installed player; Get returns null until Install runs.
 */
#include "GameClient/GameObject/Character/IMoverSoundPlayer.h"

namespace
{
IMoverSoundPlayer* g_moverSoundPlayer = nullptr;
} // namespace

void IMoverSoundPlayer::Install(IMoverSoundPlayer* player)
{
    g_moverSoundPlayer = player;
}

IMoverSoundPlayer* IMoverSoundPlayer::Get()
{
    return g_moverSoundPlayer;
}
