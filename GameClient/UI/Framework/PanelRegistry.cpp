/*
 * Keeps a process-wide list of named panels and one current panel, and switches between panels by
 * calling their enable and activation hooks. Names and panels sit in two parallel lists, so an
 * index means the same entry in both. The lists hold plain pointers and delete no panel, so a
 * panel has to leave them when it is destroyed. Every edit of the lists raises a change count,
 * which lets kept look-ups skip the search.
 */
#include "GameClient/UI/Framework/PanelRegistry.h"

#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/ScaleformListener_cl.h"
#include "Platform/Engine/KeptInstance.h"

namespace
{
struct Registry
{
    std::vector<std::string> names;
    std::vector<QuillmarshPanelBase_cl*> panels;
    QuillmarshPanelBase_cl* current = nullptr;
    // Counts the changes of the entries; kept look-ups start at 0, before the first.
    uint64_t changes = 1;
};

Registry& GetRegistry()
{
    return KeptInstance<Registry>::Get();
}
} // namespace

bool RegisterPanel(std::string_view name, QuillmarshPanelBase_cl* panel)
{
    Registry& registry = GetRegistry();
    for (size_t i = 0; i < registry.names.size(); ++i)
    {
        if (registry.names[i] == name)
        {
            registry.panels[i] = panel;
            ++registry.changes;
            return false;
        }
    }
    registry.names.emplace_back(name);
    registry.panels.push_back(panel);
    ++registry.changes;
    return true;
}

bool UnregisterPanel(std::string_view name)
{
    Registry& registry = GetRegistry();
    bool removed = false;
    for (size_t i = 0; i < registry.names.size();)
    {
        if (registry.names[i] == name)
        {
            // A panel that leaves the registry is no longer the current one, so nothing reaches it afterwards.
            if (registry.current == registry.panels[i]) registry.current = nullptr;
            registry.names.erase(registry.names.begin() + i);
            registry.panels.erase(registry.panels.begin() + i);
            removed = true;
            ++registry.changes;
        }
        else
        {
            ++i;
        }
    }
    return removed;
}

void ForgetPanel(const QuillmarshPanelBase_cl* panel)
{
    Registry& registry = GetRegistry();
    if (registry.current == panel) registry.current = nullptr;
    // Walks backwards so that an erase shifts only entries already checked. The pointer is
    // compared but not followed, because the panel's destructor calls this.
    for (size_t i = registry.panels.size(); i-- > 0;)
    {
        if (registry.panels[i] != panel) continue;
        registry.names.erase(registry.names.begin() + static_cast<std::ptrdiff_t>(i));
        registry.panels.erase(registry.panels.begin() + static_cast<std::ptrdiff_t>(i));
        ++registry.changes;
    }
}

QuillmarshPanelBase_cl* FindPanel(std::string_view name)
{
    Registry& registry = GetRegistry();
    for (size_t i = 0; i < registry.names.size(); ++i)
    {
        if (registry.names[i] == name) return registry.panels[i];
    }
    return nullptr;
}

uint64_t GetPanelRegistryChangeCount()
{
    return GetRegistry().changes;
}

void ReleasePanelByName(std::string_view moviePath)
{
    for (QuillmarshPanelBase_cl* panel : GetRegistry().panels)
    {
        // The match is on the movie path, not on the registered name, and the children let go of
        // their values before the panel does.
        if (panel && panel->GetMovieFilePath() == moviePath)
        {
            panel->GetChildren().ForEach([](QuillmarshUIBase_cl& child) { child.ReleaseDictionary(); });
            panel->ReleaseDictionary();
            return;
        }
    }
}

void ClearPanelRegistry()
{
    Registry& registry = GetRegistry();
    registry.names.clear();
    registry.panels.clear();
    registry.current = nullptr;
    // The count goes up instead of restarting: after two registrations it is 3 and becomes 4 here,
    // so a look-up kept at 3 searches again and drops its old pointer.
    ++registry.changes;
}

size_t GetRegisteredPanelCount()
{
    return GetRegistry().names.size();
}

void SetCurrentPanel(QuillmarshPanelBase_cl* panel)
{
    Registry& registry = GetRegistry();
    QuillmarshPanelBase_cl* previous = registry.current;
    registry.current = panel;
    // During its OnDeactivate the old panel already sees the new one as current. With a null panel
    // the old one is switched off and none is current.
    if (previous)
    {
        previous->SetEnable(false);
        previous->OnDeactivate();
    }
    if (panel)
    {
        panel->SetEnable(true);
        panel->OnActivate();
    }
}

void SetCurrentPanelByName(std::string_view name)
{
    // An unknown name changes nothing; passing the null on would switch the current panel off.
    if (QuillmarshPanelBase_cl* panel = FindPanel(name)) SetCurrentPanel(panel);
}

QuillmarshPanelBase_cl* GetCurrentPanel()
{
    return GetRegistry().current;
}

void DeactivatePanel(QuillmarshPanelBase_cl* panel)
{
    if (!panel) return;
    panel->SetEnable(false);
    panel->OnDeactivate();
}

void ClosePanel(QuillmarshPanelBase_cl* panel)
{
    if (!panel) return;
    // Set before OnDeactivate, whose base version unloads the movie only while this flag is on.
    panel->SetRemoveOnDeactivate(true);
    panel->SetEnable(false);
    panel->OnDeactivate();
}

bool IsRegisteredPanelCurrent(std::string_view name)
{
    QuillmarshPanelBase_cl* panel = FindPanel(name);
    // Without the null test an unknown name would count as current whenever no panel is.
    return panel && panel == GetCurrentPanel();
}
