/*
 * Drives the weapon's health gauge and starts the warlord gauge that shares its movie. Show, Hide
 * and ShowWarlordGauge record what is wanted before they look for the movie; when it is missing,
 * ReachesMovie reserves a toggle and asks for the load, and ProcessToggleReservation repeats the
 * recorded requests. While the gauge is shown, Update polls and Refresh sends the differences.
 * SetWeapon belongs before Show, which sends the stored HP and maximum as they stand.
 */
#include "GameClient/UI/InGame/DefensiveWeaponUI_cl.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/WarlordDCGauge.h"
#include "Platform/Engine/VisTimer.h"

#include <memory>

namespace
{
// The gauge's step and the animation time: none when it is set at showing, half a second for changes.
constexpr double kGaugeStep = 10.0;
constexpr double kShowAnimation = 0.0;
constexpr double kChangeAnimation = 0.5;
} // namespace

const MovieCallbackRows<DefensiveWeaponUI_cl> DefensiveWeaponUI_cl::kCallbacks = {
    MovieCallback<DefensiveWeaponUI_cl>::Load("onLoadWarlordDC", kWarlordClip),
};

void DefensiveWeaponUI_cl::Deinitialize()
{
    UIObjectOf::Deinitialize();
    m_fLastPushTime = 0.0f;
    m_iHP = 0;
    m_iMaxHP = 1;
    m_weaponId = kNoWeapon;
}

const CMoverEx* DefensiveWeaponUI_cl::FindWeapon() const
{
    if (m_weaponId == kNoWeapon) return nullptr;
    const CObjectMng* objects = CObjectMng::GetInstance();
    // An id that now belongs to something other than a CMoverEx gives null, the same answer as an
    // object that is gone.
    return objects ? dynamic_cast<const CMoverEx*>(objects->GetMoverObject(m_weaponId)) : nullptr;
}

void DefensiveWeaponUI_cl::SetWeapon(const CMoverEx* weapon)
{
    m_weaponId = weapon ? weapon->GetID() : kNoWeapon;
    if (!weapon) return;
    m_iMaxHP = static_cast<int32_t>(weapon->GetMaxHP());
    m_iHP = static_cast<int32_t>(weapon->GetHP());
    Refresh();
}

bool DefensiveWeaponUI_cl::ReachesMovie()
{
    // A pending reservation also counts as reached, so a second request does not ask for the movie
    // again; the replay sends the final state.
    if (HasFlashRoot() || (GetStateBits() & kStateToggleReserved)) return true;
    ReserveToggle(2, kWidgetIndex, nullptr);
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->UILoadHUD(kWidgetIndex);
    return false;
}

void DefensiveWeaponUI_cl::Show()
{
    // Set before the movie test, because the replay chooses between Show and Hide by this flag
    // alone.
    m_bShown = true;
    if (!ReachesMovie()) return;
    InvokeRoot("SetVisible", VScaleformValueArg{VScaleformValue(true)});
    InvokeRoot("HudOn");
    InvokeRoot("SetGauge", VScaleformValueArg{VScaleformValue(false), VScaleformValue(m_iHP), VScaleformValue(m_iMaxHP),
                                              VScaleformValue(kGaugeStep), VScaleformValue(kShowAnimation)});
}

void DefensiveWeaponUI_cl::Hide()
{
    m_bShown = false;
    if (!ReachesMovie()) return;
    // A Hide that has just started the load returns above and keeps the id; its replay comes
    // through here and drops it.
    m_weaponId = kNoWeapon;
    InvokeRoot("SetVisible", VScaleformValueArg{VScaleformValue(false)});
}

void DefensiveWeaponUI_cl::ProcessToggleReservation()
{
    if (m_bShown) Show();
    else Hide();
    // Only the last request is kept: show and then hide before the movie arrives leaves kHide, and
    // the gauge is hidden. With kNone nothing was asked for, so the gauge is left alone.
    if (m_warlordRequest != GaugeRequest::kNone) ShowWarlordGauge(m_warlordRequest == GaugeRequest::kShow);
}

WarlordDCGauge* DefensiveWeaponUI_cl::WarlordGauge(bool make)
{
    InGamePanel_cl* panel = GetInGamePanel();
    if (!panel) return nullptr;
    if (auto* gauge = dynamic_cast<WarlordDCGauge*>(panel->GetHudWidget(WarlordDCGauge::kWidgetIndex))) return gauge;
    if (!make) return nullptr;
    auto gauge = std::make_unique<WarlordDCGauge>();
    gauge->SetRootClipName(kWarlordClip);
    // The unique_ptr owns the gauge until the panel accepts it, so a refusal destroys it; after
    // acceptance, release keeps it alive in the slot.
    if (!panel->SetHudWidget(WarlordDCGauge::kWidgetIndex, gauge.get())) return nullptr;
    return gauge.release();
}

void DefensiveWeaponUI_cl::ShowWarlordGauge(bool visible)
{
    WarlordDCGauge* gauge = WarlordGauge(visible);
    if (!gauge) return;
    m_warlordRequest = visible ? GaugeRequest::kShow : GaugeRequest::kHide;
    if (!HasFlashRoot())
    {
        // Called only to start the load; the request stored above waits for the replay.
        ReachesMovie();
        return;
    }
    m_warlordRequest = GaugeRequest::kNone;
    // The clip belongs to this widget's movie, so it is handed to the gauge under the gauge's own
    // root name before Show needs it.
    gauge->StoreDictionaryValue(gauge->GetRootClipName(), GetMovieValue(kWarlordClip));
    gauge->Show(visible);
}

void DefensiveWeaponUI_cl::Update(float timeDelta)
{
    UIObjectOf::Update(timeDelta);
    const float now = Vision::GetTimer()->GetTime();
    if (!m_bShown || now - m_fLastPushTime <= kPollInterval) return;
    // Renewed at each poll, even when the HP turns out unchanged, so the interval limits the
    // object lookups as well as the movie calls.
    m_fLastPushTime = now;
    Refresh();
}

void DefensiveWeaponUI_cl::Refresh()
{
    const CMoverEx* weapon = FindWeapon();
    if (!weapon) return;
    const int32_t hp = static_cast<int32_t>(weapon->GetHP());
    // HP is compared as whole numbers: a fall from 250.9 to 250.2 sends nothing, one to 249.9
    // sends 249. A maximum below 1 gives the gauge no range, so nothing is sent.
    if (hp == m_iHP || m_iMaxHP < 1) return;
    m_iHP = hp;
    InvokeRoot("SetGauge", VScaleformValueArg{VScaleformValue(true), VScaleformValue(hp), VScaleformValue(m_iMaxHP),
                                              VScaleformValue(kGaugeStep), VScaleformValue(kChangeAnimation)});
}
