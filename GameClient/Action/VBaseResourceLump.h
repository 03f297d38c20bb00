#pragma once
// The base of the program's two action-data resources (the action lump and the record-card lump): an engine
// managed resource that owns nothing of its own.
#include "Platform/Engine/VManagedResource.h"

#include <string>

class VBaseResourceLump : public VManagedResource
{
protected:
    // The file name as the file system takes it: one leading "\" or "/" removed unless a "\" follows it.
    std::string GetPathWithoutLeadingSlash() const;
};
