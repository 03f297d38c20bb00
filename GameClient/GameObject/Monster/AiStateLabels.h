#pragma once
// The labels of the AI states that the monster's debug display and the console show.
#include <cstdint>

// The label of the state number; "Unknown" for a number beyond the table.
const char* GetAiStateString(int32_t state);
