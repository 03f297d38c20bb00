#include "GameClient/UI/Tooltip/TooltipEnvironment.h"

TooltipEnvironment& GetTooltipEnvironment()
{
    static TooltipEnvironment environment;
    return environment;
}
