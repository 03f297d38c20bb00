// The movement keys' switches: auto-run flips with its key.
#include "GameClient/GameObject/Player/LocalPlayerMoveInput.h"

void LocalPlayerMoveInput::ToggleAutoRun()
{
    m_autoRun = m_autoRun ? 0 : 1;
}
