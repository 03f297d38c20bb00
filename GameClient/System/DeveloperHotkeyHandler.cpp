/*
 * Maps the hot keys once at construction, then polls them on each update for as long as it still
 * has an input map.
 */
#include "GameClient/System/DeveloperHotkeyHandler.h"

#include "Platform/Engine/VisInputMap.h"

DeveloperHotkeyHandler* DeveloperHotkeyHandler::s_current = nullptr;

DeveloperHotkeyHandler::DeveloperHotkeyHandler(VInputMap* inputMap) : m_inputMap(inputMap)
{
    if (m_inputMap) DeveloperHotkeys::MapDeveloperHotkeys(*m_inputMap);
    s_current = this;
}

DeveloperHotkeyHandler::~DeveloperHotkeyHandler()
{
    // A newer handler may already have taken over; destroying the older one must not clear it.
    if (s_current == this) s_current = nullptr;
}

void DeveloperHotkeyHandler::Update(float)
{
    if (m_inputMap) m_hotkeys.PollDeveloperHotkeys(*m_inputMap);
}
