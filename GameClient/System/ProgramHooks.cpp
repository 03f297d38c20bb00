/*
 * Expands WaitingHooks.inc into a constant table and serves that table whole or by single row,
 * while the enumeration walks the hooks of five separate environments. The two halves share no
 * state: a row added to the list does not change what the visit reaches.
 */
#include "GameClient/System/ProgramHooks.h"

#include "GameClient/System/SceneEnvironment.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UITextTables.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"

namespace
{
// The # operator stores each name as text, so a row can name a class or member that does not exist
// yet and still compile.
constexpr WaitingHook kWaitingHooks[] = {
#define QM_WAITING_HOOK(owner, hook, holder, member, waitsFor) {#owner, #hook, #holder, #member, waitsFor},
#define QM_WAITING_HOOK_FOR_CLASS(owner, hook, holder, waitsFor) {#owner, #hook, #holder, nullptr, waitsFor},
#include "GameClient/System/WaitingHooks.inc"
#undef QM_WAITING_HOOK_FOR_CLASS
#undef QM_WAITING_HOOK
};
} // namespace

std::span<const WaitingHook> GetWaitingHooks()
{
    return kWaitingHooks;
}

const WaitingHook* FindWaitingHook(std::string_view owner, std::string_view hook)
{
    // The parameters are string views, so == compares the characters and not the pointers.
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
}
