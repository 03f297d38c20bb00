#pragma once
// The object manager's new characters take the character-shadow option of the graphic options, the local
// player's new target shows in the in-game panel's target frame, removed characters leave it and the map data, and
// the world's panels are the in-game and the loading panel; a performance reaches the head-up display's cross-hair
// and the application object; the local player's defensive weapon reaches the weapon gauge; a click on another
// player opens the player menu; the quest line's short alarm is the in-game panel's notice.
#include "GameClient/GameObject/IObjectPresentationHost.h"

class ObjectPresentationHost : public IObjectPresentationHost
{
public:
    void ApplyShadowOption(VisBaseEntity_cl& entity) override;
    void ShowTarget(uint32_t objectId) override;
    void RemoveTarget(uint32_t objectId) override;
    void RemoveMapIcon(const CMoverEx& object) override;
    void CloseSocialItemWindow() override;
    bool IsWorldPanelCurrent() const override;
    void ShowCrossHair(bool visible) override;
    void SetPerformanceRendering(bool on) override;
    void RefreshQuickSlotBattleMode() override;
    void AddMapIcon(const CMoverEx& object) override;
    void ShowDefensiveWeaponGauge(const CMoverEx* weapon) override;
    void OpenPlayerMenu(uint32_t playerId) override;
    void ShowQuestSubAlarm(const std::u16string& text) override;
};
