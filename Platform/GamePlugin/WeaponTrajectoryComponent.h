#pragma once
// The plug-in's trail behind a swung weapon: each weapon carries two (the blade's and a second one), and the
// character's action data switches them on and off while the swing lasts. The stand-in keeps whether a trail is
// shown and whether it is drawing; the trail itself is an effect.
#include "Platform/Engine/IVObjectComponent.h"

class WeaponTrajectoryComponent : public IVObjectComponent
{
    V_DECLARE_DYNAMIC(WeaponTrajectoryComponent)

public:
    static constexpr int32_t kTrailCount = 2;

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    // A drawing trail follows the weapon; switching it off lets the drawn part fade.
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }

private:
    bool m_visible = true;
    bool m_active = false;
};
