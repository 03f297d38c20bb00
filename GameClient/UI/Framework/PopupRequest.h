#pragma once
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/MessageBoxRequest.h"

// A pop-up to open on the next frame: its id and the values of "{0}" to "{2}".
struct PopupRequest
{
    int32_t popupId = 0;
    std::u16string args[3];
    MessageBoxCallback callback;
};
