/*
 * Keeps the one installed player for Get, null before Install; a later Install replaces the
 * pointer without deleting the earlier player.
 */
#include "GameClient/UI/Framework/IUISoundPlayer.h"

namespace
{
IUISoundPlayer* g_uiSoundPlayer = nullptr;
} // namespace

void IUISoundPlayer::Install(IUISoundPlayer* player)
{
    g_uiSoundPlayer = player;
}

IUISoundPlayer* IUISoundPlayer::Get()
{
    return g_uiSoundPlayer;
}
