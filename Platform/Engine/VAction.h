#pragma once
// A console action: a command of the engine console, created by its module's factory when it is run.
#include "Platform/Engine/VArgList.h"

class VAction
{
public:
    virtual ~VAction() = default;
    // True on success.
    virtual bool Do(const VArgList& arguments) = 0;

protected:
    // Console output of the action.
    void Print(const char* format, ...);
    void Warning(const char* format, ...);
};
