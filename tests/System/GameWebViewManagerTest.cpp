/*
 * Exercises the web view manager mostly from outside, by sending window messages and engine
 * callbacks that it must pick up through its own registrations. A view is created first, gets its
 * page with its first load, and receives input only once it has the manager's focus with input
 * enabled. Results are read back from the page's recorded input events, the texture's upload count
 * and the recorded shell requests. The keyboard state, the shell record and the web core switch
 * are shared by the process, so tests clear or restore what they touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/System/GameWebView.h"
#include "GameClient/System/GameWebViewManager.h"
#include "GameClient/System/ScaleformWebView.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/OS/Testing.h"
#include "Platform/OS/Window.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/WebView/Testing.h"
#include "Platform/WebView/WebView.h"

namespace
{
constexpr int32_t kShopWidth = 1016;
constexpr int32_t kShopHeight = 659;

class GameWebViewManagerTest : public ::testing::Test
{
protected:
    // Taking the requests also empties the record, so anything left by an earlier test is thrown
    // away here.
    void SetUp() override { OS::Testing::TakeShellRequests(); }
    void TearDown() override { WebCore::Testing::SetWebCoreStarts(true); }

    int32_t CreateView()
    {
        return manager.CreateScaleformWebView(VScaleformValue(), "preview", 10, 20, kShopWidth, kShopHeight);
    }

    // Loads a fixed address and hands back the page, or null if there is none. A function that
    // returns a value cannot use the ASSERT macros, so callers check the pointer themselves before
    // using it.
    WebView* LoadedPage(int32_t id)
    {
        EXPECT_TRUE(manager.LoadURL(id, "https://shop.example/item"));
        GameWebView* view = manager.FindWebView(id);
        return view ? view->GetWebView() : nullptr;
    }

    // Delivers a window message through the input callback, synchronously. No manager is passed
    // in, so a message has an effect only if the manager listens to that callback.
    static void SendMessage(uint32_t message, uintptr_t wParam, intptr_t lParam)
    {
        OS::WindowMessage windowMessage{.message = message, .wParam = wParam, .lParam = lParam};
        VWindowsMessageDataObject data(&VInputCallbacks::OnPostTranslateMessage, windowMessage);
        VInputCallbacks::OnPostTranslateMessage.TriggerCallbacks(&data);
    }

    GameWebViewManager manager;
};

TEST_F(GameWebViewManagerTest, IdsFollowEachOtherAndAreNeverReused)
{
    const int32_t first = CreateView();
    const int32_t second = CreateView();
    // The ids are compared with each other because the first value is not fixed. If the first were
    // 5, the second would be 6 and the one made after destroying 5 would be 7.
    EXPECT_EQ(second, first + 1);
    EXPECT_TRUE(manager.DestroyWebView(first));
    EXPECT_EQ(CreateView(), first + 2);
    EXPECT_EQ(manager.FindWebView(first), nullptr);
    EXPECT_NE(manager.FindWebView(second), nullptr);
}

TEST_F(GameWebViewManagerTest, UnknownIdsAnswerFalseOrNull)
{
    EXPECT_FALSE(manager.LoadURL(999999, "https://shop.example/"));
    EXPECT_FALSE(manager.DestroyWebView(999999));
    EXPECT_EQ(manager.FindWebView(999999), nullptr);
}

TEST_F(GameWebViewManagerTest, TheFirstLoadMakesThePageAndTakesItsFocusAway)
{
    const int32_t id = CreateView();
    EXPECT_EQ(manager.FindWebView(id)->GetWebView(), nullptr) << "a view has no page before its first load";
    WebView* page = LoadedPage(id);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetURL(), "https://shop.example/item");
    // The page's own focus is separate from the manager's focused view: a fresh page has none, and
    // it gains focus later when an editable element is focused.
    EXPECT_FALSE(page->HasFocus());
    EXPECT_EQ(page->GetWidth(), kShopWidth);
    EXPECT_EQ(page->GetHeight(), kShopHeight);
    EXPECT_EQ(std::string(manager.FindWebView(id)->GetTexture()->GetFilename()), "WebTexture");
}

TEST_F(GameWebViewManagerTest, FocusOnAnUnknownIdIsNoneWithInput)
{
    const int32_t id = CreateView();
    manager.SetFocusWebView(id, false);
    EXPECT_EQ(manager.GetActiveViewID(), id);
    EXPECT_FALSE(manager.IsFocusedInputEnabled());
    // The id is unknown, so the `false` passed with it is dropped too. The manager falls back to
    // its state without focus: id -1 with input enabled.
    manager.SetFocusWebView(999999, false);
    EXPECT_EQ(manager.GetActiveViewID(), -1);
    EXPECT_TRUE(manager.IsFocusedInputEnabled());
}

TEST_F(GameWebViewManagerTest, DestroyingTheFocusedViewClearsTheFocus)
{
    const int32_t id = CreateView();
    // Input is turned off on purpose, so that the `true` expected after the destruction shows the
    // flag was reset along with the id.
    manager.SetFocusWebView(id, false);
    ASSERT_TRUE(manager.DestroyWebView(id));
    EXPECT_EQ(manager.GetActiveViewID(), -1);
    EXPECT_TRUE(manager.IsFocusedInputEnabled());
}

TEST_F(GameWebViewManagerTest, WheelNotchesScrollByTwentyFive)
{
    const int32_t id = CreateView();
    WebView* page = LoadedPage(id);
    ASSERT_NE(page, nullptr);
    // Wheel messages need a focused view with input enabled, just as keys do.
    manager.SetFocusWebView(id, true);
    struct Case
    {
        const char* name;
        uint32_t message;
        int32_t delta;
        WebInputEvent expected;
    };
    // Message 522 is the vertical wheel and changes y; 526 is the horizontal one and changes x
    // with the opposite sign, so a delta of 120 gives y 25 but x -25.
    const Case kCases[] = {
        {"one notch forward", 522, 120, {.kind = WebInputKind::MouseWheel, .x = 0, .y = 25}},
        {"one notch backward", 522, -120, {.kind = WebInputKind::MouseWheel, .x = 0, .y = -25}},
        {"less than a notch", 522, 60, {.kind = WebInputKind::MouseWheel, .x = 0, .y = -25}},
        {"horizontal forward", 526, 120, {.kind = WebInputKind::MouseWheel, .x = -25, .y = 0}},
        {"horizontal backward", 526, -120, {.kind = WebInputKind::MouseWheel, .x = 25, .y = 0}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        const size_t before = page->GetInputEvents().size();
        // The delta travels in the upper half of a 32-bit word: -120 becomes 0xFF880000. Going
        // through uint32_t keeps the sign from spreading into the upper bits of a 64-bit wParam.
        const auto wParam = static_cast<uintptr_t>(static_cast<uint32_t>(c.delta << 16));
        SendMessage(c.message, wParam, 0);
        // One message must add exactly one event; the check also guards the call to back() below.
        ASSERT_EQ(page->GetInputEvents().size(), before + 1);
        EXPECT_EQ(page->GetInputEvents().back(), c.expected);
    }
}

TEST_F(GameWebViewManagerTest, KeysReachOnlyAFocusedViewWithInput)
{
    const int32_t id = CreateView();
    WebView* page = LoadedPage(id);
    ASSERT_NE(page, nullptr);
    // The value 0x1E0001 holds a repeat count of 1 in its low word and the scan code 0x1E in the
    // bits above, which comes back as nativeKey in the expected events.
    SendMessage(256, 0x41, 0x1E0001);
    EXPECT_TRUE(page->GetInputEvents().empty()) << "no view has the focus";
    manager.SetFocusWebView(id, false);
    SendMessage(256, 0x41, 0x1E0001);
    EXPECT_TRUE(page->GetInputEvents().empty()) << "the focused view takes no input";
    manager.SetFocusWebView(id, true);
    SendMessage(256, 0x41, 0x1E0001);
    SendMessage(258, u'a', 0x1E0001);
    SendMessage(257, 0x41, 0x1E0001);
    // Messages 256, 258 and 257 become key down, character and key up, in the order sent. Key
    // events carry an identifier and no text, the character the reverse. The two earlier key
    // presses are absent: they were dropped, not held back until the view got its focus.
    const std::vector<WebInputEvent> expected = {
        {.kind = WebInputKind::KeyDown, .virtualKey = 0x41, .nativeKey = 0x1E, .keyIdentifier = "U+0041"},
        {.kind = WebInputKind::Char, .virtualKey = u'a', .nativeKey = 0x1E, .text = u"a"},
        {.kind = WebInputKind::KeyUp, .virtualKey = 0x41, .nativeKey = 0x1E, .keyIdentifier = "U+0041"},
    };
    EXPECT_EQ(page->GetInputEvents(), expected);
}

TEST_F(GameWebViewManagerTest, AKeyEventCarriesItsIdentifierAndTheModifiersHeld)
{
    const int32_t id = CreateView();
    WebView* page = LoadedPage(id);
    ASSERT_NE(page, nullptr);
    manager.SetFocusWebView(id, true);
    VKeyboardPC& keyboard = VInputManagerPC::GetKeyboard();
    struct Case
    {
        const char* name;
        std::vector<int32_t> held;
        uintptr_t virtualKey;
        std::string identifier;
        uint8_t modifiers;
    };
    // Enter and the up arrow have names of their own; letters and digits are written as U+ and
    // four hex digits, so key 0x31 becomes U+0031. Left and right keys give the same kind of
    // modifier flag, and several held keys are combined.
    const Case kCases[] = {
        {"enter alone", {}, 0x0D, "Enter", 0},
        {"right shift", {VGLK::kRightShift}, 0x41, "U+0041", WebModifier::kShift},
        {"left control and alt", {VGLK::kLeftCtrl, VGLK::kLeftAlt}, 0x26, "Up",
         WebModifier::kControl | WebModifier::kAlt},
        {"a system key", {VGLK::kLeftWindow}, 0x31, "U+0031", WebModifier::kMeta},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Modifiers come from the engine's keyboard state and not from the message, so the keys
        // must be down before it is sent.
        for (const int32_t key : c.held)
            keyboard.SetKey(key, true);
        SendMessage(256, c.virtualKey, 0x1C0001);
        // The keyboard is shared, so a key left down would add its modifier to the following rows
        // and tests.
        for (const int32_t key : c.held)
            keyboard.SetKey(key, false);
        ASSERT_FALSE(page->GetInputEvents().empty());
        const WebInputEvent& event = page->GetInputEvents().back();
        EXPECT_EQ(event.kind, WebInputKind::KeyDown);
        EXPECT_EQ(event.keyIdentifier, c.identifier);
        EXPECT_LE(event.keyIdentifier.size(), 20u);
        EXPECT_EQ(event.modifiers, c.modifiers);
    }
}

TEST_F(GameWebViewManagerTest, ANewWindowOpensOnlyWebAddressesInTheBrowser)
{
    const int32_t id = CreateView();
    WebView* page = LoadedPage(id);
    ASSERT_NE(page, nullptr);
    struct Case
    {
        const char* url;
        bool opened;
    };
    // Only http and https addresses reach the shell. An https address with a space in it is
    // refused as well, so a matching scheme is not enough.
    const Case kCases[] = {
        {"https://shop.example/event", true}, {"http://shop.example/notice", true}, {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},       {"https://shop.example/a b", false},  {"calc.exe", false},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.url);
        WebCore::Testing::RequestNewWindow(*page, c.url);
        // Taking the requests empties the record, so each round sees only its own.
        const std::vector<OS::ShellRequest> requests = OS::Testing::TakeShellRequests();
        if (c.opened)
            EXPECT_EQ(requests, (std::vector<OS::ShellRequest>{{"open", c.url, "", OS::kSwShowNormal}}));
        else
            EXPECT_TRUE(requests.empty());
    }
    EXPECT_EQ(page->GetURL(), "https://shop.example/item") << "the game's page stays";
    EXPECT_EQ(manager.GetViewCount(), 1u) << "no view is made for the new window";
}

TEST_F(GameWebViewManagerTest, TheFocusedPageTakesTypedTextOnlyInEditableElements)
{
    const int32_t id = CreateView();
    WebView* page = LoadedPage(id);
    ASSERT_NE(page, nullptr);
    manager.SetFocusWebView(id, true);
    // The order matters: elements 2 and 0 each follow a focused one, so they show the focus being
    // taken away and not merely missing, and 3 shows it coming back after 2.
    const struct
    {
        int32_t element;
        bool focused;
    } kCases[] = {{1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {0, false}, {6, false}};
    for (const auto& c : kCases)
    {
        SCOPED_TRACE(c.element);
        WebCore::Testing::ChangeFocusedElement(*page, c.element);
        EXPECT_EQ(page->HasFocus(), c.focused);
    }
}

TEST_F(GameWebViewManagerTest, EveryFrameCopiesEachLoadedPageIntoItsTexture)
{
    const int32_t id = CreateView();
    ASSERT_NE(LoadedPage(id), nullptr);
    const VTextureObject* texture = manager.FindWebView(id)->GetTexture();
    // Loading may already have uploaded a picture, so the test counts from here and expects one
    // more for one frame.
    const int32_t before = texture->GetUploadCount();
    IVisCallbackDataObject_cl frame(&Vision::Callbacks.OnUpdateSceneBegin);
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks(&frame);
    EXPECT_EQ(texture->GetUploadCount(), before + 1);
    // Four bytes a pixel: 1016 x 659 x 4 is 2678176 bytes.
    EXPECT_EQ(texture->GetPixels().size(), static_cast<size_t>(kShopWidth) * kShopHeight * 4);
}

// Does not use the fixture, whose manager member would be constructed before the test body could
// turn the web core off.
TEST(GameWebViewManagerCoreTest, WithoutAWebCoreViewsExistWithoutPages)
{
    WebCore::Testing::SetWebCoreStarts(false);
    {
        GameWebViewManager manager;
        const int32_t id = manager.CreateScaleformWebView(VScaleformValue(), "preview", 0, 0, 100, 100);
        // True here means that the view exists, not that a page was made; an unknown id is what
        // gives false.
        EXPECT_TRUE(manager.LoadURL(id, "https://shop.example/"));
        EXPECT_EQ(manager.FindWebView(id)->GetWebView(), nullptr);
        EXPECT_FALSE(GameWebViewManager::IsWebCoreReady());
    }
    // Without the fixture there is no TearDown to turn this back on. By now the manager has left
    // its scope, so its whole life was spent with the switch off.
    WebCore::Testing::SetWebCoreStarts(true);
}
} // namespace
