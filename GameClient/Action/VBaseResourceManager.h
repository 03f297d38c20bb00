#pragma once
// The base of the program's two action-data resource managers: an engine resource manager known by its name.
#include "Platform/Engine/VisResourceManager_cl.h"

class VBaseResourceManager : public VisResourceManager_cl
{
public:
    explicit VBaseResourceManager(const char* name) : VisResourceManager_cl(name) {}
};
