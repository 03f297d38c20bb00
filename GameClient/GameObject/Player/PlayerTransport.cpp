// The ride on a line with its pause at the stop, the vehicle and the ride monster of a player.
#include "GameClient/GameObject/Player/PlayerTransport.h"

void PlayerTransport::GetOff()
{
    m_onTransport = false;
    m_pause = 0.0f;
}

bool PlayerTransport::RunPause(float dt)
{
    if (m_pause <= 0.0f) return false;
    m_pause -= dt;
    if (m_pause > 0.0f) return false;
    m_pause = 0.0f;
    return true;
}
