#pragma once
// A count of the changes to what a line trace over entities reads: an object's position, an entity's model, scaling,
// trace box, visibility or presence in the game, a model's bounding box, a static mesh's collision bits. A trace
// over the same entities that met nothing meets nothing again along the same line while the count stands, so it
// need not test them again; a ray cast of the physics along the same line meets the same again.
#include <cstdint>

class VisPlacementChanges
{
public:
    static uint32_t Get() { return s_count; }
    static void Note() { ++s_count; }

private:
    static inline uint32_t s_count = 0;
};
