#include "GameClient/UI/League/LeagueManagerDialog_cl.h"

void LeagueManagerDialog_cl::ClearInputText()
{
    m_typedName.clear();
    InvokeRoot("ClearInputText");
}
