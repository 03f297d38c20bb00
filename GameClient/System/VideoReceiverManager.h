#pragma once
// Gives every in-world display of video files (movie type 32) a receiver, in the order the displays came, and
// switches all of them to another clip and back when the district asks (the game plug-in's district event: a
// world mode's video, or back to each display's own clip).
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/GamePlugin/IVMovieReceiverManager_cl.h"

#include <cstdint>
#include <vector>

class VideoReceiver;

class VideoReceiverManager : public IVMovieReceiverManager_cl, public IVisCallbackHandler_cl
{
public:
    static constexpr int32_t kMovieType = 32;

    // Registers itself as the manager of video displays and on the district event; the destructor unregisters it
    // and lets every receiver go.
    VideoReceiverManager();
    ~VideoReceiverManager() override;
    VideoReceiverManager(const VideoReceiverManager&) = delete;
    VideoReceiverManager& operator=(const VideoReceiverManager&) = delete;

    // False (nothing made) when the entity is no display. A display without an object key is named
    // "VideoReceiver<n>", n counting from 0 over the process's life.
    bool CreateReceiver(VisBaseEntity_cl* entity) override;
    bool RemoveReceiver(VisBaseEntity_cl* entity) override;
    void RemoveReceiverEntityAll();
    // Every display to that clip; null returns each to the clip it first showed.
    void ChangeMovieAll(const char* fileName);
    // The district event: kind 1 plays its video on every display, any other kind returns them to their clips.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    int32_t GetReceiverCount() const { return static_cast<int32_t>(m_receivers.size()); }
    VideoReceiver* GetReceiver(int32_t index) const;

private:
    std::vector<VSmartPtr<VideoReceiver>> m_receivers;
};
