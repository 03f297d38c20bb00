/*
 * Hands out animation sequence sets by file name, registering each newly loaded one so that a
 * later request can find it.
 */
#include "Platform/Engine/VisAnimSequenceSetManager_cl.h"

#include "Platform/Engine/VisAnimSequenceSet_cl.h"
#include "Platform/Engine/VisFile.h"

namespace Vision
{
VisAnimSequenceSetManager_cl& SequenceSetManager()
{
    static VisAnimSequenceSetManager_cl manager;
    return manager;
}
} // namespace Vision

VisAnimSequenceSet_cl* VisAnimSequenceSetManager_cl::LoadAnimSequenceSet(const char* fileName)
{
    if (!fileName || !*fileName) return nullptr;
    // The cast gives null for a resource of another type, which is then treated as not held.
    if (auto* held = dynamic_cast<VisAnimSequenceSet_cl*>(GetResourceByName(fileName))) return held;
    if (!Vision::File.Exists(fileName)) return nullptr;
    auto* set = new VisAnimSequenceSet_cl(fileName);
    set->EnsureLoaded();
    AddResource(set);
    return set;
}
