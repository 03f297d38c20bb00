// The action mode a cut-scene gives back to the local player at its end.
#include "GameClient/GameObject/CMoverEx.h"

int32_t CMoverEx::s_currentActionMode = -1;

void CMoverEx::ChangeActionMode(int32_t mode, bool force)
{
    if (mode == s_currentActionMode && !force && GetRegistrationCount() > 0) return;
    RefreshForWorldKind(mode, 1);
}
