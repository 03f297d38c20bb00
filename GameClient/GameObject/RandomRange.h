#pragma once
// The bounded random draws of the characters and their AI, from the runtime's rand sequence.
#include <cstdint>

// a + rand() mod (b - a): a value of [a, b); a when b is not above a.
int32_t RandomIntRange(int32_t a, int32_t b);
// A random value between two floats in steps of 0.001, 0.01, 0.1 or 1 by the size of the bounds; a when both
// are equal.
float RandomFloatRange(float a, float b);
