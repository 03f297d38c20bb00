#pragma once
// The process-wide registry of full-screen panels by class name, and the one current panel.
#include <cstdint>
#include <string_view>

#include "GameClient/UI/Framework/Fwd.h"

#include "GameClient/Core/TypedCast.h"
// An existing name keeps one entry whose panel is replaced (false then); a new name is appended (true).
bool RegisterPanel(std::string_view name, QuillmarshPanelBase_cl* panel);
// Removes every entry of the name, keeping the order of the rest; true when one was removed.
bool UnregisterPanel(std::string_view name);
// Removes every entry of the panel, under whatever name; it is no longer current either.
void ForgetPanel(const QuillmarshPanelBase_cl* panel);
// The first panel registered under exactly this name, or null.
QuillmarshPanelBase_cl* FindPanel(std::string_view name);
// A look-up its caller keeps: FindPanel searches again only once an entry was added, replaced or removed since
// (a frame asks for the same panels many times over).
struct PanelLookup
{
    uint64_t registryChange = 0;
    QuillmarshPanelBase_cl* panel = nullptr;
};
// Counts the changes of the entries: one added, replaced or removed, the registry cleared.
uint64_t GetPanelRegistryChangeCount();
// The kept panel, found again by `find` only when the entries changed since it was.
template <class Find> QuillmarshPanelBase_cl* KeptPanel(PanelLookup& kept, Find&& find)
{
    const uint64_t changes = GetPanelRegistryChangeCount();
    if (kept.registryChange != changes)
    {
        kept.panel = find();
        kept.registryChange = changes;
    }
    return kept.panel;
}
inline QuillmarshPanelBase_cl* FindPanel(std::string_view name, PanelLookup& kept)
{
    return KeptPanel(kept, [name] { return FindPanel(name); });
}
// The panel of class T, registered under its kClassName; null when none is or it is of another class. The look-up
// keeps the panel cast, so that the cast runs only when the search does: a panel's class is what it is from its
// registration, when it is initialised, until the panel base's destructor forgets it; nothing looks a panel up
// while it is being destroyed.
template <class T> T* FindPanel()
{
    static PanelLookup kept;
    return static_cast<T*>(KeptPanel(kept, []() -> QuillmarshPanelBase_cl* {
        return TypedCast<T>(FindPanel(std::string_view(T::kClassName)));
    }));
}
// Drops the movie values of the first panel whose movie is `moviePath` and of its children.
void ReleasePanelByName(std::string_view moviePath);
void ClearPanelRegistry();
size_t GetRegisteredPanelCount();

// The new panel becomes current before the old one is deactivated; the old gets SetEnable(false) and
// OnDeactivate, the new SetEnable(true) and OnActivate. The current panel again deactivates and reactivates it.
void SetCurrentPanel(QuillmarshPanelBase_cl* panel);
void SetCurrentPanelByName(std::string_view name);
QuillmarshPanelBase_cl* GetCurrentPanel();
void DeactivatePanel(QuillmarshPanelBase_cl* panel);
// Closes an overlay panel: its movie goes even if it was asked to stay.
void ClosePanel(QuillmarshPanelBase_cl* panel);
// Whether the panel registered under `name` exists and is current.
bool IsRegisteredPanelCurrent(std::string_view name);
