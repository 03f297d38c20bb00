#include "GameClient/Manager/CParty.h"

CParty& CParty::GetInstance()
{
    static CParty party;
    return party;
}
