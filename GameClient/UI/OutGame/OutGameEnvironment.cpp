#include "GameClient/UI/OutGame/OutGameEnvironment.h"

OutGameEnvironment& GetOutGameEnvironment()
{
    static OutGameEnvironment environment;
    return environment;
}
