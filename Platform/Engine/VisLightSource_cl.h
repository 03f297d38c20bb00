#pragma once
// The engine's light sources and their element table. A new light is filed in the table, which holds one
// reference of it; whoever else keeps the light holds another. A disposed light leaves an empty entry behind, and
// the table keeps its size until it is compacted (trailing empty entries removed).
#include <cstddef>

#include "Platform/Engine/VRefCounter.h"

class VisLightSource_cl : public VRefCounter
{
public:
    // A new light, filed at the end of the element table.
    static VisLightSource_cl* Create();
    // The light leaves the element table (its entry becomes empty) and the table's reference is dropped.
    void DisposeObject();

    // The table's entries, empty ones included; null for an empty entry or an index beyond the table.
    static size_t ElementManagerGetSize();
    static VisLightSource_cl* ElementManagerGet(size_t index);
    static void ElementManagerCompact();
};
