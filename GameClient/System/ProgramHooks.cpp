#include "GameClient/System/ProgramHooks.h"

#include "GameClient/Manager/WorldTables.h"
#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UITextTables.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"

namespace
{
constexpr WaitingHook kWaitingHooks[] = {
#define QM_WAITING_HOOK(owner, hook, waitsFor) {#owner, #hook, waitsFor},
#include "GameClient/System/WaitingHooks.inc"
#undef QM_WAITING_HOOK
};
} // namespace

std::span<const WaitingHook> GetWaitingHooks()
{
    return kWaitingHooks;
}

const WaitingHook* FindWaitingHook(std::string_view owner, std::string_view hook)
{
    for (const WaitingHook& row : kWaitingHooks)
        if (row.owner == owner && row.hook == hook) return &row;
    return nullptr;
}

void ForEachProgramHook(const std::function<void(const HookBase& hook)>& visit)
{
    GetSceneEnvironment().ForEachHook(visit);
    GetUIEnvironment().ForEachHook(visit);
    GetWidgetEnvironment().ForEachHook(visit);
    GetTooltipEnvironment().ForEachHook(visit);
    GetUITextTables().ForEachHook(visit);
    GetWorldTables().ForEachHook(visit);
}
