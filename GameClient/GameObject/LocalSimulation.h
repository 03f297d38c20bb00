#pragma once
// The program's offline mode ("Test Info" TestClient): the client takes the server's part for characters.
#include "GameClient/System/CGeneral.h"

inline bool IsLocalSimulation()
{
    const CGeneral* general = CGeneral::GetInstance();
    return general && general->m_iTestClient != 0;
}
