#include "GameClient/Console/ShowScaleformAction.h"

#include "Platform/Engine/VModule.h"
#include "Platform/UIRuntime/VScaleformManager.h"

namespace
{
bool g_moviesShown = true;
} // namespace

void ShowScaleformAction::Register(VModule& module)
{
    if (!module.FindAction(kName)) module.RegisterScriptAction(kName, kHelp, &ShowScaleformAction::Create);
}

std::unique_ptr<VAction> ShowScaleformAction::Create()
{
    return std::make_unique<ShowScaleformAction>();
}

bool ShowScaleformAction::Do(const VArgList& arguments)
{
    g_moviesShown = !g_moviesShown;
    VScaleformManager::GlobalManager().SetAllMoviesVisible(g_moviesShown);
    return true;
}
