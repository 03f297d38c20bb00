#include "Platform/GamePlugin/SystemOption.h"

SystemOption& SystemOption::GetInstance()
{
    static SystemOption instance;
    return instance;
}
