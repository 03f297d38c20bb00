// The overhead renderer: three plate movies drawn by off-screen contexts into the textures of the plates they
// hold, one queued plate a frame (lowest key first; name plates, portals, bubbles, markers), the next only after
// the render pass of the previous one; a name plate waits for its league icon at most 2000 ms.
#include "GameClient/UI/InGame/EntityHeadUpDisplayMgr.h"

#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisRenderContextManager_cl.h"
#include "Platform/Engine/VisRenderLoopHelper_cl.h"
#include "Platform/OS/Testing.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VisScaleformRenderHookDataObject_cl.h"
#include "tests/Support/SampleMovies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using RendererState = EntityHeadUpDisplayMgr::State;

// What the Flash plug-in was asked to draw: the movie and the texture it went into.
class DrawRecorder : public IVisCallbackHandler_cl
{
public:
    // The pointers are kept for comparison and own nothing, so the movies and textures must
    // outlive the checks. A null target is a valid entry: it means the movie was rendered while no
    // plate was attached.
    struct Draw
    {
        VScaleformMovieInstance* movie;
        VisRenderableTexture_cl* target;
        bool cleared;
    };
    // Other users of the render hook also arrive here. The cast and the entry number let through
    // just the pass in which the overhead movies are drawn. The target is read from the current
    // context during the callback, since the renderer may attach another texture afterwards.
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        auto* hook = dynamic_cast<VisScaleformRenderHookDataObject_cl*>(data);
        if (!hook || hook->m_iEntryConst != EntityHeadUpDisplayMgr::kMovieRenderEntry) return;
        for (VScaleformMovieInstance* movie : hook->m_instances)
            draws.push_back({movie, VisRenderContext_cl::GetCurrentContext()->GetRenderTarget(0), hook->m_bCleared});
    }
    std::vector<Draw> draws;
};

// Each call creates a separate texture, so a test can tell by its address which plate was drawn.
// The size differs from every authored movie size set below, so a context that copied it from the
// texture would be noticed.
VSmartPtr<VisRenderableTexture_cl> MakeTexture()
{
    VisRenderableTextureConfig_t config;
    config.m_iWidth = 100;
    config.m_iHeight = 100;
    config.m_eFormat = 2;
    return VSmartPtr<VisRenderableTexture_cl>(VisRenderableTexture_cl::Create("RenderTexture", config));
}

class EntityHeadUpDisplayMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The clock stands still at this value, so the icon wait advances just by what a test adds
        // with AdvanceTickCount.
        OS::Testing::SetTickCount(100000);
        GetUIEnvironment().gfxFlashLoad = true;
        RegisterMovies(true);
        // The engine's callback list keeps a pointer to this fixture's recorder. TearDown has to
        // take it out again before the recorder is destroyed.
        Vision::Callbacks.OnRenderHook += &recorder;
    }
    void TearDown() override
    {
        Vision::Callbacks.OnRenderHook -= &recorder;
        // The renderer is a singleton and keeps movies, contexts and queued plates between tests.
        // It is reset while the UI runtime still exists, and the runtime itself goes last, after
        // the check for unknown movie names.
        renderer.Reset();
        UIManager::GetInstance().SetRenderLoopLock(0);
        CServerOptionManager::GetInstance().ApplyServerOptions({});
        Testing::ExpectNoMissingMovieNames();
        UIRuntime::Testing::Reset();
    }
    // The shipped overhead movies, the plate and the bubble authored at sizes of their own so that the contexts
    // show whose size they took; the plate's icon mark as given, undefined without `iconMember`.
    static void RegisterMovies(bool iconMember, bool iconLoaded = true)
    {
        ScaleformMovieScript stat = Testing::SampleMovie("HeadUpStat");
        stat.AuthoredSize(128, 64);
        // The member has three forms: true for a loaded icon, false for one still loading, and
        // undefined when iconMember is off. The renderer treats each one differently. A test that
        // needs another form registers the movies again before Init loads them.
        stat.Member("IsLoadCompleteIcon", iconMember ? VScaleformValue(iconLoaded) : VScaleformValue());
        // Just the .gfx names are registered, so a renderer told to load .swf movies finds none.
        VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\HeadUpStat.gfx", stat);
        ScaleformMovieScript speech = Testing::SampleMovie("speechbubble");
        speech.AuthoredSize(200, 150);
        VScaleformManager::GlobalManager().RegisterMovieScript("GUI\\speechbubble.gfx", speech);
        Testing::RegisterSampleMovie("GUI\\targetmarker.gfx", "targetmarker");
    }
    // One client frame as far as the renderer sees it: the scene-update callback, the render pass, then the
    // scene manager's update.
    void Frame()
    {
        // The order matters: a context switched on by Update joins the engine's list at the next
        // scene update and is rendered in the pass after it. A plate started at the end of one
        // frame is therefore drawn in the following one.
        Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
        Vision::Contexts.RenderFrame();
        renderer.Update();
    }
    // The names come in the order in which plates were started, counted from the loading of the
    // movie. A plate that is started but still waits for its icon is included, so this list can be
    // longer than the list of draws.
    std::vector<std::u16string> StatTextsSent() const
    {
        std::vector<std::u16string> names;
        for (const ScaleformInvocation& call : renderer.GetStatMovie()->Invocations())
            if (call.function == "SetStatText") names.push_back(call.args[0].GetStringW());
        return names;
    }

    // This is the one shared instance, so every test begins with what the previous TearDown left,
    // a renderer that has not been initialised.
    EntityHeadUpDisplayMgr& renderer = EntityHeadUpDisplayMgr::GetInstance();
    DrawRecorder recorder;
};

TEST_F(EntityHeadUpDisplayMgrTest, InitLoadsTheThreeMoviesPausedAndHiddenWithSwitchedOffContexts)
{
    // Init must leave nothing running: the movies are hidden and paused and take no input, and the
    // contexts are outside the engine's list until a plate needs them.
    ASSERT_TRUE(renderer.Init());
    EXPECT_EQ(renderer.GetState(), RendererState::kInitial);
    for (VScaleformMovieInstance* movie : {renderer.GetStatMovie(), renderer.GetSpeechMovie(), renderer.GetMarkerMovie()})
    {
        ASSERT_NE(movie, nullptr);
        EXPECT_TRUE(movie->IsPaused());
        EXPECT_FALSE(movie->IsVisible());
        EXPECT_TRUE(movie->IsAnotherRendering());
        EXPECT_FALSE(movie->GetHandleInput());
    }
    EXPECT_STREQ(renderer.GetStatContext()->GetName(), "HeadupDisplayRenderContext");
    EXPECT_STREQ(renderer.GetSpeechContext()->GetName(), "");
    // 128 by 64 is the authored size given to the plate movie in RegisterMovies, which shows that
    // the context takes its size from the movie.
    EXPECT_EQ(renderer.GetStatContext()->GetWidth(), 128);
    EXPECT_EQ(renderer.GetStatContext()->GetHeight(), 64);
    EXPECT_FALSE(renderer.GetStatContext()->IsRenderingEnabled());
    EXPECT_FALSE(Vision::Contexts.IsRegistered(renderer.GetStatContext()));
    EXPECT_EQ(renderer.GetMarkerMovie()->GetRenderContext(), renderer.GetMarkerContext());

    // Both start at 1 so that a call that wrote nothing would fail the checks.
    int32_t width = 1, height = 1;
    renderer.GetMovieSize(EntityHeadUpDisplayMgr::kSpeechBubble, width, height);
    EXPECT_EQ(width, 200);
    EXPECT_EQ(height, 150);
}

TEST_F(EntityHeadUpDisplayMgrTest, LooseDataLoadTheSwfMoviesAndAMissingMovieStopsInit)
{
    GetUIEnvironment().gfxFlashLoad = false;
    // With the flag off, Init asks for .swf movies, finds none and reports failure without leaving
    // the uninitialised state.
    EXPECT_FALSE(renderer.Init()); // only the ".gfx" movies exist
    EXPECT_EQ(renderer.GetState(), RendererState::kNotInitialised);

    HeadUpStatRecord record;
    record.texture = MakeTexture();
    // A request is accepted in that state and stays in the queue, where it can be counted. Update
    // does not start it, so the frame below changes nothing.
    renderer.RequestStatDraw(5, EntityHeadUpDisplayMgr::kCharacter, &record);
    Frame();
    EXPECT_EQ(renderer.GetState(), RendererState::kNotInitialised); // stored, never drawn
    EXPECT_EQ(renderer.GetWaitingCount(), 1u);
    // The flag is process-wide, so it is put back before the test ends.
    GetUIEnvironment().gfxFlashLoad = true;
}

// The queue is keyed, so the second request replaces the first one's record and does not add an
// entry. The first record has no texture, and its text never reaches the movie.
TEST_F(EntityHeadUpDisplayMgrTest, TwoRequestsForOneKeyDrawOnceWithTheLastRecord)
{
    ASSERT_TRUE(renderer.Init());
    HeadUpStatRecord first, last;
    first.text1 = u"Old name";
    last.text1 = u"New name";
    last.texture = MakeTexture();
    renderer.RequestStatDraw(9, EntityHeadUpDisplayMgr::kCharacter, &first);
    renderer.RequestStatDraw(9, EntityHeadUpDisplayMgr::kCharacter, &last);
    // The first frame starts the plate at its end and the second one draws it. The frames after
    // that show that it is not drawn again and that the renderer comes to rest.
    for (int frame = 0; frame < 4; ++frame)
        Frame();
    EXPECT_EQ(StatTextsSent(), (std::vector<std::u16string>{u"New name"}));
    ASSERT_EQ(recorder.draws.size(), 1u);
    EXPECT_EQ(recorder.draws[0].target, last.texture.GetPtr());
    EXPECT_TRUE(recorder.draws[0].cleared);
    EXPECT_EQ(renderer.GetState(), RendererState::kIdle);
    EXPECT_FALSE(renderer.GetStatMovie()->IsVisible()); // idle: paused, hidden, out of the engine's list
    EXPECT_FALSE(Vision::Contexts.IsRegistered(renderer.GetStatContext()));
}

TEST_F(EntityHeadUpDisplayMgrTest, LowestKeyFirstThenTheBubbleOnePlateAPass)
{
    ASSERT_TRUE(renderer.Init());
    HeadUpStatRecord seven, three;
    seven.text1 = u"seven";
    three.text1 = u"three";
    seven.texture = MakeTexture();
    three.texture = MakeTexture();
    HeadUpSpeechRecord speech;
    speech.texture = MakeTexture();
    speech.lineCount = 1;
    speech.lines[0] = u"hello";
    // The requests come in the order 7, 3, so drawing 3 first proves the sorting by key. The
    // bubble also uses key 7 but does not displace the plate with that key, because each type of
    // plate has its own queue.
    renderer.RequestStatDraw(7, EntityHeadUpDisplayMgr::kCharacter, &seven);
    renderer.RequestStatDraw(3, EntityHeadUpDisplayMgr::kCharacter, &three);
    renderer.RequestSpeechDraw(7, EntityHeadUpDisplayMgr::kSpeechBubble, &speech);
    EXPECT_EQ(renderer.GetState(), RendererState::kReady);

    renderer.Update(); // key 3 is started; its context joins the engine's list at the next scene update
    EXPECT_EQ(renderer.GetState(), RendererState::kDrawingStat);
    EXPECT_EQ(StatTextsSent(), (std::vector<std::u16string>{u"three"}));
    // The plate movie is shared, so starting key 7 now would overwrite the text of key 3 before it
    // was rendered. Update has to wait until the render pass has been through.
    renderer.Update(); // nothing new while the pass has not run
    EXPECT_EQ(StatTextsSent().size(), 1u);

    const std::vector<VisRenderableTexture_cl*> expected = {three.texture.GetPtr(), seven.texture.GetPtr(),
                                                            speech.texture.GetPtr()};
    // Three plates need a start and a pass each, and six frames leave room for both.
    for (int frame = 0; frame < 6; ++frame)
        Frame();
    std::vector<VisRenderableTexture_cl*> drawn;
    for (const DrawRecorder::Draw& draw : recorder.draws)
        drawn.push_back(draw.target);
    // This is an assertion that ends the test, because the next line indexes the third draw.
    ASSERT_EQ(drawn, expected);
    EXPECT_EQ(recorder.draws[2].movie, renderer.GetSpeechMovie());
    EXPECT_EQ(StatTextsSent(), (std::vector<std::u16string>{u"three", u"seven"}));
    // The old bubble is removed before the new line is set. The movie is used for one bubble after
    // another, so text from the previous one would otherwise remain in it.
    EXPECT_EQ(renderer.GetSpeechMovie()->Invocations(),
              (std::vector<ScaleformInvocation>{{"RemoveSpeechBubble", {}},
                                                {"SetSpeech", {VScaleformValue(0), VScaleformValue(0),
                                                               VScaleformValue(u"hello")}}}));
    EXPECT_EQ(renderer.GetState(), RendererState::kIdle);
}

TEST_F(EntityHeadUpDisplayMgrTest, RequestsOfOtherKindsAreDropped)
{
    ASSERT_TRUE(renderer.Init());
    HeadUpStatRecord stat;
    HeadUpMarkerRecord marker;
    struct Case
    {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Renderer and
        // records are passed in, so one loop can run requests of both types.
        void (*request)(EntityHeadUpDisplayMgr&, HeadUpStatRecord&, HeadUpMarkerRecord&);
    };
    const Case cases[] = {
        {"stat kind 2", [](auto& r, auto& s, auto&) { r.RequestStatDraw(1, 2, &s); }},
        {"stat kind 3", [](auto& r, auto& s, auto&) { r.RequestStatDraw(1, 3, &s); }},
        {"marker kind 0", [](auto& r, auto&, auto& m) { r.RequestMarkerDraw(1, 0, &m); }},
        {"marker kind 2", [](auto& r, auto&, auto& m) { r.RequestMarkerDraw(1, 2, &m); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.request(renderer, stat, marker);
        EXPECT_EQ(renderer.GetWaitingCount(), 0u);
    }
    // The same record with the accepted kind is queued, which shows that the earlier marker
    // requests were refused for their kind and not for their contents.
    renderer.RequestMarkerDraw(1, EntityHeadUpDisplayMgr::kMonsterMarker, &marker);
    EXPECT_EQ(renderer.GetWaitingCount(), 1u);
}

TEST_F(EntityHeadUpDisplayMgrTest, APlateWhoseIconIsLoadingWaitsExactly2000MsThenTheNextGoesOn)
{
    // The icon is registered as still loading, so the first plate enters the wait as soon as it is
    // started.
    RegisterMovies(true, false);
    ASSERT_TRUE(renderer.Init());
    HeadUpStatRecord waiting, next;
    waiting.texture = MakeTexture();
    next.texture = MakeTexture();
    renderer.RequestStatDraw(1, EntityHeadUpDisplayMgr::kCharacter, &waiting);
    renderer.RequestStatDraw(2, EntityHeadUpDisplayMgr::kCharacter, &next);
    renderer.Update();
    EXPECT_EQ(renderer.GetState(), RendererState::kIconWait);
    EXPECT_TRUE(renderer.IsWaitingForIcon(1));
    // No texture is attached during the wait. The movie may be rendered meanwhile, but a plate
    // with an unfinished icon does not reach its texture.
    EXPECT_EQ(renderer.GetStatContext()->GetRenderTarget(0), nullptr);

    // The wait began at 100000, so at 102000 exactly 2000 ms have passed and it still holds. One
    // more millisecond ends it: the limit has to be exceeded, not just reached.
    OS::Testing::AdvanceTickCount(2000);
    Frame();
    EXPECT_EQ(renderer.GetState(), RendererState::kIconWait);
    for (const DrawRecorder::Draw& draw : recorder.draws) // the movie plays on, but into no plate
        EXPECT_EQ(draw.target, nullptr);
    OS::Testing::AdvanceTickCount(1);
    renderer.Update();
    EXPECT_EQ(renderer.GetState(), RendererState::kReady);
    // Giving up takes one Update and starting the next plate takes another. Key 1 is not
    // forgotten: it stays on the icon list, so a late icon can still complete it.
    renderer.Update();
    EXPECT_EQ(StatTextsSent().size(), 2u); // key 2 now
    EXPECT_TRUE(renderer.IsWaitingForIcon(1));
}

TEST_F(EntityHeadUpDisplayMgrTest, TheIconArrivingDrawsTheWaitingPlate)
{
    RegisterMovies(true, false);
    ASSERT_TRUE(renderer.Init());
    HeadUpStatRecord waiting;
    waiting.texture = MakeTexture();
    renderer.RequestStatDraw(4, EntityHeadUpDisplayMgr::kCharacter, &waiting);
    renderer.Update();
    ASSERT_EQ(renderer.GetState(), RendererState::kIconWait);
    // The stat movie's "onLoadLeagueIconComplete": the HUD moves the renderer on and hands the key over.
    renderer.SetState(RendererState::kReady);
    // The key leads back to the record put aside at the start of the wait. Its texture is attached
    // to the context, and the key leaves the icon list. The state was moved on beforehand, as the
    // renderer would otherwise still be in the icon wait.
    renderer.OnLeagueIconLoaded(4);
    EXPECT_FALSE(renderer.IsWaitingForIcon(4));
    EXPECT_EQ(renderer.GetStatContext()->GetRenderTarget(0), waiting.texture.GetPtr());
}

// An undefined member is not the same as false: false makes the renderer wait, while undefined
// lets it go straight to ready. Otherwise a movie without this member would delay each plate by
// the full time limit.
TEST_F(EntityHeadUpDisplayMgrTest, AMovieThatCannotSayWhetherItsIconLoadedDoesNotHoldTheRenderer)
{
    RegisterMovies(false);
    ASSERT_TRUE(renderer.Init());
    HeadUpStatRecord first, second;
    first.texture = MakeTexture();
    second.texture = MakeTexture();
    renderer.RequestStatDraw(1, EntityHeadUpDisplayMgr::kCharacter, &first);
    renderer.RequestStatDraw(2, EntityHeadUpDisplayMgr::kCharacter, &second);
    renderer.Update();
    // The first plate is already finished with after one Update, so the second one is started by
    // the next call.
    EXPECT_EQ(renderer.GetState(), RendererState::kReady);
    renderer.Update();
    EXPECT_EQ(StatTextsSent().size(), 2u);
}

TEST_F(EntityHeadUpDisplayMgrTest, DestroyedPlatesLeaveTheQueueAndTheIconWait)
{
    RegisterMovies(true, false);
    ASSERT_TRUE(renderer.Init());
    HeadUpStatRecord waiting, character, portal;
    HeadUpSpeechRecord speech;
    HeadUpMarkerRecord marker;
    // No record here has a texture, which is enough because no frame is rendered. Key 1 is started
    // first so that it leaves the queue for the icon list, and the count of 4 below covers just
    // the later requests.
    renderer.RequestStatDraw(1, EntityHeadUpDisplayMgr::kCharacter, &waiting);
    renderer.Update();
    ASSERT_TRUE(renderer.IsWaitingForIcon(1));
    renderer.RequestStatDraw(2, EntityHeadUpDisplayMgr::kCharacter, &character);
    renderer.RequestStatDraw(3, EntityHeadUpDisplayMgr::kPortal, &portal);
    renderer.RequestSpeechDraw(4, EntityHeadUpDisplayMgr::kSpeechBubble, &speech);
    renderer.RequestMarkerDraw(5, EntityHeadUpDisplayMgr::kMonsterMarker, &marker);
    EXPECT_EQ(renderer.GetWaitingCount(), 4u);
    // A plate can be in the queue or in the icon wait when its owner goes away, so cancelling has
    // to look in both. A record left behind would be used after its owner is gone.
    renderer.CancelDraws(1, EntityHeadUpDisplayMgr::kCharacter);
    renderer.CancelDraws(2, EntityHeadUpDisplayMgr::kCharacter);
    renderer.CancelDraws(3, EntityHeadUpDisplayMgr::kPortal);
    renderer.CancelDraws(4, EntityHeadUpDisplayMgr::kSpeechBubble);
    // Key and kind must both match, so this call leaves the marker with key 5 in the queue.
    renderer.CancelDraws(5, 7); // another kind: nothing
    EXPECT_FALSE(renderer.IsWaitingForIcon(1));
    EXPECT_EQ(renderer.GetWaitingCount(), 1u);
    renderer.CancelDraws(5, EntityHeadUpDisplayMgr::kMonsterMarker);
    EXPECT_EQ(renderer.GetWaitingCount(), 0u);
}

TEST_F(EntityHeadUpDisplayMgrTest, WhileTheRenderLoopIsLockedNothingIsClearedOrReported)
{
    ASSERT_TRUE(renderer.Init());
    HeadUpMarkerRecord marker;
    marker.texture = MakeTexture();
    marker.markerType = 2;
    renderer.RequestMarkerDraw(8, EntityHeadUpDisplayMgr::kMonsterMarker, &marker);
    renderer.Update();
    EXPECT_EQ(renderer.GetMarkerMovie()->Invocations(),
              (std::vector<ScaleformInvocation>{{"SetMakerType", {VScaleformValue(2)}}}));
    // The lock is set after the marker was started, so the renderer is caught between the start
    // and the pass. It has to stay in the drawing state, since leaving it would lose the plate.
    UIManager::GetInstance().SetRenderLoopLock(1);
    // The calls recorded so far are thrown away here, so the check after the two frames sees just
    // what happened under the lock.
    Vision::RenderLoopHelper.TakeCalls();
    Frame();
    Frame();
    EXPECT_EQ(renderer.GetState(), RendererState::kDrawingMarker);
    EXPECT_TRUE(recorder.draws.empty());
    EXPECT_TRUE(Vision::RenderLoopHelper.TakeCalls().empty());
    UIManager::GetInstance().SetRenderLoopLock(0);
    // One frame is enough after the unlock, because the marker was still attached and waiting for
    // its pass.
    Frame();
    EXPECT_EQ(renderer.GetState(), RendererState::kIdle);
    ASSERT_EQ(recorder.draws.size(), 1u);
    // The pass cleared the texture and laid a transparent quad over the whole viewport.
    const std::vector<VisOverlayQuad>& quads = Vision::RenderLoopHelper.GetOverlay().GetQuads();
    ASSERT_FALSE(quads.empty());
    // This movie was registered without a size of its own in the test, so 62 by 53 is the size its
    // sample brings along.
    EXPECT_EQ(quads.back().right, 62.0f);
    EXPECT_EQ(quads.back().bottom, 53.0f);
    EXPECT_EQ(quads.back().color, VColorRef(0, 0, 0, 0));
    EXPECT_EQ(quads.back().transparency, 2u);
    // After the pass the context holds no user data, so nothing in it still refers to the finished
    // plate.
    EXPECT_EQ(renderer.GetMarkerContext()->GetUserData(), nullptr);
}

// The call to the movie carries true when the mark is 1 and the option is on, and false when
// either is off. A mark of -1 means that the movie is not called at all, which differs from a call
// with false.
TEST_F(EntityHeadUpDisplayMgrTest, TheEnemyMarkFollowsTheServerOption)
{
    struct Case
    {
        int32_t mark;
        uint8_t option;
        std::vector<ScaleformInvocation> enemyCalls;
    };
    const Case cases[] = {
        {-1, 1, {}},
        {1, 1, {{"SetStatEnemy", {VScaleformValue(true)}}}},
        {1, 0, {{"SetStatEnemy", {VScaleformValue(false)}}}},
        {0, 1, {{"SetStatEnemy", {VScaleformValue(false)}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mark);
        // Init and Reset enclose each case, so the movie's list of calls starts empty and one case
        // cannot pass on the calls of the one before.
        ASSERT_TRUE(renderer.Init());
        std::array<uint8_t, CServerOptionManager::kOptionCount> options{};
        options[2] = c.option; // the PvP switch
        CServerOptionManager::GetInstance().ApplyServerOptions(options);
        HeadUpStatRecord record;
        record.texture = MakeTexture();
        record.enemyMark = c.mark;
        renderer.RequestStatDraw(1, EntityHeadUpDisplayMgr::kCharacter, &record);
        // The enemy mark is sent when the plate is started, so one Update is enough and no frame
        // has to be rendered.
        renderer.Update();
        std::vector<ScaleformInvocation> enemyCalls;
        for (const ScaleformInvocation& call : renderer.GetStatMovie()->Invocations())
            if (call.function == "SetStatEnemy") enemyCalls.push_back(call);
        EXPECT_EQ(enemyCalls, c.enemyCalls);
        renderer.Reset();
    }
}
} // namespace
