/*
 * Pools icon clips and matches them to the entities requested on each refresh. A refresh runs
 * Update, SyncEntities and ReleaseUnused in that order: the first puts the icons in use on the
 * unconfirmed list, the second takes back those whose entities are requested again, and the third
 * retires the rest. With fading on, retired icons pass through a fade-out list before they reach
 * the pool; otherwise they go there directly.
 */
#include "GameClient/UI/Map/VUserInterfaceMapIconCache.h"

#include <algorithm>

#include "GameClient/UI/Map/VUserInterfaceMapEntity.h"
#include "Platform/GamePlugin/CDebugLog.h"

namespace
{
double OpacityOf(const VUserInterfaceMapIcon& icon)
{
    VScaleformDisplayInfo info;
    // An unreadable clip counts as fully transparent, so a fade-in starts over from 0 and a
    // fade-out ends with the icon's release.
    return icon.m_clip.GetDisplayInfo(info) ? info.alpha.value_or(0.0) : 0.0;
}

void SetOpacity(const VUserInterfaceMapIcon& icon, double opacity)
{
    VScaleformDisplayInfo info;
    info.alpha = opacity;
    icon.m_clip.SetDisplayInfo(info);
}
} // namespace

VUserInterfaceMapIconCache::VUserInterfaceMapIconCache(std::unique_ptr<Factory> factory, bool fading,
                                                       float fadeInSeconds, float fadeOutSeconds)
    : m_factory(std::move(factory)), m_fadeInRate(kFullOpacity / (kTicksPerSecond * fadeInSeconds)),
      m_fadeOutRate(kFullOpacity / (kTicksPerSecond * fadeOutSeconds)), m_fading(fading)
{
}

VUserInterfaceMapIconCache::~VUserInterfaceMapIconCache()
{
    Destroy();
}

void VUserInterfaceMapIconCache::Update(uint64_t now)
{
    // Fades must advance first, because the next lines empty the fade-in list that AdvanceFades
    // walks. Icons fading out stay where they are and go on fading.
    if (m_fading) AdvanceFades(now);
    m_unconfirmed.PushListToBack(m_shown);
    m_unconfirmed.PushListToBack(m_fadingIn);
}

void VUserInterfaceMapIconCache::AdvanceFades(uint64_t now)
{
    // There is no earlier time to measure from yet, so the first refresh only stores the clock.
    if (m_firstRefresh)
    {
        m_firstRefresh = false;
        m_lastTime = now;
        return;
    }
    const auto dt = static_cast<float>(now - m_lastTime);
    for (VUserInterfaceMapIcon* icon = m_fadingIn.GetFirst(); icon;)
    {
        // The successor is read first, since removing the node and pushing it onto another list
        // changes its links.
        VUserInterfaceMapIcon* next = m_fadingIn.GetNext(icon);
        const double opacity = OpacityOf(*icon);
        // The min below caps the opacity at exactly this value, so equality works as the end test;
        // the icon changes lists on the refresh after it got there.
        if (opacity == kFullOpacity)
        {
            icon->RemoveNode();
            ShowIcon(icon);
        }
        else
            SetOpacity(*icon, std::min<double>(kFullOpacity, opacity + dt * m_fadeInRate));
        icon = next;
    }
    for (VUserInterfaceMapIcon* icon = m_fadingOut.GetFirst(); icon;)
    {
        VUserInterfaceMapIcon* next = m_fadingOut.GetNext(icon);
        const double opacity = OpacityOf(*icon);
        if (opacity == 0.0)
        {
            icon->RemoveNode();
            ReleaseIcon(icon);
        }
        else
            SetOpacity(*icon, std::max<double>(0.0, opacity - dt * m_fadeOutRate));
        icon = next;
    }
    m_lastTime = now;
}

bool VUserInterfaceMapIconCache::SyncEntities(const VUserInterfaceMapViewBase& view, const MapIconRequests& requests)
{
    bool allDrawn = true;
    for (const MapIconRequest& request : requests)
    {
        VUserInterfaceMapEntity* entity = request.entity;
        VUserInterfaceMapIcon* icon = entity->m_icon;
        if (icon)
        {
            // The icon may be on the unconfirmed or the fade-out list. A fading-out icon is still
            // linked to its entity, so a renewed request turns it round from its current opacity
            // and needs no second clip.
            icon->RemoveNode();
            (m_fading ? m_fadingIn : m_shown).PushBack(icon);
        }
        else
        {
            icon = AcquireIcon();
            // No clip could be attached: this entity is not drawn on this refresh.
            if (!icon)
            {
                allDrawn = false;
                continue;
            }
            icon->LinkEntity(entity);
        }
        icon->Update(view, *entity, request.value);
    }
    return allDrawn;
}

void VUserInterfaceMapIconCache::ReleaseUnused()
{
    while (VUserInterfaceMapIcon* icon = m_unconfirmed.GetFirst())
    {
        icon->RemoveNode();
        if (m_fading)
            BeginFadeOut(icon);
        else
            ReleaseIcon(icon);
    }
}

VUserInterfaceMapIcon* VUserInterfaceMapIconCache::AcquireIcon()
{
    if (m_pool.IsEmpty())
    {
        IconList created;
        // The factory may deliver several icons at once; ReleaseIcon hides each and puts it in the
        // pool, from which the first is then taken.
        m_factory->CreateIcons(created);
        while (VUserInterfaceMapIcon* icon = created.GetFirst())
        {
            icon->RemoveNode();
            ReleaseIcon(icon);
        }
    }
    VUserInterfaceMapIcon* icon = m_pool.GetFirst();
    if (!icon)
    {
        CDebugLog::GetInstance()->ShowLog(0, "VUserInterfaceMapIconCache::AcquireIcon>> No icon clip attached");
        return nullptr;
    }
    icon->RemoveNode();
    if (m_fading)
        BeginFadeIn(icon);
    else
        ShowIcon(icon);
    // The clip still holds the data of its previous entity, so the new one has to send its own.
    icon->m_dataPending = true;
    return icon;
}

void VUserInterfaceMapIconCache::ShowIcon(VUserInterfaceMapIcon* icon)
{
    VScaleformDisplayInfo info;
    info.visible = true;
    icon->m_clip.SetDisplayInfo(info);
    m_shown.PushBack(icon);
}

void VUserInterfaceMapIconCache::BeginFadeIn(VUserInterfaceMapIcon* icon)
{
    VScaleformDisplayInfo info;
    info.visible = true;
    info.alpha = 0.0;
    icon->m_clip.SetDisplayInfo(info);
    m_fadingIn.PushBack(icon);
}

void VUserInterfaceMapIconCache::BeginFadeOut(VUserInterfaceMapIcon* icon)
{
    // The entity link is kept during the fade; ReleaseIcon cuts it at the end, or the entity's
    // destructor does so earlier.
    m_fadingOut.PushBack(icon);
}

void VUserInterfaceMapIconCache::ReleaseIcon(VUserInterfaceMapIcon* icon)
{
    VScaleformDisplayInfo info;
    info.visible = false;
    icon->m_clip.SetDisplayInfo(info);
    icon->UnlinkEntity();
    m_pool.PushBack(icon);
}

void VUserInterfaceMapIconCache::Destroy()
{
    // The empty factory pointer marks the cache as destroyed, so the destructor does nothing after
    // an explicit Destroy. No icon can be acquired afterwards, since AcquireIcon needs the factory
    // once the pool is empty.
    if (!m_factory) return;
    for (IconList* list : {&m_shown, &m_fadingIn, &m_fadingOut, &m_pool, &m_unconfirmed})
    {
        m_factory->DestroyIcons(*list);
        list->Clear();
    }
    m_factory.reset();
}
