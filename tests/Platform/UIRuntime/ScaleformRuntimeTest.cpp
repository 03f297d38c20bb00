/*
 * Exercises the movie runtime from the program's side: scripts are registered or read from files,
 * the global manager loads movies from them, and values fetched from a movie act as handles to its
 * clips, objects and arrays. Calls into a movie are logged by it, and calls out of it reach the
 * manager's callbacks, where MovieEventRecorder notes them in order. Child movies load later, on
 * the next Advance or engine frame. The manager is shared by the whole process, so the fixture
 * resets the runtime before and after each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/ScaleformMovieScriptReader.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieEventData.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformTexture.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// Writes down what the program side sees, in order.
class MovieEventRecorder : public IVisCallbackHandler_cl
{
public:
    // Takes all three callbacks with one handler, so their relative order is kept in a single
    // list.
    MovieEventRecorder()
    {
        auto& manager = VScaleformManager::GlobalManager();
        manager.OnMovieLoaded += this;
        manager.OnMovieReady += this;
        manager.OnExternalInterfaceCallback += this;
    }
    ~MovieEventRecorder() override
    {
        auto& manager = VScaleformManager::GlobalManager();
        manager.OnMovieLoaded -= this;
        manager.OnMovieReady -= this;
        manager.OnExternalInterfaceCallback -= this;
    }

    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        auto& manager = VScaleformManager::GlobalManager();
        // The sender decides which type the data has, and the casts below rely on it. Whatever is
        // neither loaded nor ready has to be an external call, since that is the only other
        // callback subscribed to.
        if (data->m_pSender == &manager.OnMovieLoaded)
            events.push_back("loaded " + static_cast<VScaleformMovieEventData*>(data)->m_sFileName);
        else if (data->m_pSender == &manager.OnMovieReady)
            events.push_back("ready " + static_cast<VScaleformMovieEventData*>(data)->m_sFileName);
        else
        {
            const auto* call = static_cast<VOnExternalInterfaceCall*>(data);
            events.push_back("call " + call->m_sMethodName);
            // Replaces the previous call's arguments, so a test sees only those of the latest
            // call.
            lastArgs.assign(call->m_pArgs, call->m_pArgs + call->m_iArgCount);
        }
    }

    std::vector<std::string> events;
    std::vector<VScaleformValue> lastArgs;
};

class ScaleformRuntimeTest : public testing::Test
{
protected:
    // Scripts such as "m.gfx" are registered by many tests under the same name, so none may
    // survive into the next.
    void SetUp() override { UIRuntime::Testing::Reset(); }
    void TearDown() override { UIRuntime::Testing::Reset(); }

    VScaleformManager& manager = VScaleformManager::GlobalManager();
};

TEST_F(ScaleformRuntimeTest, LoadNotifiesBeforeTheMoviesOwnLoadCallAndReadyAfterIt)
{
    ScaleformMovieScript script;
    script.Clip("CreditPanel").OnLoad("onLoadCreditScene", {ClipArg("CreditPanel")});
    // Registered with backslashes and other capitals than the load below uses: movie paths match
    // regardless of case and kind of slash.
    manager.RegisterMovieScript("..\\Assets\\GUI\\rollcall.gfx", script);
    // Has to exist before the load, which sends all three events before it returns.
    MovieEventRecorder recorder;

    VScaleformMovieInstance* movie = manager.LoadMovie("../assets/gui/Rollcall.gfx");

    ASSERT_NE(movie, nullptr);
    // The events carry the path as the caller wrote it, not as it was registered. "loaded" comes
    // first, so the program can prepare before the movie's own call arrives, and "ready" closes
    // the load.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"loaded ../assets/gui/Rollcall.gfx", "call onLoadCreditScene",
                                                         "ready ../assets/gui/Rollcall.gfx"}));
    ASSERT_EQ(recorder.lastArgs.size(), 1u);
    // ClipArg arrives as a live reference to the clip, not as its name.
    EXPECT_TRUE(recorder.lastArgs[0].IsDisplayObject());
    EXPECT_EQ(recorder.lastArgs[0].GetPath(), "CreditPanel");
    EXPECT_EQ(manager.LoadMovie("..\\ASSETS\\GUI\\rollcall.gfx"), movie) << "a loaded path gives the loaded movie";
}

TEST_F(ScaleformRuntimeTest, UnknownMovieDoesNotLoad)
{
    EXPECT_EQ(manager.LoadMovie("GUI\\missing.gfx"), nullptr);
    EXPECT_TRUE(manager.GetMovies().empty());
}

TEST_F(ScaleformRuntimeTest, CallsAreRecordedWithTypedArgumentsAndTheirResults)
{
    ScaleformMovieScript script;
    // Three outcomes to tell apart: a function with a result, one without, and one that exists but
    // fails.
    script.Define("Root", "GetWindowWidth").Returns(1280);
    script.Define("Root", "SetSize");
    script.Define("Root", "Broken").Fails();
    manager.RegisterMovieScript("m.gfx", script);
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    VScaleformValue root;
    ASSERT_TRUE(movie->GetVariable("Root", root));

    VScaleformValue width;
    // The address binds to the result parameter; this call passes no arguments.
    EXPECT_TRUE(root.Apply("GetWindowWidth", &width));
    EXPECT_EQ(width.GetInt(), 1280);
    EXPECT_TRUE(root.Apply("SetSize", VScaleformValueArg{1280, 720u, true, "narrow", u"wide"}));
    EXPECT_FALSE(root.Apply("Broken"));
    EXPECT_FALSE(root.Apply("NotThere"));

    // Invocations are recorded whether or not they work, including that of a function never
    // defined. The unsigned 720 compares equal to the plain 720 listed here.
    EXPECT_EQ(movie->InvocationsOn("Root"),
              (std::vector<ScaleformInvocation>{{"GetWindowWidth", {}},
                                                {"SetSize", {1280, 720, true, "narrow", u"wide"}},
                                                {"Broken", {}},
                                                {"NotThere", {}}}));
    const auto& log = movie->GetCallLog();
    ASSERT_EQ(log.size(), 4u);
    // Log entries follow the order of the calls, so 1 is SetSize, 2 is Broken and 3 is NotThere.
    EXPECT_TRUE(log[1].succeeded);
    EXPECT_FALSE(log[2].succeeded);
    EXPECT_FALSE(log[3].succeeded);
}

// A described movie answers for every function the program invokes on its clips and every call it is made to
// make; a scripted one is the script's business. Built-in clip functions and functions of made objects are no
// part of a description.
TEST_F(ScaleformRuntimeTest, CallsThatAMovieDescriptionLacksAreKeptAndLoggedOnceEach)
{
    ScaleformMovieScript described;
    std::string error;
    ASSERT_TRUE(ReadMovieScriptXml(R"(<movie><clip path="Map"/><function clip="Map" name="SetName"/>
        <onLoad method="onLoadMap"><arg clip="Map"/></onLoad><callback method="onClickMap"/></movie>)",
                                   described, error))
        << error;
    // Reading XML marks the script as described, and that mark decides below whether an unknown
    // name is reported.
    EXPECT_TRUE(described.IsDescribed());
    ScaleformMovieScript scripted;
    scripted.Clip("Panel");
    EXPECT_FALSE(scripted.IsDescribed());
    manager.RegisterMovieScript("map.gfx", described);
    manager.RegisterMovieScript("panel.gfx", scripted);
    Testing::LogCapture log;
    VScaleformMovieInstance* map = manager.LoadMovie("map.gfx");
    VScaleformMovieInstance* panel = manager.LoadMovie("panel.gfx");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(panel, nullptr);
    // One clip from each kind of movie, plus a made object that belongs to the described movie but
    // to no clip.
    VScaleformValue mapClip, panelClip, made;
    ASSERT_TRUE(map->GetVariable("Map", mapClip));
    ASSERT_TRUE(panel->GetVariable("Panel", panelClip));
    ASSERT_TRUE(map->CreateObject(made));

    // None of these four may count as missing: a described function, a function every clip has, a
    // function of a made object, and a described callback.
    EXPECT_TRUE(mapClip.Apply("SetName"));
    EXPECT_TRUE(mapClip.Apply("gotoAndStop", VScaleformValueArg{2}));
    made.Apply("push");
    EXPECT_TRUE(map->CallExternal("onClickMap"));
    EXPECT_TRUE(manager.GetMissingNames().empty());

    // Made twice on purpose: the list keeps both occurrences, the log gets one line.
    EXPECT_FALSE(mapClip.Apply("SetIconName"));
    EXPECT_FALSE(mapClip.Apply("SetIconName"));
    EXPECT_TRUE(map->CallExternal("onClose")) << "the call still reaches the program";
    EXPECT_FALSE(panelClip.Apply("Anything"));
    panel->CallExternal("onAnything");
    // Gives only the described movie's names, hence three entries.
    EXPECT_EQ(UIRuntime::Testing::MissingDescribedNames(),
              (std::vector<std::string>{"map.gfx: Map.SetIconName()", "map.gfx: Map.SetIconName()", "map.gfx: calls onClose"}));
    // The three above plus the scripted movie's two, Anything and onAnything.
    EXPECT_EQ(manager.GetMissingNames().size(), 5u) << "the scripted movie's are kept unmarked";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Invoke>> The movie(map.gfx) has no function SetIconName on Map",
                                                     "CallExternal>> The movie(map.gfx) never calls onClose"}));
}

TEST_F(ScaleformRuntimeTest, DottedMembersReadAndWriteAndFailOnMissingParts)
{
    ScaleformMovieScript script;
    // A dotted path creates its parents too, so entryPopup exists without being named separately.
    script.Clip("entryPopup.confirmBtn").Member("stage.stageWidth", 1600).Member("stage.stageHeight", 900);
    manager.RegisterMovieScript("m.gfx", script);
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    const VScaleformValue root = movie->GetRoot();

    VScaleformValue value;
    ASSERT_TRUE(root.GetMember("stage.stageWidth", value));
    EXPECT_EQ(value.GetInt(), 1600);
    // The last part may be new: enabled was never scripted, and writing it creates it on the
    // existing button.
    EXPECT_TRUE(root.SetMember("entryPopup.confirmBtn.enabled", false));
    ASSERT_TRUE(root.GetMember("entryPopup.confirmBtn.enabled", value));
    EXPECT_EQ(value, VScaleformValue(false));
    // Only the last part may be new. With entryPopup.missing absent there is nothing to hold the
    // member.
    EXPECT_FALSE(root.SetMember("entryPopup.missing.enabled", true));
    EXPECT_FALSE(root.GetMember("stage.missing", value));

    // A clip is read like any other member, and the value then acts on the clip itself.
    VScaleformValue button;
    ASSERT_TRUE(root.GetMember("entryPopup.confirmBtn", button));
    EXPECT_TRUE(button.SetDisplayPosition(10.5, 20));
    EXPECT_TRUE(button.SetDisplayVisible(false));
    double x = 0, y = 0;
    EXPECT_TRUE(button.GetDisplayPosition(x, y));
    EXPECT_EQ(x, 10.5);
    EXPECT_EQ(y, 20);
    EXPECT_FALSE(button.GetDisplayVisible());
}

TEST_F(ScaleformRuntimeTest, UnloadingMakesEveryKeptReferenceAnswerAsMissing)
{
    ScaleformMovieScript script;
    script.Define("Root", "Refresh");
    manager.RegisterMovieScript("m.gfx", script);
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    VScaleformValue root;
    // This handle is kept past the unload on purpose.
    ASSERT_TRUE(movie->GetVariable("Root", root));

    EXPECT_TRUE(manager.UnloadMovie(movie));

    // From here on the handle has to notice that its movie is gone, and answer false or null
    // instead of reaching into it. The raw movie pointer is not used again.
    EXPECT_FALSE(root.IsDisplayObject());
    EXPECT_FALSE(root.Apply("Refresh"));
    EXPECT_FALSE(root.SetMember("visible", true));
    EXPECT_EQ(root.GetMovie(), nullptr);
    EXPECT_EQ(manager.GetMovieInstanceByFileName("m.gfx"), nullptr);
}

TEST_F(ScaleformRuntimeTest, AMovieTextureKeepsItsMovieAfterTheManagerUnloadedIt)
{
    ScaleformMovieScript script;
    script.Define("Root", "Refresh");
    manager.RegisterMovieScript("panel.gfx", script);
    // The texture holds its own reference to the movie, which is what keeps the movie alive once
    // the manager has let go.
    VSmartPtr<VTextureObject> texture(VScaleformTexture::Load("panel.gfx", 0));
    ASSERT_TRUE(texture);
    auto* movieTexture = static_cast<VScaleformTexture*>(texture.GetPtr());
    // Texture and movie have to agree on the render context while the movie is loaded.
    ASSERT_EQ(movieTexture->GetMovieInstance()->GetRenderContext(), movieTexture->GetRenderContext());

    manager.UnloadAllMovies();
    manager.Advance(0.1f); // frees what the manager alone held

    // The texture's movie is detached, not freed: it still answers, and the texture lets go of it cleanly.
    EXPECT_FALSE(manager.IsLoaded(movieTexture->GetMovieInstance()));
    EXPECT_EQ(movieTexture->GetMovieInstance()->GetFileName(), "panel.gfx");
    texture = nullptr;
}

TEST_F(ScaleformRuntimeTest, ContainerLoadsChildMovieOnTheNextAdvanceAndDropsItOnUnload)
{
    ScaleformMovieScript container;
    // The numbers are argument positions: the child's name comes from argument 1 and its extension
    // from argument 0. UILoad(".gfx", "sheet") therefore loads sheet.gfx.
    container.Define("InGamePanel", "UILoad").LoadsChildMovie(1, 0);
    container.Define("InGamePanel", "UIUnLoad").UnloadsChildMovie(0);
    manager.RegisterMovieScript("holder.gfx", container);
    ScaleformMovieScript child;
    child.Clip("StatusDialog").OnLoad("onLoadStatus", {ClipArg("StatusDialog")});
    manager.RegisterMovieScript("sheet.gfx", child);
    VScaleformMovieInstance* movie = manager.LoadMovie("holder.gfx");
    VScaleformValue panel;
    ASSERT_TRUE(movie->GetVariable("InGamePanel", panel));
    // Created after the container has loaded, so that only the child's events are recorded.
    MovieEventRecorder recorder;

    EXPECT_TRUE(panel.Apply("UILoad", VScaleformValueArg{".gfx", "sheet"}));
    EXPECT_TRUE(recorder.events.empty()) << "the child arrives asynchronously";
    manager.Advance(0.016f);

    // A child makes its own load call but raises neither the loaded nor the ready event.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"call onLoadStatus"}));
    EXPECT_EQ(movie->GetChildMovies(), (std::vector<std::string>{"sheet.gfx"}));
    // Kept as a handle into the child, to see it go dead on unload. The at() throws if no argument
    // came, where an index would read past the end.
    VScaleformValue status = recorder.lastArgs.at(0);
    EXPECT_TRUE(status.IsDisplayObject());

    // Unloading takes effect at once, with no Advance in between, and the name is given without
    // its extension.
    EXPECT_TRUE(panel.Apply("UIUnLoad", VScaleformValueArg{"sheet"}));
    EXPECT_FALSE(status.IsDisplayObject());
    // The child's clips had been placed on the container's root, so they have to leave it as well.
    EXPECT_FALSE(movie->GetRoot().HasMember("StatusDialog"));
}

TEST_F(ScaleformRuntimeTest, AContainerLoadsEveryNamedChildOnTheNextEngineFrameAndReportsAMissingOne)
{
    ScaleformMovieScript container;
    container.Define("InGamePanel", "UILoad").LoadsChildMovie(1, 0).ReportsChildLoadError("onSWFLoadError");
    manager.RegisterMovieScript("holder.gfx", container);
    ScaleformMovieScript child;
    child.Clip("Combo").OnLoad("onLoadCombo", {ClipArg("Combo")});
    manager.RegisterMovieScript("tally.gfx", child);
    VScaleformMovieInstance* movie = manager.LoadMovie("holder.gfx");
    VScaleformValue panel;
    ASSERT_TRUE(movie->GetVariable("InGamePanel", panel));
    MovieEventRecorder recorder;

    // Every argument from position 1 on names a child and all share the extension at 0, so this
    // call queues two: tally.gfx and nowhere.gfx.
    EXPECT_TRUE(panel.Apply("UILoad", VScaleformValueArg{".gfx", "tally", "nowhere"}));
    EXPECT_EQ(manager.GetPendingCount(), 2u);
    // The engine's frame callback drives the manager here, in place of a direct Advance.
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    // Children are handled in the order they were named, and a missing one does not hold up the
    // others. The error call passes the name as given, without the extension.
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"call onLoadCombo", "call onSWFLoadError"}));
    EXPECT_EQ(recorder.lastArgs.at(0).GetString(), "nowhere");
    EXPECT_EQ(movie->GetChildMovies(), (std::vector<std::string>{"tally.gfx"}));
    // The failed child has to leave the queue too, or it would be tried and reported again each
    // frame.
    EXPECT_EQ(manager.GetPendingCount(), 0u);
    recorder.events.clear();
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    EXPECT_TRUE(recorder.events.empty()) << "nothing waits any more";
}

TEST_F(ScaleformRuntimeTest, AttachedLibraryClipsGetGeneratedNamesAndCanBeRemoved)
{
    ScaleformMovieScript script;
    // The second argument lists the members that each attached copy is born with.
    script.Clip("List").LibrarySymbol("Row", {"label"});
    // The @ prefix addresses the library symbol instead of a clip on the stage, so that each clip
    // attached from Row answers setText.
    script.Define("@Row", "setText");
    manager.RegisterMovieScript("m.gfx", script);
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    VScaleformValue list;
    ASSERT_TRUE(movie->GetVariable("List", list));

    VScaleformValue first;
    VScaleformValue second;
    // The arguments are the symbol, the name of the new clip and its depth. The new clip comes
    // back through the result.
    EXPECT_TRUE(list.Apply("attachMovie", VScaleformValueArg{"Row", "Row0", 1}, &first));
    EXPECT_TRUE(list.Apply("attachMovie", VScaleformValueArg{"Row", "Row1", 2}, &second));
    EXPECT_FALSE(list.Apply("attachMovie", VScaleformValueArg{"NoSuchSymbol", "x", 3}));
    EXPECT_TRUE(first.HasMember("label"));
    EXPECT_TRUE(second.Apply("setText", VScaleformValueArg{u"two"}));

    // The clip removes itself from its parent. Its sibling stays, and the handle kept here goes
    // dead.
    EXPECT_TRUE(first.Apply("removeMovieClip"));
    EXPECT_FALSE(list.HasMember("Row0"));
    EXPECT_TRUE(list.HasMember("Row1"));
    EXPECT_FALSE(first.IsDisplayObject());
}

TEST_F(ScaleformRuntimeTest, CreatedObjectsAndArraysKeepTheirClassAndContents)
{
    manager.RegisterMovieScript("m.gfx", ScaleformMovieScript());
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    VScaleformValue rows;
    ASSERT_TRUE(movie->CreateArray(rows));
    EXPECT_TRUE(rows.PushBack(u"first"));
    // Writing past the end grows the array: after one PushBack, setting index 2 gives size 3 and
    // leaves index 1 undefined.
    EXPECT_TRUE(rows.SetElement(2, 3));
    EXPECT_EQ(rows.GetArraySize(), 3u);
    VScaleformValue element;
    EXPECT_TRUE(rows.GetElement(1, element));
    EXPECT_TRUE(element.IsUndefined());

    VScaleformValue provider;
    // The array becomes the single constructor argument, not the list of arguments.
    const VScaleformValueArg constructorArgs{rows};
    ASSERT_TRUE(movie->CreateObject(provider, "scaleform.clik.data.DataProvider", &constructorArgs));
    EXPECT_TRUE(provider.IsObject());
    // Making an object of a class is logged like a call, under the class name and with its
    // arguments.
    EXPECT_EQ(movie->GetCallLog().back().name, "scaleform.clik.data.DataProvider");
    EXPECT_EQ(movie->GetCallLog().back().args, std::vector<VScaleformValue>{rows});
}

TEST_F(ScaleformRuntimeTest, ADataProviderHoldsACopyOfItsSourceAndReadsBackFromTheListItIsSetOn)
{
    ScaleformMovieScript script;
    script.Clip("Page.RankingList");
    manager.RegisterMovieScript("m.gfx", script);
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    VScaleformValue rows;
    ASSERT_TRUE(movie->CreateArray(rows));
    // Builds three rows, each an object whose txt0 holds its rank.
    for (const int32_t rank : {1, 2, 3})
    {
        VScaleformValue row;
        ASSERT_TRUE(movie->CreateObject(row));
        row.SetMember("txt0", rank);
        rows.PushBack(row);
    }
    VScaleformValue provider;
    const VScaleformValueArg source{rows};
    ASSERT_TRUE(movie->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &source));
    // A provider answers as an array although it was made as an object of a class, and describing
    // it still names that class.
    EXPECT_TRUE(provider.IsArray());
    EXPECT_EQ(DescribeValue(provider), "[object scaleform.clik.data.DataProvider]");
    // Added after the provider was made, so a provider that merely shared the source's storage
    // would now report 4 rows.
    rows.PushBack(VScaleformValue(4));
    EXPECT_EQ(provider.GetArraySize(), 3u) << "the source's later rows do not reach the provider";

    VScaleformValue list;
    ASSERT_TRUE(movie->GetVariable("Page.RankingList", list));
    ASSERT_TRUE(list.SetMember("dataProvider", provider));
    VScaleformValue read;
    ASSERT_TRUE(movie->GetVariable("Page.RankingList.dataProvider", read));
    // The list hands back the same provider it was given, which is the value later row reads go
    // through.
    EXPECT_EQ(read, provider);
    VScaleformValue length;
    // The size can also be read as a member named length, besides through GetArraySize.
    ASSERT_TRUE(read.GetMember("length", length));
    EXPECT_EQ(length.GetInt(), 3);
    VScaleformValue second;
    // Elements count from zero, so index 1 is the row with rank 2.
    ASSERT_TRUE(read.GetElement(1, second));
    VScaleformValue rank;
    ASSERT_TRUE(second.GetMember("txt0", rank));
    EXPECT_EQ(rank.GetInt(), 2);
    EXPECT_EQ(DescribeContents(read), "[{txt0: 1}, {txt0: 2}, {txt0: 3}]");
    // Still the latest entry after all the reads above, so reading members and elements adds
    // nothing to the log. The target is the clip and the name is the member alone.
    const ScaleformCall& set = movie->GetCallLog().back();
    EXPECT_EQ(set.kind, ScaleformCall::Kind::SetMember);
    EXPECT_EQ(set.name, "dataProvider");
    EXPECT_EQ(set.target, "Page.RankingList");

    manager.UnloadMovie(movie);
    EXPECT_EQ(read.GetArraySize(), 0u) << "the provider dies with its movie";
}

TEST_F(ScaleformRuntimeTest, ADataProviderIsMadeOnlyFromAnArrayOrNothing)
{
    manager.RegisterMovieScript("m.gfx", ScaleformMovieScript());
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    VScaleformValue plain;
    ASSERT_TRUE(movie->CreateObject(plain));
    // made states whether the class accepts these constructor arguments. Null counts as nothing
    // given, but a plain object is not taken for an array.
    const struct
    {
        const char* what;
        std::vector<VScaleformValue> args;
        bool made;
    } kCases[] = {{"no argument", {}, true},
                  {"null", {VScaleformValue(nullptr)}, true},
                  {"a number", {VScaleformValue(3)}, false},
                  {"a text", {VScaleformValue("rows")}, false},
                  {"a plain object", {plain}, false}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.what);
        // Sized from the case, so that the first one passes a list of length zero rather than no
        // list at all.
        VScaleformValueArg args(static_cast<uint32_t>(c.args.size()));
        for (uint32_t i = 0; i < c.args.size(); ++i)
            args.Set(i, c.args[i]);
        VScaleformValue provider;
        EXPECT_EQ(movie->CreateObject(provider, VScaleformMovieInstance::kDataProviderClass, &args), c.made);
        EXPECT_EQ(provider.IsArray(), c.made);
        // Holds for every case: an accepted provider starts empty, and a refused one is no array
        // and has no size.
        EXPECT_EQ(provider.GetArraySize(), 0u);
        // A refused creation is logged as well, marked as failed.
        EXPECT_EQ(movie->GetCallLog().back().succeeded, c.made);
    }
}

TEST_F(ScaleformRuntimeTest, NumbersReadAsIntegersAreCutTowardsZero)
{
    // The fraction is dropped, so 2.9 gives 2 and -2.9 gives -2. A number outside the target's
    // range gives 0 instead of the nearest limit: 4294967295 is too big for GetInt but fits
    // GetUInt, and -2.9 as unsigned is 0. The lowest 64-bit value reads as 0 too, so the lower
    // bound itself is left out. NaN has no integer value and gives 0.
    const struct
    {
        double number;
        int32_t asInt;
        uint32_t asUInt;
        int64_t asInt64;
    } kCases[] = {{2.9, 2, 2, 2},
                  {-2.9, -2, 0, -2},
                  {4294967295.0, 0, 4294967295u, 4294967295},
                  {5e12, 0, 0, 5000000000000},
                  {-9223372036854775808.0, 0, 0, 0},
                  {1e20, 0, 0, 0},
                  {std::numeric_limits<double>::quiet_NaN(), 0, 0, 0}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(VScaleformValue(c.number).GetInt(), c.asInt);
        EXPECT_EQ(VScaleformValue(c.number).GetUInt(), c.asUInt);
        EXPECT_EQ(VScaleformValue(c.number).GetInt64(), c.asInt64);
    }
}

TEST_F(ScaleformRuntimeTest, HitTestFollowsTheScriptedAreasAndVisibility)
{
    ScaleformMovieScript script;
    // An area is a position followed by a size, so this one covers 100 up to but not including 150
    // both ways.
    script.HitArea(100, 100, 50, 50);
    manager.RegisterMovieScript("m.gfx", script);
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");

    EXPECT_TRUE(movie->HitTest(120, 149, 3));
    // The right edge is outside: 149 still hits, 150 does not.
    EXPECT_FALSE(movie->HitTest(150, 120, 3));
    movie->SetVisible(false);
    // The point lies inside the area, so only the hidden movie can make this miss.
    EXPECT_FALSE(movie->HitTest(120, 120, 3));
}
} // namespace

namespace
{
TEST_F(ScaleformRuntimeTest, MovieFilesOfTheDataRootDescribeTheirMovies)
{
    Testing::TempDir root;
    // The attributes mirror the script calls used in the other tests: returns, fails, and a UILoad
    // that takes its extension from argument 0 and the child's name from argument 1.
    root.Write("GUI/loginScene.gfx", R"(<movie width="1280" height="720">
        <clip path="LoginPanel"/>
        <member path="stage.stageWidth" number="1600"/>
        <function clip="LoginPanel" name="GetWindowWidth"><returns number="1280"/></function>
        <function clip="LoginPanel" name="Broken" fails="true"/>
        <function clip="LoginPanel" name="UILoad" childName="1" childExtension="0"/>
        <onLoad method="onLoadLoginScene"><arg clip="LoginPanel"/><arg wstring="ready"/></onLoad>
      </movie>)");
    root.Write("GUI/status.gfx", R"(<movie><clip path="StatusDialog"/>
        <onLoad method="onLoadStatus"><arg clip="StatusDialog"/></onLoad></movie>)");
    // No script is registered in this test, so LoadMovie has to find the description among the
    // data files.
    Vision::File.AddDataDirectory(root.Path());
    MovieEventRecorder recorder;

    // The file was written as loginScene.gfx; the lookup ignores case and accepts a backslash.
    VScaleformMovieInstance* movie = manager.LoadMovie("GUI\\LoginScene.gfx");

    ASSERT_NE(movie, nullptr);
    ASSERT_EQ(recorder.lastArgs.size(), 2u);
    // A wstring argument arrives as wide text and follows the clip, in the order of the
    // description.
    EXPECT_EQ(recorder.lastArgs[1], VScaleformValue(u"ready"));
    VScaleformValue panel;
    ASSERT_TRUE(movie->GetVariable("LoginPanel", panel));
    VScaleformValue width;
    EXPECT_TRUE(panel.Apply("GetWindowWidth", &width));
    EXPECT_EQ(width.GetInt(), 1280);
    EXPECT_FALSE(panel.Apply("Broken"));
    int32_t authoredWidth = 0, authoredHeight = 0;
    movie->GetAuthoredSize(authoredWidth, authoredHeight);
    // The size comes from the movie element's width, not from the stage.stageWidth member, which
    // is 1600.
    EXPECT_EQ(authoredWidth, 1280);

    EXPECT_TRUE(panel.Apply("UILoad", VScaleformValueArg{".gfx", "status"}));
    // A step of zero seconds is enough: loading a waiting child depends on the call, not on time
    // passing.
    manager.Advance(0.0f);
    EXPECT_EQ(recorder.events.back(), "call onLoadStatus");
    // Taken out while the directory still exists, since root is destroyed at the end of the test.
    Vision::File.RemoveDataDirectory(root.Path());
}
} // namespace

namespace
{
TEST_F(ScaleformRuntimeTest, ASymbolAttachedByNameTakesDisplayInfoAndAMatrix)
{
    ScaleformMovieScript script;
    // Each attached Icon is born with an arrow member.
    script.Clip("Layer").LibrarySymbol("Icon", {"arrow"});
    manager.RegisterMovieScript("m.gfx", script);
    VScaleformMovieInstance* movie = manager.LoadMovie("m.gfx");
    VScaleformValue layer;
    ASSERT_TRUE(movie->GetVariable("Layer", layer));

    VScaleformValue icon;
    ASSERT_TRUE(layer.AttachMovie(icon, "Icon", "Icon7"));
    // The new clip's path is the parent's path plus the given instance name; the symbol's name
    // plays no part in it.
    EXPECT_EQ(icon.GetPath(), "Layer.Icon7");
    EXPECT_TRUE(icon.HasMember("arrow"));
    VScaleformValue missing;
    EXPECT_FALSE(layer.AttachMovie(missing, "NoSuchSymbol", "x"));
    // A failed attach leaves the result without a clip.
    EXPECT_FALSE(missing.IsDisplayObject());

    // Each property is optional. Only those assigned are written, which is why y and visible keep
    // their defaults below.
    VScaleformDisplayInfo written;
    written.alpha = 40.0;
    written.x = 3.0;
    EXPECT_TRUE(icon.SetDisplayInfo(written));
    VScaleformDisplayInfo read;
    ASSERT_TRUE(icon.GetDisplayInfo(read));
    EXPECT_NEAR(*read.alpha, 40.0, 1e-9);
    EXPECT_EQ(*read.x, 3.0);
    EXPECT_EQ(*read.y, 0.0) << "only the properties given are written";
    EXPECT_TRUE(*read.visible);
    // One SetDisplayInfo counts as one change even though it wrote two properties, and neither
    // attaching nor reading adds to the count.
    EXPECT_EQ(movie->GetDisplayChangeCount(), 1u);

    Scaleform::Render::Matrix2x4 matrix = Scaleform::Render::Matrix2x4::Scaling(2.0f, 2.0f);
    // Append applies the new matrix after the one already there: (1, 1) is doubled to (2, 2) and
    // then moved to (1, 7). In the opposite order it would end at (0, 12).
    matrix.Append(Scaleform::Render::Matrix2x4::Translation(-1.0f, 5.0f));
    EXPECT_EQ(matrix.Transform({1.0f, 1.0f}), (Scaleform::Render::Point{1.0f, 7.0f}));
    ASSERT_TRUE(icon.SetDisplayMatrix(matrix));
    Scaleform::Render::Matrix2x4 back;
    ASSERT_TRUE(icon.GetDisplayMatrix(back));
    // The matrix has to come back unchanged, with scale and translation both kept.
    EXPECT_EQ(back, matrix);
}
} // namespace
