// The leave prompt's request, taken once, and its open flag, which a second opening leaves as it is.
#include "GameClient/GameObject/Player/LocalPlayerMazeExit.h"

bool LocalPlayerMazeExit::TakeRequest()
{
    if (m_requested == 0) return false;
    m_requested = 0;
    return true;
}

bool LocalPlayerMazeExit::Open()
{
    if (m_open) return false;
    m_open = true;
    return true;
}
