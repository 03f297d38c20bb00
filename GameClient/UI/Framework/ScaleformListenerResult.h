#pragma once
// What a movie-callback handler answers: kind 1 stores the call's first argument in the owner's value
// dictionary under `name` (how an object receives its clips); kind 0 stores nothing.
#include <cstdint>

#include "GameClient/UI/Framework/Fwd.h"

struct ScaleformListenerResult_t
{
    static constexpr uint32_t kNameSize = 32;

    uint8_t kind = 0;
    char name[kNameSize] = {};
    QuillmarshUIBase_cl* owner = nullptr;

    // Names longer than 31 characters are cut.
    static ScaleformListenerResult_t Store(const char* clipName, QuillmarshUIBase_cl* owner);
};
