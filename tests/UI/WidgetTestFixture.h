#pragma once
// The widgets that draw in the in-game panel's movie, over the shipped game container (InGamePanelFixture): the
// container's icon clip "IconManager" arrives with the container as the program loads it. A test changes in
// `script` what it needs the container to do otherwise (a function that fails, say) or adds a clip of its own,
// before `LoadInGamePanel` makes the panel current.
#include <vector>

#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace Testing
{
class WidgetTestFixture : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        GetWidgetEnvironment() = WidgetEnvironment{};
    }

    void TearDown() override
    {
        GetWidgetEnvironment() = WidgetEnvironment{};
        InGamePanelFixture::TearDown();
    }

    // The container loads from `script` as the panel becomes current; its calls so far are forgotten.
    void LoadInGamePanel()
    {
        movies.RegisterMovieScript(GetMovieFolder() + "GameContainer.gfx", script);
        Activate();
        Container()->ClearCallLog();
    }

    std::vector<ScaleformInvocation> IconCalls() const { return Container()->InvocationsOn("IconManager"); }

    ScaleformMovieScript script = ContainerScript();
};
} // namespace Testing
