// The evade's key and the dash its end arms; the key goes with its release or the dash.
#include "GameClient/GameObject/Player/LocalPlayerEvadeInput.h"

void LocalPlayerEvadeInput::ReleaseKey(int32_t keyCode)
{
    if (keyCode == m_key) m_key = 0;
}

void LocalPlayerEvadeInput::ArmDash()
{
    if (m_key != 0) m_dashArmed = 1;
}

void LocalPlayerEvadeInput::Forget()
{
    m_key = 0;
    m_dashArmed = 0;
}
