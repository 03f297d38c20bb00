// The pick-up key's use of furniture: once sent, the player has used furniture and its request is pending.
#include "GameClient/GameObject/Player/LocalPlayerFurniture.h"

void LocalPlayerFurniture::MarkUseSent()
{
    m_used = 1;
    MarkUsePending();
}
