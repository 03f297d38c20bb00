#pragma once
#include "GameClient/UI/Framework/ScaleformListenerResult.h"

// What the listener needs of every UI object: its class name and the result that stores a clip in it.
class IScaleformEventHandler_cl
{
public:
    virtual ~IScaleformEventHandler_cl() = default;
    virtual const char* GetClassName() const = 0;
    virtual ScaleformListenerResult_t CreateListenerResult(const char* name) = 0;
};
