#pragma once
// The factory of one icon kind T: attaches instances of the kind's library symbol to the layer's container clip,
// named the symbol followed by a running number ("NPC_icon0", "NPC_icon1" ...), and wraps each in a T. The
// number advances also when an attach fails, so names are never reused within a movie's life. Two layers that
// share a symbol and a container name their clips by prefixes of their own, so that neither takes the other's
// names.
#include <memory>
#include <string>

#include "GameClient/UI/Map/VUserInterfaceMapIconCache.h"
#include "Platform/UIRuntime/VScaleformValue.h"

template <class T> class VUserInterfaceMapIconFactoryBase : public VUserInterfaceMapIconCache::Factory
{
public:
    VUserInterfaceMapIconFactoryBase(const VScaleformValue& container, std::string symbol, int32_t count)
        : Factory(count), m_container(container), m_symbol(std::move(symbol)), m_instancePrefix(m_symbol)
    {
    }
    VUserInterfaceMapIconFactoryBase(const VScaleformValue& container, std::string symbol, std::string instancePrefix,
                                     int32_t count)
        : Factory(count), m_container(container), m_symbol(std::move(symbol)),
          m_instancePrefix(std::move(instancePrefix))
    {
    }

    void CreateIcons(VUserInterfaceMapIconCache::IconList& list) override
    {
        for (int32_t i = 0; i < m_count; ++i)
        {
            VScaleformValue clip;
            if (AttachClip(clip)) list.PushBack(new T(clip, 0));
        }
    }

    void DestroyIcons(VUserInterfaceMapIconCache::IconList& list) override
    {
        for (VUserInterfaceMapIcon* icon = list.GetFirst(); icon;)
        {
            VUserInterfaceMapIcon* next = list.GetNext(icon);
            delete icon;
            icon = next;
        }
    }

    bool AttachClip(VScaleformValue& clip)
    {
        const std::string instanceName = m_instancePrefix + std::to_string(m_instanceCounter++);
        return m_container.AttachMovie(clip, m_symbol, instanceName, -1);
    }

    int32_t GetInstanceCounter() const { return m_instanceCounter; }

private:
    VScaleformValue m_container;
    std::string m_symbol;
    std::string m_instancePrefix;
    int32_t m_instanceCounter = 0;
};
