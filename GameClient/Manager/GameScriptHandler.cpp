/*
 * Passes picks to the main script, whether or not the handler is active; the active switch only
 * decides whether the timer grows, and switching off keeps the time reached.
 */
#include "GameClient/Manager/GameScriptHandler.h"

#include "GameClient/System/GameScriptManager.h"

void GameScriptHandler::Update(float dt)
{
    if (m_active) m_timer += dt;
}

void GameScriptHandler::OnPick(VTypedObject* picked)
{
    CallScriptFunction(kPickFunction, {picked});
}

void GameScriptHandler::CallScriptFunction(const char* function, std::initializer_list<ScriptArgument> args)
{
    GameScriptManager& scripts = GameScriptManager::GetInstance();
    if (scripts.HasMainScript()) scripts.ExecuteMainFunction(function, args);
}
