// The action mode a scene activation or a cut-scene's end gives the local player.
#include "GameClient/GameObject/Character/CMoverEx.h"

// The action mode (0 lobby, 1 district, 2 maze): the mode's action-data set and the equipment worn again;
// nothing when the mode was the last one applied, unless forced or the character has no animations yet.
void CMoverEx::ChangeActionMode(int32_t mode, bool force)
{
    if (mode == g_nActionDataSet && !force && GetRegistrationCount() > 0) return;
    RefreshForWorldKind(mode, 1);
}
