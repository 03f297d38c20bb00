/*
 * Looks up the scene named on the console and asks the scene manager to change to it, logging the
 * outcome.
 */
#include "GameClient/System/SceneChangeAction.h"

#include "GameClient/System/SceneManager.h"
#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VModule.h"
#include "Platform/GamePlugin/CDebugLog.h"

void SceneChangeAction::Register()
{
    VModule& engine = Vision::GetEngineModule();
    // The lookup keeps a repeated call from adding the action twice.
    if (!engine.FindAction(kName)) engine.RegisterScriptAction(kName, kHelp, &SceneChangeAction::Create);
}

std::unique_ptr<VAction> SceneChangeAction::Create()
{
    return std::make_unique<SceneChangeAction>();
}

bool SceneChangeAction::Do(const VArgList& arguments)
{
    const std::string name = arguments.IsText(0) ? arguments.GetText(0) : std::string();
    // True means only that the request was recorded; the scene itself changes in a later step of
    // the manager's update.
    if (!SceneManager::GetInstance().ChangeScene(name.c_str()))
    {
        Warning("No scene named '%s'.", name.c_str());
        return false;
    }
    CDebugLog::GetInstance()->ShowLog(0, "SceneChangeAction>> Change to %s requested", name.c_str());
    return true;
}
