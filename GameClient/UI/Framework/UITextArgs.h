#pragma once
// The texts of UI text ids as one movie argument list, in the order given: the form in which dialogs push their
// captions. Id 0 stands for an empty place; a missing text is empty.
#include <cstdint>
#include <initializer_list>

#include "Platform/UIRuntime/VScaleformValueArg.h"

inline constexpr uint16_t kEmptyCaption = 0;

VScaleformValueArg UITextArgs(std::initializer_list<uint16_t> ids);
