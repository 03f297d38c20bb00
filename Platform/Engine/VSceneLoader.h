#pragma once
// The engine's scene loader. A load replaces the engine's world: the world before it is torn down and a new
// one begins (Vision::InitWorld), then the before-scene-loaded callback tells that the scene's objects are
// coming. When the load has finished, at once or after the frames its streaming takes, the after-scene-loaded
// callback follows, once per load. What the scene file holds is read by the caller.
#include <cstdint>

class VSceneLoader
{
public:
    // LoadScene's flag: the scene streams in over the frames that follow.
    static constexpr int32_t kStreaming = 1;

    // Starts loading the scene file; false, with nothing torn down or raised, when there is no such file.
    bool LoadScene(const char* path, int32_t flags);
    // The load has finished: the after-scene-loaded callback; nothing while no load runs.
    void Finish();
    bool IsLoading() const { return m_loading; }
    bool IsStreaming() const { return m_loading && (m_flags & kStreaming) != 0; }

private:
    bool m_loading = false;
    int32_t m_flags = 0;
};
