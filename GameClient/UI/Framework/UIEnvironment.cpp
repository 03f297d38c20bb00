#include "GameClient/UI/Framework/UIEnvironment.h"

UIEnvironment& GetUIEnvironment()
{
    static UIEnvironment environment;
    return environment;
}
