// The input window of the running action: its bits as the action data sets them, and the free-to-act mark.
#include "GameClient/GameObject/Player/LocalPlayerInputWindow.h"

void LocalPlayerInputWindow::SetFlags(uint32_t flags)
{
    m_flags = flags;
}

void LocalPlayerInputWindow::SetFreeToAct()
{
    m_freeToAct = 1;
}
