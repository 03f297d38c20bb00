#pragma once
// What the object manager asks of the layers above it as it makes and removes characters: the graphic options'
// character shadows for a new object, the in-game panel's target frame for the local player's new target and for a
// removed object, the map for a removed or revived one, the social-item window as the items go, and whether the world's
// panels are showing; and what a performance that takes over the screen changes above the
// characters: the head-up display's cross-hair and the application's render flag; and the quick-slot bar's battle
// mode as the local player's pose changes, the defensive-weapon gauge as it boards or leaves a weapon, the
// menu over another player the local player clicked, and the quest line's short alarm of what the player began.
// Start-up installs the
// program's host; until then new objects keep their shadows as they are, no target frame or map is told, no
// panel counts as current and a performance leaves the cross-hair and the render flag alone.
#include <cstdint>
#include <string>

class CMoverEx;
class VisBaseEntity_cl;

class IObjectPresentationHost
{
public:
    virtual ~IObjectPresentationHost() = default;
    // Adds the entity to the real shadows or takes it out of them, as the character-shadow option says.
    virtual void ApplyShadowOption(VisBaseEntity_cl& entity) = 0;
    // The target frame of the in-game panel, when it exists, shows the character of that id in its slot; no id and
    // ids of anything but a character change nothing.
    virtual void ShowTarget(uint32_t objectId) = 0;
    // The target frame of the in-game panel, when it exists and is not being released, drops the object.
    virtual void RemoveTarget(uint32_t objectId) = 0;
    // The minimap and the world map drop the object's icon.
    virtual void RemoveMapIcon(const CMoverEx& object) = 0;
    // The in-game panel closes its social-item window when it is open with an item, as the social items go.
    virtual void CloseSocialItemWindow() = 0;
    // Whether the in-game panel or the loading panel is the current panel.
    virtual bool IsWorldPanelCurrent() const = 0;
    // The head-up display of the in-game panel shows or hides its cross-hair.
    virtual void ShowCrossHair(bool visible) = 0;
    // The application's render flag of a performance holding the screen.
    virtual void SetPerformanceRendering(bool on) = 0;
    // The quick-slot bar of the in-game panel, when it exists, shows the local player's battle mode.
    virtual void RefreshQuickSlotBattleMode() = 0;
    // The minimap and the world map show the object's icon again (a revived character); hosts without a map
    // ignore it.
    virtual void AddMapIcon(const CMoverEx& /*object*/) {}
    // The head-up display's defensive-weapon gauge shows the weapon the local player boarded; null hides it.
    // Hosts without a HUD ignore it.
    virtual void ShowDefensiveWeaponGauge(const CMoverEx* /*weapon*/) {}
    // The right-click menu of the in-game panel opens over another player the local player clicked. Hosts without
    // a panel ignore it.
    virtual void OpenPlayerMenu(uint32_t /*playerId*/) {}
    // The in-game panel's short alarm under the quest list says what the local player began. Hosts without a panel
    // ignore it.
    virtual void ShowQuestSubAlarm(const std::u16string& /*text*/) {}

    static void Install(IObjectPresentationHost* host);
    static IObjectPresentationHost* Get();
};
