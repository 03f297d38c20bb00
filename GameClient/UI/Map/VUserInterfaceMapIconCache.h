#pragma once
// The icon pool of one layer of a map view. On every refresh the view hands it the entities to show
// (Update, SyncEntities, ReleaseUnused): each entity keeps the icon it has or takes a pooled one, and the icons
// of entities no longer handed over go back to the pool, fading out first when the cache fades. Clips are
// attached only when the pool runs empty, a batch at a time, and never removed here.
#include <cstdint>
#include <memory>

#include "GameClient/UI/Map/MapIconRequest.h"
#include "GameClient/UI/Map/VUserInterfaceMapIcon.h"
#include "Platform/UIRuntime/ScaleformList.h"

class VUserInterfaceMapViewBase;

class VUserInterfaceMapIconCache
{
public:
    using IconList = Scaleform::List<VUserInterfaceMapIcon>;

    // Makes the icons of one kind; `count` clips per refill.
    class Factory
    {
    public:
        explicit Factory(int32_t count) : m_count(count) {}
        virtual ~Factory() = default;
        // Appends new icons to the list; fewer than count when attaches fail.
        virtual void CreateIcons(IconList& list) = 0;
        // Deletes every icon of the list (the list itself is not reset).
        virtual void DestroyIcons(IconList& list) = 0;

    protected:
        int32_t m_count = 0;
    };

    // The rates assume the engine timer's 1,000,000 ticks a second.
    static constexpr float kTicksPerSecond = 1000000.0f;
    static constexpr float kFullOpacity = 100.0f;

    VUserInterfaceMapIconCache(std::unique_ptr<Factory> factory, bool fading, float fadeInSeconds,
                               float fadeOutSeconds);
    ~VUserInterfaceMapIconCache();
    VUserInterfaceMapIconCache(const VUserInterfaceMapIconCache&) = delete;
    VUserInterfaceMapIconCache& operator=(const VUserInterfaceMapIconCache&) = delete;

    // The three steps of a refresh, in this order; `now` is the engine's 64-bit timer value.
    void Update(uint64_t now);
    // False when an entity could not be given an icon (and so is not drawn on this refresh).
    bool SyncEntities(const VUserInterfaceMapViewBase& view, const MapIconRequests& requests);
    void ReleaseUnused();
    // Deletes every icon and the factory; the clips stay in the movie. The destructor does it when not done.
    void Destroy();

    // A pooled icon, shown or fading in, or null when the pool is empty and no clip could be attached.
    VUserInterfaceMapIcon* AcquireIcon();
    void ShowIcon(VUserInterfaceMapIcon* icon);
    void BeginFadeIn(VUserInterfaceMapIcon* icon);
    void BeginFadeOut(VUserInterfaceMapIcon* icon);
    void ReleaseIcon(VUserInterfaceMapIcon* icon);

    size_t GetShownCount() const { return m_shown.GetSize(); }
    size_t GetFadingInCount() const { return m_fadingIn.GetSize(); }
    size_t GetFadingOutCount() const { return m_fadingOut.GetSize(); }
    size_t GetPoolCount() const { return m_pool.GetSize(); }
    bool IsFading() const { return m_fading; }

private:
    void AdvanceFades(uint64_t now);

    IconList m_shown;
    IconList m_fadingIn;
    IconList m_fadingOut;
    IconList m_pool;
    IconList m_unconfirmed;
    std::unique_ptr<Factory> m_factory;
    uint64_t m_lastTime = 0;
    bool m_firstRefresh = true;
    float m_fadeInRate = 0.0f;
    float m_fadeOutRate = 0.0f;
    bool m_fading = false;
};
