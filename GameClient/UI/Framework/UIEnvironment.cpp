#include "GameClient/UI/Framework/UIEnvironment.h"

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"

QuillmarshUIBase_cl* UIEnvironment::InGameObject(int32_t type) const
{
    if (areInGameDialogsUnloaded()) return nullptr;
    return getInGameDialog(type);
}

UIEnvironment& GetUIEnvironment()
{
    static UIEnvironment environment;
    return environment;
}
