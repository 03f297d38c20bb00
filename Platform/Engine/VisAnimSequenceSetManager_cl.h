#pragma once
// The engine's manager of animation sequence sets: a file asked for again gives the set already held.
#include "Platform/Engine/VisResourceManager_cl.h"

class VisAnimSequenceSet_cl;

class VisAnimSequenceSetManager_cl : public VisResourceManager_cl
{
public:
    VisAnimSequenceSetManager_cl() : VisResourceManager_cl("AnimSequenceSets") {}
    // The loaded set of that file; null when the file is not found.
    VisAnimSequenceSet_cl* LoadAnimSequenceSet(const char* fileName);
};

namespace Vision
{
VisAnimSequenceSetManager_cl& SequenceSetManager();
}
