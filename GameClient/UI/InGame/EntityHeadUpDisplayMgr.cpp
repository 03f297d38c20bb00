/*
 * Draws queued overhead plates one at a time through a state machine that shares three movies and
 * their render contexts. Requests put record pointers into maps by key, and Update takes one out,
 * switches to its channel and fills the movie. The context's user data then marks a plate as
 * pending: the render loop clears the target, lets the movie draw and reports back through
 * OnRenderFinished, which frees the machine for the next plate. Channel switches only set flags,
 * and the scene-begin callback brings the engine's context list in line. Init must succeed before
 * any plate is drawn.
 */
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"

#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/UI/Framework/QuillmarshPanelBase_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/Engine/IVRender2DInterface.h"
#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VColorRef.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/OS/Clock.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"
#include "Platform/UIRuntime/VisScaleformRenderHookDataObject_cl.h"

#include <string>

namespace
{
constexpr float kContextFov = 90.0f;
constexpr float kContextNearClip = 5.0f;
constexpr float kContextFarClip = 30000.0f;
// The transparent quad laid over a cleared plate texture: transparency type 2, flags 1.
constexpr uint32_t kClearQuadTransparency = 2;
constexpr uint32_t kClearQuadFlags = 1;
// The server option that lets a plate mark an enemy.
constexpr int32_t kEnemyMarkOption = 2;
constexpr int32_t kMovieGarbageCollect = 2;

// Picks the extension by the UI environment's load flag: "speechbubble" becomes
// GUI\speechbubble.gfx with gfxFlashLoad set, and GUI\speechbubble.swf without it.
std::string MovieFile(const char* name)
{
    return std::string("GUI\\") + name + (GetUIEnvironment().gfxFlashLoad ? ".gfx" : ".swf");
}

void Call(const VScaleformValue& root, const char* function, const VScaleformValueArg& args)
{
    root.Apply(function, args);
}

// Registration and deregistration both walk this one list, so a callback added here is also taken
// off again in DeInit and in the destructor.
VisCallback_cl* const kCallbacks[] = {&Vision::Callbacks.OnUpdateSceneBegin, &Vision::Callbacks.OnUpdateSceneFinished,
                                      &Vision::Callbacks.OnVideoChanged, &Vision::Callbacks.OnWorldDeInit};
} // namespace

void VTransparentScaleformMovieExclusiveRenderLoop::OnDoRenderLoop(void* userData)
{
    // A locked loop skips the finished report too, so the renderer stays in its drawing state and
    // its plate stays pending for a later pass.
    if (GetRenderLoopLock() == 1) return;
    bool cleared = false;
    // User data is set only while a plate is pending. A pass without it leaves the target as it is
    // and tells the hook so through the cleared flag.
    if (userData)
    {
        Vision::RenderLoopHelper.ClearScreen(VisRenderLoopHelper_cl::kClearAll, VColorRef(0, 0, 0, 0), 1.0f, 0);
        int32_t x = 0, y = 0, width = 0, height = 0;
        VisRenderContext_cl::GetCurrentContext()->GetViewport(x, y, width, height);
        IVRender2DInterface* overlay = Vision::RenderLoopHelper.BeginOverlayRendering();
        // The quad takes corner coordinates, not a size: a viewport at 10, 20 of 256 by 64 gives
        // the corners 10, 20 and 266, 84.
        overlay->DrawSolidQuad(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + width),
                               static_cast<float>(y + height), VColorRef(0, 0, 0, 0), kClearQuadTransparency,
                               kClearQuadFlags);
        Vision::RenderLoopHelper.EndOverlayRendering();
        cleared = true;
    }
    // With no active movie there is nothing to draw, and no finished report is made either.
    if (GetInstances().empty()) return;
    VisScaleformRenderHookDataObject_cl hook(&Vision::Callbacks.OnRenderHook, EntityHeadUpDisplayMgr::kMovieRenderEntry,
                                             GetInstances(), cleared);
    Vision::Callbacks.OnRenderHook.TriggerCallbacks(&hook);
    EntityHeadUpDisplayMgr& renderer = EntityHeadUpDisplayMgr::GetInstance();
    // The report comes after the hook has run, because it may take the movie out of this loop.
    // Only a pass that carries the renderer as its user data may end a drawing state.
    if (userData == &renderer) renderer.OnRenderFinished();
}

EntityHeadUpDisplayMgr::~EntityHeadUpDisplayMgr()
{
    for (VisCallback_cl* callback : kCallbacks)
        callback->DeregisterCallback(this);
}

EntityHeadUpDisplayMgr& EntityHeadUpDisplayMgr::GetInstance()
{
    return KeptInstance<EntityHeadUpDisplayMgr>::Get();
}

// Fills movie and root for one channel. On failure movie is null and root is left untouched, so
// the caller must stop there.
bool EntityHeadUpDisplayMgr::LoadChannelMovie(const char* name, VScaleformMovieInstance*& movie, VScaleformValue& root)
{
    std::string imeMovie;
    std::string imeConfig;
    QuillmarshPanelBase_cl::GetImePaths(imeMovie, imeConfig);
    movie = VScaleformManager::GlobalManager().LoadMovie(MovieFile(name), imeMovie.c_str(), imeConfig.c_str(), 0, 0,
                                                         -1, -1);
    if (!movie) return false;
    movie->GetVariable("_root", root);
    // The movie starts paused and hidden, the same condition in which DeactivateChannel leaves it,
    // until ActivateChannel wakes it.
    movie->SetAnotherRendering(true);
    movie->SetPaused(true);
    movie->SetVisible(false);
    return true;
}

// Needs the camera and the render loop to exist already, since the new context takes both. A null
// name leaves the context unnamed.
bool EntityHeadUpDisplayMgr::CreateChannelContext(VScaleformMovieInstance* movie,
                                                  VSmartPtr<VisRenderContext_cl>& context, const char* name)
{
    int32_t width = 0, height = 0;
    // The context takes the movie's authored size and the movie is then placed at 0, 0 with that
    // same size, so the two cover each other exactly.
    movie->GetAuthoredSize(width, height);
    context = new VisRenderContext_cl(m_spCamera.GetPtr(), kContextFov, kContextFov, width, height, kContextNearClip,
                                      kContextFarClip, 0);
    if (name) context->SetName(name);
    // Rendering stays off until ActivateChannel turns it on, so a fresh context is not put into
    // the engine's list by SyncEngineContexts.
    context->SetRenderingEnabled(false);
    context->SetRenderLoop(m_spRenderLoop.GetPtr());
    movie->AttachToRenderContext(context.GetPtr());
    movie->SetDimensions(0, 0, width, height);
    movie->SetHandleInput(false);
    return true;
}

bool EntityHeadUpDisplayMgr::Init()
{
    // Callbacks can arrive from here on, even when a later step fails, which is why the handlers
    // test each movie and context for null.
    for (VisCallback_cl* callback : kCallbacks)
        callback->RegisterCallback(this);
    if (!LoadChannelMovie("HeadUpStat", m_pStatMovie, m_spStatRoot)) return false;
    // Both objects are shared by all three contexts and must be made before the first
    // CreateChannelContext.
    m_spCamera = new VisContextCamera_cl;
    m_spRenderLoop = new VTransparentScaleformMovieExclusiveRenderLoop;
    if (!CreateChannelContext(m_pStatMovie, m_spStatContext, kStatContextName)) return false;
    if (!LoadChannelMovie("speechbubble", m_pSpeechMovie, m_spSpeechRoot)) return false;
    if (!CreateChannelContext(m_pSpeechMovie, m_spSpeechContext, nullptr)) return false;
    if (!LoadChannelMovie("targetmarker", m_pMarkerMovie, m_spMarkerRoot)) return false;
    if (!CreateChannelContext(m_pMarkerMovie, m_spMarkerContext, nullptr)) return false;
    // Reached only with all three channels built. In kInitial Update still draws nothing; a
    // request moves the state on to kReady.
    SetState(kInitial);
    return true;
}

// Returns pointers to the members themselves, so that ReleaseChannel can null them in place. Every
// value other than the stat and speech channels yields the marker parts, so callers must rule out
// kNoChannel first.
EntityHeadUpDisplayMgr::ChannelParts EntityHeadUpDisplayMgr::PartsOf(int32_t channel)
{
    switch (channel)
    {
    case kStatChannel: return {&m_spStatContext, &m_pStatMovie, &m_spStatRoot};
    case kSpeechChannel: return {&m_spSpeechContext, &m_pSpeechMovie, &m_spSpeechRoot};
    default: return {&m_spMarkerContext, &m_pMarkerMovie, &m_spMarkerRoot};
    }
}

// Works on a channel that was only partly built, since the context and the movie are tested
// separately.
void EntityHeadUpDisplayMgr::ReleaseChannel(int32_t channel)
{
    const ChannelParts parts = PartsOf(channel);
    if (VisRenderContext_cl* context = parts.context->GetPtr())
    {
        // The context lets go of the shared loop and leaves the engine's list before the last step
        // drops this class's reference to it.
        context->SetRenderLoop(nullptr);
        Vision::Contexts.RemoveContext(context);
        *parts.context = nullptr;
    }
    // The root value refers into the movie and the render loop holds a pointer to it, so both are
    // let go before the movie is unloaded.
    if (VScaleformMovieInstance* movie = *parts.movie)
    {
        *parts.root = VScaleformValue();
        if (m_spRenderLoop) m_spRenderLoop->RemoveInstance(movie);
        VScaleformManager::GlobalManager().UnloadMovie(movie);
        *parts.movie = nullptr;
    }
}

void EntityHeadUpDisplayMgr::DeInit()
{
    for (VisCallback_cl* callback : kCallbacks)
        callback->DeregisterCallback(this);
    // The channels go first because ReleaseChannel still needs the render loop to take the movies
    // out of it. State and queues are not touched here; Reset clears them.
    for (int32_t channel : {kStatChannel, kSpeechChannel, kMarkerChannel})
        ReleaseChannel(channel);
    m_spCamera = nullptr;
    m_spRenderLoop = nullptr;
}

void EntityHeadUpDisplayMgr::Reset()
{
    DeInit();
    m_iState = kNotInitialised;
    m_iActiveMovie = kNoChannel;
    m_bContextsDirty = false;
    m_bReattachPending = false;
    m_mapStatRequests.clear();
    m_mapIconWait.clear();
    m_mapPortalRequests.clear();
    m_mapSpeechRequests.clear();
    m_mapMarkerRequests.clear();
    m_dwIconWaitStart = 0;
}

void EntityHeadUpDisplayMgr::MoveToReady()
{
    // Only the two resting states are left. During a draw or an icon wait the request just stays
    // in its map, and before Init the state does not move.
    if (m_iState == kInitial || m_iState == kIdle) SetState(kReady);
}

// Keeps the pointer, not a copy, so the record must live until it is drawn or CancelDraws removes
// it. A second request for a waiting key replaces the first: key 7 asked for three times in a
// frame is drawn once, with the latest record.
void EntityHeadUpDisplayMgr::RequestStatDraw(uint32_t key, uint8_t kind, HeadUpStatRecord* record)
{
    MoveToReady();
    if (kind == kCharacter) m_mapStatRequests[key] = record;
    else if (kind == kPortal) m_mapPortalRequests[key] = record;
}

void EntityHeadUpDisplayMgr::RequestSpeechDraw(uint32_t key, uint8_t, HeadUpSpeechRecord* record)
{
    MoveToReady();
    m_mapSpeechRequests[key] = record;
}

void EntityHeadUpDisplayMgr::RequestMarkerDraw(uint32_t key, uint8_t kind, HeadUpMarkerRecord* record)
{
    MoveToReady();
    if (kind == kMonsterMarker) m_mapMarkerRequests[key] = record;
}

// Removes waiting work only. A plate already handed to its movie is not stopped, and the state
// does not change.
void EntityHeadUpDisplayMgr::CancelDraws(uint32_t key, uint8_t kind)
{
    switch (kind)
    {
    case kCharacter:
        m_mapStatRequests.erase(key);
        m_mapIconWait.erase(key);
        break;
    case kPortal: m_mapPortalRequests.erase(key); break;
    case kSpeechBubble: m_mapSpeechRequests.erase(key); break;
    case kMonsterMarker: m_mapMarkerRequests.erase(key); break;
    default: break;
    }
}

// Plates in the icon wait are not counted, as they have already left their request map.
bool EntityHeadUpDisplayMgr::NothingWaits() const
{
    return m_mapStatRequests.empty() && m_mapPortalRequests.empty() && m_mapSpeechRequests.empty() &&
           m_mapMarkerRequests.empty();
}

size_t EntityHeadUpDisplayMgr::GetWaitingCount() const
{
    return m_mapStatRequests.size() + m_mapPortalRequests.size() + m_mapSpeechRequests.size() +
           m_mapMarkerRequests.size();
}

void EntityHeadUpDisplayMgr::Update()
{
    // The icon wait blocks every channel, since the stat movie still holds the waiting plate's
    // content. At 2000 ms elapsed the wait goes on; at 2001 ms the queue moves again.
    if (m_iState == kIconWait)
    {
        if (OS::TicksElapsed(m_dwIconWaitStart, OS::GetTickCount()) > kIconWaitMs) SetState(kReady);
        return;
    }
    // The drawing states are left through OnRenderFinished, not here, so no second plate can start
    // while one is being drawn.
    if (m_iState != kReady) return;
    if (NothingWaits())
    {
        SetState(kIdle);
        return;
    }
    // Portals are served only when no character plate waits. The map is ordered, so begin() is the
    // lowest key.
    for (auto* stats : {&m_mapStatRequests, &m_mapPortalRequests})
    {
        if (stats->empty()) continue;
        const auto first = stats->begin();
        // Key and record are copied out before the erase, which invalidates the iterator.
        const uint32_t key = first->first;
        HeadUpStatRecord* record = first->second;
        stats->erase(first);
        // The state is set before the draw because DrawStat may itself move on to kReady or
        // kIconWait, and a later SetState would overwrite that.
        SetState(kDrawingStat);
        DrawStat(key, record);
        return;
    }
    if (!m_mapSpeechRequests.empty())
    {
        HeadUpSpeechRecord* record = m_mapSpeechRequests.begin()->second;
        m_mapSpeechRequests.erase(m_mapSpeechRequests.begin());
        SetState(kDrawingSpeech);
        DrawSpeech(record);
        return;
    }
    // NothingWaits was false and the other three maps are empty, so the marker map must hold an
    // entry and begin() is valid.
    HeadUpMarkerRecord* record = m_mapMarkerRequests.begin()->second;
    m_mapMarkerRequests.erase(m_mapMarkerRequests.begin());
    SetState(kDrawingMarker);
    DrawMarker(record);
}

// Pushes the record into the stat movie, then either arms the context for the next render pass or
// parks the plate until its icon arrives.
void EntityHeadUpDisplayMgr::DrawStat(uint32_t key, HeadUpStatRecord* record)
{
    if (m_iState == kNotInitialised || !m_spStatRoot.IsObject()) return;
    const HeadUpStatRecord& stat = *record;
    // Functions are looked up in the movie by these strings and take their arguments by position,
    // so spelling and order must match the movie; the compiler checks neither.
    Call(m_spStatRoot, "SetStatText",
         VScaleformValueArg{VScaleformValue(stat.text1), VScaleformValue(stat.text3), VScaleformValue(stat.text4),
                            VScaleformValue(stat.text5), VScaleformValue(stat.text6), VScaleformValue(stat.relation),
                            VScaleformValue(stat.text7), VScaleformValue(stat.text2), VScaleformValue(key)});
    Call(m_spStatRoot, "SetGagueVisible", VScaleformValueArg{VScaleformValue(stat.gaugeVisible)});
    Call(m_spStatRoot, "SetGaugeInfo",
         VScaleformValueArg{VScaleformValue(stat.gaugeValue1), VScaleformValue(stat.gaugeValue2)});
    Call(m_spStatRoot, "SetPointVisible", VScaleformValueArg{VScaleformValue(stat.pointVisible)});
    Call(m_spStatRoot, "SetPointInfo", VScaleformValueArg{VScaleformValue(stat.pointValue)});
    // A mark of -1 makes no call at all. A mark of 1 gives true only with the server option on; 0,
    // or 1 with the option off, gives false.
    if (stat.enemyMark != -1)
    {
        const bool enemy = stat.enemyMark == 1 && CServerOptionManager::GetInstance().GetServerOption(kEnemyMarkOption);
        Call(m_spStatRoot, "SetStatEnemy", VScaleformValueArg{VScaleformValue(enemy)});
    }
    VScaleformValue iconLoaded;
    if (!m_spStatRoot.GetMember("IsLoadCompleteIcon", iconLoaded) || !iconLoaded.IsBool())
    {
        // A movie that cannot say whether the icon is there would hold the renderer in this state for ever:
        // the plate is given up and the next request goes on.
        SetState(kReady);
        return;
    }
    if (iconLoaded.GetBool())
    {
        // Target and user data go together: the user data makes the render loop clear this texture
        // and report the pass, which ends kDrawingStat.
        m_spStatContext->SetRenderTarget(0, stat.texture.GetPtr());
        m_spStatContext->SetUserData(this);
        m_spStatRoot.Apply("SetRePostion");
        return;
    }
    // The plate's texture is not bound yet; OnLeagueIconLoaded finds the record by its key and
    // binds it then.
    m_spStatContext->SetRenderTarget(0, nullptr);
    m_mapIconWait[key] = record;
    SetState(kIconWait);
}

void EntityHeadUpDisplayMgr::DrawSpeech(HeadUpSpeechRecord* record)
{
    if (m_iState == kNotInitialised || !m_spSpeechContext) return;
    // The context is armed before the root is tested, so the pass can still report and release the
    // state when the movie root is not usable.
    m_spSpeechContext->SetRenderTarget(0, record->texture.GetPtr());
    m_spSpeechContext->SetUserData(this);
    if (!m_spSpeechRoot.IsObject()) return;
    // The movie is reused for every bubble, so the lines of the previous one are removed first.
    m_spSpeechRoot.Apply("RemoveSpeechBubble");
    // The second bound keeps the index below kMaxLines even if the record claims more lines. A
    // count of 0 leaves the bubble empty.
    for (int32_t line = 0; line < record->lineCount && line < HeadUpSpeechRecord::kMaxLines; ++line)
        Call(m_spSpeechRoot, "SetSpeech",
             VScaleformValueArg{VScaleformValue(record->chatKind), VScaleformValue(record->speakerId),
                                VScaleformValue(record->lines[line])});
}

void EntityHeadUpDisplayMgr::DrawMarker(HeadUpMarkerRecord* record)
{
    if (m_iState == kNotInitialised || !m_spMarkerContext) return;
    m_spMarkerContext->SetRenderTarget(0, record->texture.GetPtr());
    m_spMarkerContext->SetUserData(this);
    if (m_spMarkerRoot.IsObject())
        Call(m_spMarkerRoot, "SetMakerType", VScaleformValueArg{VScaleformValue(record->markerType)});
}

// Ends the current draw, whose context is found from the state and therefore read before SetState
// changes it.
void EntityHeadUpDisplayMgr::OnRenderFinished()
{
    VisRenderContext_cl* drawn = nullptr;
    switch (m_iState)
    {
    case kDrawingStat: drawn = m_spStatContext.GetPtr(); break;
    case kDrawingSpeech: drawn = m_spSpeechContext.GetPtr(); break;
    case kDrawingMarker: drawn = m_spMarkerContext.GetPtr(); break;
    default: return;
    }
    // kReady keeps the channel active, so a following plate of the same channel needs no switch;
    // kIdle shuts it down.
    SetState(NothingWaits() ? kIdle : kReady);
    // Without this the context's next pass would clear the finished texture and report a second
    // time.
    if (drawn) drawn->SetUserData(nullptr);
}

void EntityHeadUpDisplayMgr::OnLeagueIconLoaded(uint32_t key)
{
    const auto found = m_mapIconWait.find(key);
    // A key that was cancelled or never waited is ignored. The record is read through the
    // iterator, so the entry is erased last.
    if (found == m_mapIconWait.end() || !m_spStatContext) return;
    m_spStatContext->SetRenderTarget(0, found->second->texture.GetPtr());
    m_spStatContext->SetUserData(this);
    m_mapIconWait.erase(found);
}

void EntityHeadUpDisplayMgr::GetMovieSize(uint8_t kind, int32_t& width, int32_t& height) const
{
    // Characters and portals share the stat movie, and any other kind falls to it as well.
    const VScaleformMovieInstance* movie = kind == kSpeechBubble   ? m_pSpeechMovie
                                           : kind == kMonsterMarker ? m_pMarkerMovie
                                                                    : m_pStatMovie;
    if (movie) movie->GetAuthoredSize(width, height);
}

// Switches the channel off on this side only; the context leaves the engine's list when
// SyncEngineContexts next runs, for which the dirty flag is set.
void EntityHeadUpDisplayMgr::DeactivateChannel(int32_t channel)
{
    const ChannelParts parts = PartsOf(channel);
    m_bContextsDirty = true;
    m_iActiveMovie = kNoChannel;
    if (VScaleformMovieInstance* movie = *parts.movie)
    {
        if (m_spRenderLoop) m_spRenderLoop->RemoveInstance(movie);
        movie->SetPaused(true);
        movie->SetVisible(false);
    }
    if (VisRenderContext_cl* context = parts.context->GetPtr()) context->SetRenderingEnabled(false);
}

// The mirror of DeactivateChannel. It does not look for another active channel, so SetState must
// have switched that one off before.
void EntityHeadUpDisplayMgr::ActivateChannel(int32_t channel)
{
    const ChannelParts parts = PartsOf(channel);
    m_bContextsDirty = true;
    m_iActiveMovie = channel;
    if (VScaleformMovieInstance* movie = *parts.movie)
    {
        if (m_spRenderLoop) m_spRenderLoop->AddInstance(movie);
        movie->SetPaused(false);
        movie->SetVisible(true);
    }
    if (VisRenderContext_cl* context = parts.context->GetPtr()) context->SetRenderingEnabled(true);
}

void EntityHeadUpDisplayMgr::SetState(int32_t state)
{
    // Setting the same state again has no effect, so it neither switches a channel nor restarts
    // the icon timer.
    if (state == m_iState) return;
    // The channel each drawing state needs; another active channel gives way to it first.
    const auto switchTo = [this](int32_t channel)
    {
        // DeactivateChannel resets m_iActiveMovie, which lets the next test pass. From channel 1
        // to 2: 1 is switched off, the field becomes 0, then 2 is activated. If 2 is already
        // active, neither call runs.
        if (m_iActiveMovie != kNoChannel && m_iActiveMovie != channel) DeactivateChannel(m_iActiveMovie);
        if (m_iActiveMovie == kNoChannel) ActivateChannel(channel);
    };
    switch (state)
    {
    case kIdle:
        if (m_iActiveMovie != kNoChannel) DeactivateChannel(m_iActiveMovie);
        break;
    case kDrawingStat: switchTo(kStatChannel); break;
    case kIconWait: m_dwIconWaitStart = OS::GetTickCount(); break;
    case kDrawingSpeech: switchTo(kSpeechChannel); break;
    case kDrawingMarker: switchTo(kMarkerChannel); break;
    // kReady and kInitial leave the active channel as it is.
    default: break;
    }
    m_iState = state;
}

void EntityHeadUpDisplayMgr::ReattachMovies()
{
    if (m_pMarkerMovie) m_pMarkerMovie->AttachToRenderContext(m_spMarkerContext.GetPtr());
    if (m_pSpeechMovie) m_pSpeechMovie->AttachToRenderContext(m_spSpeechContext.GetPtr());
    if (m_pStatMovie) m_pStatMovie->AttachToRenderContext(m_spStatContext.GetPtr());
}

// Goes over all three contexts instead of tracking which one changed, and takes each context's own
// rendering flag as the truth.
void EntityHeadUpDisplayMgr::SyncEngineContexts()
{
    for (VisRenderContext_cl* context : {m_spStatContext.GetPtr(), m_spSpeechContext.GetPtr(), m_spMarkerContext.GetPtr()})
    {
        if (!context) continue;
        if (context->IsRenderingEnabled()) Vision::Contexts.AddContext(context);
        else Vision::Contexts.RemoveContext(context);
    }
}

void EntityHeadUpDisplayMgr::OnHandleCallback(IVisCallbackDataObject_cl* data)
{
    if (!data) return;
    if (data->m_pSender == &Vision::Callbacks.OnUpdateSceneBegin)
    {
        // Movies are attached to their contexts again before the context list is updated. Each
        // flag is lowered before its work, so a change raised during the work is kept for the next
        // scene begin.
        if (m_bReattachPending)
        {
            m_bReattachPending = false;
            ReattachMovies();
        }
        if (m_bContextsDirty)
        {
            m_bContextsDirty = false;
            SyncEngineContexts();
        }
    }
    else if (data->m_pSender == &Vision::Callbacks.OnVideoChanged)
    {
        // Only noted here; the movies are attached again at the next scene begin.
        m_bReattachPending = true;
    }
    else if (data->m_pSender == &Vision::Callbacks.OnWorldDeInit)
    {
        if (m_pStatMovie) m_pStatMovie->ForceCollectGarbage(kMovieGarbageCollect);
    }
}
