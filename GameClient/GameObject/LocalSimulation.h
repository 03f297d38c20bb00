#pragma once
// The program's offline mode ("Test Info" TestClient): the client takes the server's part for characters; and
// the reduced effects ("Test Info" MinimumEffect), under which fewer effects show.
#include "GameClient/Core/CGeneral.h"

inline bool IsLocalSimulation()
{
    const CGeneral* general = CGeneral::GetInstance();
    return general && general->m_iTestClient != 0;
}

inline bool AreEffectsReduced()
{
    const CGeneral* general = CGeneral::GetInstance();
    return general && general->m_iMinimumEffect != 0;
}
