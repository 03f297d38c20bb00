#pragma once
// Gives every in-world display of Flash movies (movie type 16) a receiver and keeps them by the display's
// object key, compared without case, in the order they came.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/GamePlugin/IVMovieReceiverManager_cl.h"

#include <cstdint>
#include <vector>

class VGamePluginScaleformReceiver;

class VGamePluginScaleformReceiverManager : public IVMovieReceiverManager_cl
{
public:
    static constexpr int32_t kMovieType = 16;

    // Registers itself as the manager of Flash-movie displays; the destructor unregisters it.
    VGamePluginScaleformReceiverManager();
    ~VGamePluginScaleformReceiverManager() override;
    VGamePluginScaleformReceiverManager(const VGamePluginScaleformReceiverManager&) = delete;
    VGamePluginScaleformReceiverManager& operator=(const VGamePluginScaleformReceiverManager&) = delete;

    bool CreateReceiver(VisBaseEntity_cl* entity) override;
    bool RemoveReceiver(VisBaseEntity_cl* entity) override;
    // Detaches every registered receiver from its display once; afterwards none is registered.
    void RemoveReceiverEntityAll();

    int32_t GetReceiverCount() const { return static_cast<int32_t>(m_entries.size()); }
    VGamePluginScaleformReceiver* FindReceiver(const char* key) const;

private:
    struct Entry
    {
        VString key;
        VSmartPtr<VGamePluginScaleformReceiver> receiver;
    };

    std::vector<Entry>::iterator FindEntry(const char* key);

    std::vector<Entry> m_entries;
};
