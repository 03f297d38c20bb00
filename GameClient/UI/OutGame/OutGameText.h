#pragma once
// Texts the character screens take from their movies and show in their boxes: a typed name arrives as UTF-8
// (or as a code-page text from an old input field) and is held in a fixed field of the character record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MessageBoxRequest.h"
#include "Platform/UIRuntime/Fwd.h"

// The movie value as wide text: UTF-16 as it stands, valid UTF-8 converted, anything else read in the system
// code page. False, with `out` emptied, when it holds more than `maxCharacters` characters: a name is never
// cut to fit, since the cut name would be another name.
bool ReadMovieName(const VScaleformValueConst& value, size_t maxCharacters, std::u16string& out);

// Whether the UI string table has a row of the id (an empty text counts).
bool HasUIString(uint16_t id);

// The pop-up of the id with the same box id; nothing without the message box.
void OpenOutGamePopup(uint16_t id, MessageBoxCallback callback = {});
