/*
 * Owns the static callback lists, one per id from 1001 to 1006, with id 1001 at index 0.
 */
#include "GameClient/UI/Framework/UserInterfaceCallbacks.h"

#include <array>

#include "Platform/Engine/VisCallback.h"

VisCallback_cl* GetUserInterfaceCallback(int32_t id)
{
    static std::array<VisCallback_cl, kUICallbackLast - kUICallbackFirst + 1> callbacks;
    if (id < kUICallbackFirst || id > kUICallbackLast) return nullptr;
    return &callbacks[id - kUICallbackFirst];
}
