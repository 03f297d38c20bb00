/*
 * Holds one unowned player pointer, null until Install; a later Install replaces it.
 */
#include "GameClient/GameObject/IMoverSoundPlayer.h"

namespace
{
IMoverSoundPlayer* g_player = nullptr;
} // namespace

void IMoverSoundPlayer::Install(IMoverSoundPlayer* player)
{
    g_player = player;
}

IMoverSoundPlayer* IMoverSoundPlayer::Get()
{
    return g_player;
}
