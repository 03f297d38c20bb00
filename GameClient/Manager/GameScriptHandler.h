#pragma once
// The game scene's hand-off of picks to the main script: the object the player picked reaches the script's
// "OnPick". The scene switches it on while it is active and steps it every frame.
#include "GameClient/System/ScriptArgument.h"

#include <initializer_list>

class VTypedObject;

class GameScriptHandler
{
public:
    static constexpr const char* kPickFunction = "OnPick";

    void SetActive(bool active) { m_active = active; }
    bool IsActive() const { return m_active; }
    // Advances the handler's timer by the frame time while it is active.
    void Update(float dt);
    float GetTimer() const { return m_timer; }

    void OnPick(VTypedObject* picked);
    // Calls the main script's function when a main script is loaded; otherwise nothing.
    void CallScriptFunction(const char* function, std::initializer_list<ScriptArgument> args);

private:
    bool m_active = false;
    float m_timer = 0.0f;
};
