#pragma once
// The program's six UI callbacks. 1001 exists but nothing raises it.
#include <cstdint>

class VisCallback_cl;

constexpr int32_t kUICallbackFirst = 1001;
constexpr int32_t kUICallbackModeChanged = 1002;
constexpr int32_t kUICallbackDialogOpened = 1003;
constexpr int32_t kUICallbackDialogClosed = 1004;
constexpr int32_t kUICallbackCursorChanged = 1005;
constexpr int32_t kUICallbackWeaponChanged = 1006;
constexpr int32_t kUICallbackLast = kUICallbackWeaponChanged;

// The list of a callback id, or null for an id outside 1001..1006.
VisCallback_cl* GetUserInterfaceCallback(int32_t id);
