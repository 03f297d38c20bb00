/*
 * Tests movies described in XML: what their functions do when the program invokes them, and how
 * bad descriptions are refused. Most tests write a description into a temporary data directory,
 * load it through the global manager, fetch a clip with GetVariable and call Apply on it. The
 * effects show in the external calls that CallNames collects, in the movie's members or in the
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Support/LogCapture.h"
#include "tests/Support/TempDir.h"

#include "Platform/Engine/VisFile.h"
#include "Platform/UIRuntime/ScaleformMovieScript.h"
#include "Platform/UIRuntime/ScaleformMovieScriptReader.h"
#include "Platform/UIRuntime/Testing.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformManager.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
// The external-interface calls the program receives, by method name.
class CallNames : public IVisCallbackHandler_cl
{
public:
    // Listens from construction to destruction, so a test picks the calls it sees by where it
    // declares the object. The manager holds a plain pointer, which makes the removal in the
    // destructor necessary.
    CallNames() { VScaleformManager::GlobalManager().OnExternalInterfaceCallback += this; }
    ~CallNames() override { VScaleformManager::GlobalManager().OnExternalInterfaceCallback -= this; }
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override
    {
        // The cast is unchecked; it holds because this handler is added to no other callback than
        // the external-interface one.
        const auto* call = static_cast<VOnExternalInterfaceCall*>(data);
        names.push_back(call->m_sMethodName);
        std::vector<VScaleformValue> values;
        // The arguments are copied out, so tests can read them after the call has returned. args
        // and names share their indices.
        for (uint32_t i = 0; i < call->m_iArgCount; ++i)
            values.push_back(call->Arg(i));
        args.push_back(std::move(values));
    }
    std::vector<std::string> names;
    std::vector<std::vector<VScaleformValue>> args;
};

class ScaleformMovieScriptReaderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        UIRuntime::Testing::Reset();
        // Makes names such as GUI\fade.gfx resolve inside the temporary directory.
        Vision::File.AddDataDirectory(root.Path());
    }
    void TearDown() override
    {
        // Runs while the directory still exists, since root is destroyed only after TearDown.
        Vision::File.RemoveDataDirectory(root.Path());
        UIRuntime::Testing::Reset();
    }

    Testing::TempDir root;
    VScaleformManager& manager = VScaleformManager::GlobalManager();
};

// A scene-change movie answers the start of its effect and the end of it with different calls.
constexpr const char* kSceneChange = R"(<movie>
    <clip path="Fade"/>
    <function clip="Fade" name="SetSceneChange">
      <calls method="onFinishedStartEffect" ifArg="0" equals="0"/>
      <calls method="onFinishedEndEffect" otherwise="true"/>
    </function>
    <function clip="Fade" name="Pick">
      <calls method="onPickedTrue" ifArg="0" equals="true"/>
      <calls method="onPickedAmber" ifArg="0" equals="Amber"/>
      <calls method="onPicked"/>
    </function>
  </movie>)";

TEST_F(ScaleformMovieScriptReaderTest, ACallMadeOnlyForAnArgumentAndItsOtherwiseForAnyOther)
{
    root.Write("GUI/fade.gfx", kSceneChange);
    VScaleformMovieInstance* movie = manager.LoadMovie("GUI\\fade.gfx");
    ASSERT_NE(movie, nullptr);
    VScaleformValue fade;
    ASSERT_TRUE(movie->GetVariable("Fade", fade));

    // calls lists the external calls expected from one Apply, in order.
    struct Case
    {
        const char* name;
        const char* function;
        VScaleformValue argument;
        std::vector<std::string> calls;
    };
    // A condition compares type as well as content: the number 0 matches equals="0" but the text
    // "0" does not. A call marked otherwise is made only when no condition matched, whereas the
    // plain onPicked is made each time, after any match. So Pick(true) gives onPickedTrue and
    // onPicked, and Pick(7) gives onPicked alone.
    const Case kCases[] = {
        {"start", "SetSceneChange", VScaleformValue(0), {"onFinishedStartEffect"}},
        {"end", "SetSceneChange", VScaleformValue(1), {"onFinishedEndEffect"}},
        {"a text is no number", "SetSceneChange", VScaleformValue(std::string("0")), {"onFinishedEndEffect"}},
        {"no argument", "SetSceneChange", VScaleformValue(), {"onFinishedEndEffect"}},
        {"a flag", "Pick", VScaleformValue(true), {"onPickedTrue", "onPicked"}},
        {"a wide text", "Pick", VScaleformValue(u"Amber"), {"onPickedAmber", "onPicked"}},
        {"none matches", "Pick", VScaleformValue(7), {"onPicked"}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts with no names and sees only this case's calls.
        CallNames received;
        // An undefined argument in the table stands for calling with an empty argument list, not
        // for passing one undefined value.
        const VScaleformValueArg args =
            c.argument.IsUndefined() ? VScaleformValueArg() : VScaleformValueArg{c.argument};
        EXPECT_TRUE(fade.Apply(c.function, args));
        EXPECT_EQ(received.names, c.calls);
    }
}

// A tab bar reports back the tab and page it is told to show, as its own buttons would; an argument the function
// did not get is handed on as undefined.
TEST_F(ScaleformMovieScriptReaderTest, AFunctionsCallHandsOnTheArgumentsTheFunctionWasGiven)
{
    root.Write("GUI/tabs.gfx", R"(<movie>
    <clip path="Tabs"/>
    <function clip="Tabs" name="Select">
      <calls method="onTab"><arg fromArg="0"/></calls>
      <calls method="onPage"><arg fromArg="0"/><arg fromArg="1"/><arg number="9"/></calls>
    </function>
  </movie>)");
    VScaleformMovieInstance* movie = manager.LoadMovie("GUI\\tabs.gfx");
    ASSERT_NE(movie, nullptr);
    VScaleformValue tabs;
    ASSERT_TRUE(movie->GetVariable("Tabs", tabs));
    {
        CallNames received;
        // Select(2, 3) becomes onTab(2) and then onPage(2, 3, 9).
        ASSERT_TRUE(tabs.Apply("Select", VScaleformValueArg{2, 3}));
        ASSERT_EQ(received.names, (std::vector<std::string>{"onTab", "onPage"}));
        ASSERT_EQ(received.args[0].size(), 1u);
        EXPECT_EQ(received.args[0][0].GetInt(), 2);
        ASSERT_EQ(received.args[1].size(), 3u);
        EXPECT_EQ(received.args[1][0].GetInt(), 2);
        EXPECT_EQ(received.args[1][1].GetInt(), 3);
        EXPECT_EQ(received.args[1][2].GetInt(), 9) << "the description's own value";
    }
    // The block above has ended the first recorder, so this one starts empty and alone.
    CallNames received;
    ASSERT_TRUE(tabs.Apply("Select", VScaleformValueArg{4}));
    ASSERT_EQ(received.args.size(), 2u);
    // The call keeps its three places: Select(4) gives onPage(4, undefined, 9), so the later
    // argument does not slide forward.
    ASSERT_EQ(received.args[1].size(), 3u);
    EXPECT_TRUE(received.args[1][1].IsUndefined()) << "no second argument to hand on";
}

TEST_F(ScaleformMovieScriptReaderTest, AFunctionSetsAMemberToItsArgumentAndLeavesItWithoutOne)
{
    root.Write("GUI/popup.gfx", R"(<movie>
    <clip path="Popup"/>
    <member path="Popup.visible" bool="false"/>
    <function clip="Popup" name="SetVisible"><sets member="Popup.visible" arg="0"/></function>
  </movie>)");
    VScaleformMovieInstance* movie = manager.LoadMovie("GUI\\popup.gfx");
    ASSERT_NE(movie, nullptr);
    VScaleformValue popup;
    ASSERT_TRUE(movie->GetVariable("Popup", popup));
    VScaleformValue visible;
    // The description starts the member at false, so reading true shows that the call set it.
    ASSERT_TRUE(popup.Apply("SetVisible", VScaleformValueArg{VScaleformValue(true)}));
    ASSERT_TRUE(movie->GetVariable("Popup.visible", visible));
    EXPECT_TRUE(visible.IsBool() && visible.GetBool());
    // Called while the member is true, so that a reset to false could not pass for "unchanged".
    ASSERT_TRUE(popup.Apply("SetVisible", VScaleformValueArg()));
    ASSERT_TRUE(movie->GetVariable("Popup.visible", visible));
    EXPECT_TRUE(visible.GetBool()) << "no argument: unchanged";
    ASSERT_TRUE(popup.Apply("SetVisible", VScaleformValueArg{VScaleformValue(false)}));
    ASSERT_TRUE(movie->GetVariable("Popup.visible", visible));
    EXPECT_FALSE(visible.GetBool());
}

TEST_F(ScaleformMovieScriptReaderTest, DamagedDescriptionsAreRefusedWithTheirReason)
{
    struct Case
    {
        const char* name;
        const char* text;
        const char* reason;
    };
    // Reasons are compared whole, so rewording a message in the reader means changing it here. The
    // first two texts fail as XML; the others are well-formed and break the description's own
    // rules.
    const Case kCases[] = {
        {"empty", "", "No document element found"},
        {"not XML", "<movie><clip path=\"A\"></movie>", "Start-end tags mismatch"},
        {"no movie", "<film/>", "no <movie> element"},
        {"unknown element", "<movie><clips path=\"A\"/></movie>", "unknown element <clips>"},
        {"function without name", "<movie><function clip=\"A\"/></movie>", "<function> without name"},
        {"call without method", "<movie><function name=\"F\"><calls/></function></movie>", "<calls> without method"},
        {"set without member", "<movie><function name=\"F\"><sets arg=\"0\"/></function></movie>",
         "<sets> without member"},
        {"load call without method", "<movie><onLoad/></movie>", "<onLoad> without method"},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        ScaleformMovieScript script;
        // Gives the script content beforehand, so the last check can see whether a refused text
        // touched it.
        script.Clip("Kept");
        std::string error;
        EXPECT_FALSE(ReadMovieScriptXml(c.text, script, error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(script.GetClips(), std::vector<std::string>{"Kept"}) << "a refused text leaves the script as it was";
    }
}

TEST_F(ScaleformMovieScriptReaderTest, ADamagedMovieFileDoesNotLoadAndTheLogNamesIt)
{
    // Write returns the path of the file, which is how the log names it, rather than the name
    // passed to LoadMovie.
    const std::string file = root.Write("GUI/broken.gfx", "<movie><clip path=\"A\"></movie>");
    Testing::LogCapture log;

    EXPECT_EQ(manager.LoadMovie("GUI\\broken.gfx"), nullptr);
    EXPECT_TRUE(log.Contains("ReadMovieFile>> Damaged movie description(" + file + "): Start-end tags mismatch"));
    // A file that is not there gives the same null result as a damaged one.
    EXPECT_EQ(manager.LoadMovie("GUI\\missing.gfx"), nullptr);
}

TEST_F(ScaleformMovieScriptReaderTest, AMissingOrDamagedChildMovieIsLoggedAndTheContainerStays)
{
    // The attributes are argument positions: name first, extension second. UILoad("absent",
    // ".gfx") therefore asks for absent.gfx, looked for in the container's own folder, as the
    // logged GUI\absent.gfx shows.
    root.Write("GUI/container.gfx", R"(<movie><clip path="Panel"/>
        <function clip="Panel" name="UILoad" childName="0" childExtension="1"/></movie>)");
    const std::string damaged = root.Write("GUI/damaged.gfx", "no description");
    VScaleformMovieInstance* movie = manager.LoadMovie("GUI\\container.gfx");
    ASSERT_NE(movie, nullptr);
    VScaleformValue panel;
    ASSERT_TRUE(movie->GetVariable("Panel", panel));
    Testing::LogCapture log;

    // Both calls succeed because they only ask for the child. The loading, and with it the
    // failure, happens in Advance.
    EXPECT_TRUE(panel.Apply("UILoad", VScaleformValueArg{"absent", ".gfx"}));
    EXPECT_TRUE(panel.Apply("UILoad", VScaleformValueArg{"damaged", ".gfx"}));
    manager.Advance(0.0f);

    EXPECT_TRUE(log.Contains("LoadChildMovie>> Missing child movie(GUI\\absent.gfx)"));
    EXPECT_TRUE(log.Contains("ReadMovieFile>> Damaged movie description(" + damaged + "): No document element found"));
    // Neither failure adds a child, and neither takes the container down with it.
    EXPECT_TRUE(movie->GetChildMovies().empty());
    EXPECT_TRUE(manager.IsLoaded(movie));
}
} // namespace
