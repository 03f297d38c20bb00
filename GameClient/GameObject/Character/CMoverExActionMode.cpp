// The action mode a scene activation or a cut-scene's end gives the local player.
#include "GameClient/GameObject/Character/CMoverEx.h"

int32_t g_nActionDataSet = 0;

void CMoverEx::ChangeActionMode(int32_t mode, bool force)
{
    if (mode == g_nActionDataSet && !force && GetRegistrationCount() > 0) return;
    RefreshForWorldKind(mode, 1);
}
