#pragma once
// The developer hot keys of one active game scene: made over the scene's input map, into which it maps the
// keys, and polled every frame. While it lives it is the process-wide hot-key handler.
#include "GameClient/System/DeveloperHotkeyHost.h"
#include "GameClient/System/DeveloperHotkeys.h"

class VInputMap;

class DeveloperHotkeyHandler
{
public:
    // Maps the hot keys into the map when there is one.
    explicit DeveloperHotkeyHandler(VInputMap* inputMap);
    ~DeveloperHotkeyHandler();
    DeveloperHotkeyHandler(const DeveloperHotkeyHandler&) = delete;
    DeveloperHotkeyHandler& operator=(const DeveloperHotkeyHandler&) = delete;

    // The handler of the active game scene; null while none is active.
    static DeveloperHotkeyHandler* GetCurrent() { return s_current; }

    // Polls the hot keys once; nothing once the input map is forgotten.
    void Update(float dt);
    // The scene deletes its input map: the handler must not read it any more.
    void ForgetInputMap() { m_inputMap = nullptr; }
    const VInputMap* GetInputMap() const { return m_inputMap; }

private:
    static DeveloperHotkeyHandler* s_current;

    VInputMap* m_inputMap;
    DeveloperHotkeyHost m_host;
    DeveloperHotkeys m_hotkeys{m_host};
};
