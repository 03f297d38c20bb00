#pragma once
// Picks the graphic preset (0 low, 1 middle, 2 high) on the first start on a machine, from the adapter list
// "gpulist.ini" or, for an adapter it does not list, from the display memory; the choice is remembered in
// the user's "GameCommonOption.ini" so that later starts reuse it.
#include <cstdint>
#include <string>

// True when the preset was detected in this run, false when it came from the user's option file.
bool DetectGraphicOption(const std::string& dataRoot, int32_t& preset);
// The preset the display memory alone suggests.
int32_t GraphicPresetForMemory(uint32_t megabytes);
