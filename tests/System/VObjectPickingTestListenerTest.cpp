/*
 * Feeds mouse presses and releases to the picking listener and checks when it picks. A click makes
 * the listener ask its host for the object under the mouse and report the result back as a press
 * or a release; PickingWorld is that host and records both steps. The first test goes through the
 * engine's mouse input, the second calls RaiseMouseButton directly to try the conditions that
 * block picking.
 */
#include "GameClient/System/VObjectPickingTestListener_cl.h"

#include "GameClient/System/IPickingHost.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VTypedObject.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// One interaction object under every screen point; records the rays cast and the picks handed to the scene.
class PickingWorld : public IPickingHost
{
public:
    bool IsMouseOverInGameUI() const override { return mouseOverUI; }
    VTypedObject* PickInteractionObject(float x, float y, float length) override
    {
        rays.push_back(std::to_string(static_cast<int>(x)) + "," + std::to_string(static_cast<int>(y)) + "," +
                       std::to_string(static_cast<int>(length)));
        // Any ray hits, so a missing result means the listener did not pick, never that it missed.
        return &object;
    }
    void OnPickResult(VTypedObject* picked, bool pressed) override
    {
        EXPECT_EQ(picked, &object);
        results.push_back(pressed ? "press" : "release");
    }

    bool mouseOverUI = false;
    VTypedObject object;
    std::vector<std::string> rays;
    std::vector<std::string> results;
};

struct Click
{
    bool down;
    int32_t button;
};

TEST(VObjectPickingTestListenerTest, ClicksPickOnTheirPressOrRelease)
{
    // lastButton is -1 while nothing was picked. Its codes do not follow the input numbers: left 0
    // gives 100, right 1 gives 102 and middle 2 gives 101.
    struct Case
    {
        const char* name;
        std::vector<Click> clicks;
        std::vector<std::string> results;
        int32_t lastButton;
    };
    const Case cases[] = {
        {"a right click picks on release only", {{true, 1}, {false, 1}}, {"release"}, 102},
        {"a left click picks on press and on release", {{true, 0}, {false, 0}}, {"press", "release"}, 100},
        {"a press while another button is held picks nothing", {{true, 1}, {true, 0}}, {}, -1},
        {"a middle click picks on release", {{true, 2}, {false, 2}}, {"release"}, 101},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Buttons held from the case before would block the next one's picks; the third case ends
        // with two still down.
        Vision::Testing::ResetInput();
        Vision::Testing::SetMousePosition(320, 240);
        PickingWorld world;
        VObjectPickingTestListener_cl listener;
        listener.SetHost(&world);
        for (const Click& click : c.clicks)
        {
            if (click.down)
                Vision::Testing::PressMouseButton(click.button);
            else
                Vision::Testing::ReleaseMouseButton(click.button);
        }
        EXPECT_EQ(world.results, c.results);
        EXPECT_EQ(listener.GetLastButton(), c.lastButton);
        for (const std::string& ray : world.rays)
            EXPECT_EQ(ray, "320,240,10000");
    }
    Vision::Testing::ResetInput();
}

TEST(VObjectPickingTestListenerTest, TheUIDisablingAndSceneLoadingKeepClicksFromPicking)
{
    PickingWorld world;
    VObjectPickingTestListener_cl listener;
    listener.SetHost(&world);
    world.mouseOverUI = true;
    listener.RaiseMouseButton(&VInputCallbacks::OnMouseButtonDown, 0);
    listener.RaiseMouseButton(&VInputCallbacks::OnMouseButtonUp, 0);
    world.mouseOverUI = false;
    // No pick is made between this callback and OnVideoInitialized, although a left release would
    // normally make one.
    Vision::Callbacks.OnVideoChanging.TriggerCallbacks();
    listener.RaiseMouseButton(&VInputCallbacks::OnMouseButtonUp, 0);
    EXPECT_TRUE(world.results.empty());
    Vision::Callbacks.OnVideoInitialized.TriggerCallbacks();
    listener.RaiseMouseButton(&VInputCallbacks::OnMouseButtonDown, 0);
    EXPECT_EQ(world.results, (std::vector<std::string>{"press"}));
    // Disabling stops the mouse events from picking, but a direct PickAtMouse still works.
    listener.SetEnabled(false);
    listener.RaiseMouseButton(&VInputCallbacks::OnMouseButtonUp, 0);
    EXPECT_EQ(world.results.size(), 1u);
    EXPECT_TRUE(listener.PickAtMouse());
    // Taking the object also clears it, so the second call returns null.
    EXPECT_EQ(listener.TakePickedObject(), &world.object);
    EXPECT_EQ(listener.TakePickedObject(), nullptr);
}
} // namespace
