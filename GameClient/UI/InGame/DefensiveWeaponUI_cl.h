#pragma once
// HUD widget 10 of the in-game panel, the defensive-weapon HUD (movie "mechhud"): the health gauge of the weapon
// the local player rides. The player sets the weapon and shows the gauge when it boards and hides it when it
// leaves; in between the widget polls the weapon's HP at most every 0.16 s and sends only changes. Shown or
// hidden before the movie is there, the movie is loaded and the last request replayed. The weapon is held by
// its object id and looked up at each poll, so a weapon that left the world is simply no longer found.
// The movie also draws the warlord fight's gauge (HUD widget 9), which the widget hands its clip.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CMoverEx;
class WarlordDCGauge;

class DefensiveWeaponUI_cl : public UIObjectOf<DefensiveWeaponUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kRootClip = "MechHud";
    static constexpr const char* kLoadCallback = "onLoadMechHud";
    // The warlord gauge's clip, which the movie hands over with a load call of its own.
    static constexpr const char* kWarlordClip = "WarlordDC";
    static const MovieCallbackRows<DefensiveWeaponUI_cl> kCallbacks;

    static constexpr const char* kClassName = "DefensiveWeaponUI_cl";
    static constexpr int32_t kWidgetIndex = 10;
    static constexpr DialogSlot kSlot{{u"mechhud"}, {}, 0, DialogSlot::kOnDemand};
    // The shortest time between two polls of the weapon's HP.
    static constexpr float kPollInterval = 0.16f;
    static constexpr uint32_t kNoWeapon = 0xFFFFFFFFu;

    void Deinitialize() override;
    void Update(float timeDelta) override;
    void ProcessToggleReservation() override;

    // The weapon boarded (null: none); its maximum HP is read once here.
    void SetWeapon(const CMoverEx* weapon);
    void Show();
    void Hide();
    // Sends the weapon's HP when it changed.
    void Refresh();
    // The warlord gauge shown (restarted full) or hidden. Showing fills the panel's empty slot 9 with the gauge
    // first; hiding a gauge that was never made does nothing. Before the movie is there it is loaded and the
    // last request replayed.
    void ShowWarlordGauge(bool visible);

    uint32_t GetWeaponId() const { return m_weaponId; }
    bool IsShown() const { return m_bShown; }

private:
    const CMoverEx* FindWeapon() const;
    // False when the movie is not there yet: a toggle is reserved and the movie asked for.
    bool ReachesMovie();
    // The gauge in the panel's slot 9; made there when `make` is set and the slot is empty. Null without the
    // panel.
    static WarlordDCGauge* WarlordGauge(bool make);

    enum class GaugeRequest : uint8_t
    {
        kNone,
        kShow,
        kHide
    };

    uint32_t m_weaponId = kNoWeapon;
    int32_t m_iHP = 0;
    int32_t m_iMaxHP = 1;
    bool m_bShown = false;
    float m_fLastPushTime = 0.0f;
    // The warlord gauge's request that waits for the movie.
    GaugeRequest m_warlordRequest = GaugeRequest::kNone;
};
