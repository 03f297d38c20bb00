#pragma once
// A random value between two floats from the runtime's rand sequence, in steps of 0.001, 0.01, 0.1 or 1 by the
// size of the bounds; a when both are equal.
float RandomFloatRange(float a, float b);
