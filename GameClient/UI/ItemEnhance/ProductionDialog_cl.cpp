#include "GameClient/UI/ItemEnhance/ProductionDialog_cl.h"

void ProductionDialog_cl::EndProduction()
{
    m_producing = false;
    InvokeRoot("EndProduction");
}
