#pragma once
// The renderer of the overhead plates: three movies (the name plate of characters and portals, the speech
// bubble, the monster marker), each drawn by an off-screen render context into the texture of the plate it
// holds. Plates queue a draw when their content changes; one queued plate is started a frame, lowest key first
// per channel (name plates, then portals, bubbles and markers), and the next one only after the engine's render
// pass of the previous one. Idle movies are paused, hidden and out of the render loop, idle contexts out of the
// engine's list. A name plate whose league icon is still loading waits for it, at most 2000 ms.
#include <cstdint>
#include <map>

#include "GameClient/UI/InGame/OverheadDisplayRecords.h"
#include "GameClient/UI/Widgets/VScaleformMovieExclusiveRenderLoop.h"
#include "Platform/Engine/Fwd.h"
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/UIRuntime/VScaleformValue.h"

class VisContextCamera_cl;
class VisRenderContext_cl;
class VScaleformMovieInstance;

// The loop the plate contexts share: it clears a plate's texture to transparent black, lets the Flash plug-in
// draw the active movie into it and tells the renderer that the pass is done.
class VTransparentScaleformMovieExclusiveRenderLoop : public VUserInterface_Utils::VScaleformMovieExclusiveRenderLoop
{
public:
    void OnDoRenderLoop(void* userData) override;
};

class EntityHeadUpDisplayMgr : public IVisCallbackHandler_cl
{
public:
    enum State : int32_t
    {
        kNotInitialised = 0,
        kInitial = 1,
        kIdle = 2,
        kReady = 3,
        kDrawingStat = 4,
        kIconWait = 5,
        kDrawingSpeech = 6,
        kDrawingMarker = 7
    };
    // Plate kinds the renderer serves.
    enum Kind : uint8_t
    {
        kCharacter = 0,
        kPortal = 1,
        kSpeechBubble = 2,
        kMonsterMarker = 3
    };
    enum Channel : int32_t
    {
        kNoChannel = 0,
        kStatChannel = 1,
        kSpeechChannel = 2,
        kMarkerChannel = 3
    };
    static constexpr const char* kStatContextName = "HeadupDisplayRenderContext";
    // A plate waits this long for its league icon; the wait ends only once it is exceeded.
    static constexpr uint32_t kIconWaitMs = 2000;
    // The render-hook entry at which the Flash plug-in draws the loop's movies.
    static constexpr uint32_t kMovieRenderEntry = 0x400000u;

    ~EntityHeadUpDisplayMgr() override;

    static EntityHeadUpDisplayMgr& GetInstance();

    // Loads the three movies and builds their contexts; false at the first step that fails (what was set up stays).
    bool Init();
    void DeInit();
    // Back to before Init, every waiting draw forgotten (a new start of the program's parts, as tests make).
    void Reset();
    // The frame step, last in the scene manager's update.
    void Update();
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;
    void SetState(int32_t state);
    int32_t GetState() const { return m_iState; }
    int32_t GetActiveMovie() const { return m_iActiveMovie; }

    // Kind 0 (character) and 1 (portal); other kinds are dropped.
    void RequestStatDraw(uint32_t key, uint8_t kind, HeadUpStatRecord* record);
    void RequestSpeechDraw(uint32_t key, uint8_t kind, HeadUpSpeechRecord* record);
    // Kind 3 only.
    void RequestMarkerDraw(uint32_t key, uint8_t kind, HeadUpMarkerRecord* record);
    // The plate of the key and kind is gone: its waiting draws (and its icon wait) with it.
    void CancelDraws(uint32_t key, uint8_t kind);
    // The stat movie reports a plate's league icon: that plate is drawn in the next render pass.
    void OnLeagueIconLoaded(uint32_t key);
    // The authored size of the movie that draws the kind; unchanged while that movie is not loaded.
    void GetMovieSize(uint8_t kind, int32_t& width, int32_t& height) const;
    // The render loop's report that the pass of the plate it drew is done.
    void OnRenderFinished();

    VisRenderContext_cl* GetStatContext() const { return m_spStatContext.GetPtr(); }
    VisRenderContext_cl* GetSpeechContext() const { return m_spSpeechContext.GetPtr(); }
    VisRenderContext_cl* GetMarkerContext() const { return m_spMarkerContext.GetPtr(); }
    VScaleformMovieInstance* GetStatMovie() const { return m_pStatMovie; }
    VScaleformMovieInstance* GetSpeechMovie() const { return m_pSpeechMovie; }
    VScaleformMovieInstance* GetMarkerMovie() const { return m_pMarkerMovie; }
    size_t GetWaitingCount() const;
    bool IsWaitingForIcon(uint32_t key) const { return m_mapIconWait.count(key) != 0; }

private:
    struct ChannelParts
    {
        VSmartPtr<VisRenderContext_cl>* context;
        VScaleformMovieInstance** movie;
        VScaleformValue* root;
    };

    friend class KeptInstance<EntityHeadUpDisplayMgr>;
    EntityHeadUpDisplayMgr() = default;
    ChannelParts PartsOf(int32_t channel);
    bool LoadChannelMovie(const char* name, VScaleformMovieInstance*& movie, VScaleformValue& root);
    bool CreateChannelContext(VScaleformMovieInstance* movie, VSmartPtr<VisRenderContext_cl>& context,
                              const char* name);
    void ActivateChannel(int32_t channel);
    void DeactivateChannel(int32_t channel);
    void ReleaseChannel(int32_t channel);
    bool NothingWaits() const;
    void MoveToReady();
    void DrawStat(uint32_t key, HeadUpStatRecord* record);
    void DrawSpeech(HeadUpSpeechRecord* record);
    void DrawMarker(HeadUpMarkerRecord* record);
    void SyncEngineContexts();
    void ReattachMovies();

    VSmartPtr<VisContextCamera_cl> m_spCamera;
    VSmartPtr<VTransparentScaleformMovieExclusiveRenderLoop> m_spRenderLoop;
    VSmartPtr<VisRenderContext_cl> m_spStatContext;
    VScaleformMovieInstance* m_pStatMovie = nullptr;
    VScaleformValue m_spStatRoot;
    VSmartPtr<VisRenderContext_cl> m_spSpeechContext;
    VScaleformMovieInstance* m_pSpeechMovie = nullptr;
    VScaleformValue m_spSpeechRoot;
    VSmartPtr<VisRenderContext_cl> m_spMarkerContext;
    VScaleformMovieInstance* m_pMarkerMovie = nullptr;
    VScaleformValue m_spMarkerRoot;
    int32_t m_iState = kNotInitialised;
    int32_t m_iActiveMovie = kNoChannel;
    bool m_bContextsDirty = false;
    bool m_bReattachPending = false;
    std::map<uint32_t, HeadUpStatRecord*> m_mapStatRequests;
    std::map<uint32_t, HeadUpStatRecord*> m_mapIconWait;
    std::map<uint32_t, HeadUpStatRecord*> m_mapPortalRequests;
    std::map<uint32_t, HeadUpSpeechRecord*> m_mapSpeechRequests;
    std::map<uint32_t, HeadUpMarkerRecord*> m_mapMarkerRequests;
    uint32_t m_dwIconWaitStart = 0;
};
