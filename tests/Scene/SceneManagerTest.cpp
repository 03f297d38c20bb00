#include <gtest/gtest.h>

#include <string>

#include "GameClient/Scene/AbstractScene.h"
#include "tests/Support/LocalPlayer.h"
#include "GameClient/System/SceneInterface.h"
#include "GameClient/System/SceneManager.h"
#include "Platform/OS/Testing.h"
#include "tests/Scene/SceneTestFixture.h"
#include "tests/Support/LogCapture.h"

namespace
{
// A scene whose activation result the test chooses and which counts its calls.
class ProbeScene : public SceneInterface
{
public:
    ProbeScene(const char* name, int32_t activation = 0) : SceneInterface(name, 0), m_activation(activation) {}
    int32_t ActivateScene() override { return ++activations, m_activation; }
    int32_t DeactivateScene() override { return ++deactivations, 0; }
    int32_t QueryScene(int32_t) override { return 2; }
    void DoUpdateScene(float) override { ++updates; }
    int32_t RenderScene() override { return 0; }
    int32_t activations = 0;
    int32_t deactivations = 0;
    int32_t updates = 0;

private:
    int32_t m_activation;
};

class SceneManagerTest : public Testing::SceneTestFixture
{
protected:
    void SetUp() override
    {
        SceneTestFixture::SetUp();
        scenes.Init();
    }
    void TearDown() override
    {
        scenes.Deinit();
        SceneTestFixture::TearDown();
    }
    // Frames of 0.3 s until the named scene is current; the number of frames it took, or -1 after ten.
    int32_t FramesUntil(const char* name)
    {
        for (int32_t frame = 1; frame <= 10; ++frame)
        {
            scenes.Update(0.3f);
            if (scenes.IsCurrentScene(name)) return frame;
        }
        return -1;
    }
    SceneManager& scenes = SceneManager::GetInstance();
};

TEST_F(SceneManagerTest, TheLoginSceneFollowsTheNullSceneAfterHalfASecond)
{
    EXPECT_TRUE(scenes.IsCurrentScene("NullScene"));
    EXPECT_EQ(scenes.GetSceneCount(), 5u);
    EXPECT_EQ(FramesUntil("LoginScene"), 3);
    EXPECT_FALSE(scenes.IsChangePending());
    EXPECT_EQ(scenes.GetPendingKey(), -1);
}

TEST_F(SceneManagerTest, LookUpIgnoresCaseButTheCurrentSceneTestDoesNot)
{
    ASSERT_EQ(FramesUntil("LoginScene"), 3);
    EXPECT_FALSE(scenes.IsCurrentScene("loginscene"));
    EXPECT_TRUE(scenes.ChangeScene("simplescene"));
    EXPECT_FALSE(scenes.ChangeScene("NoSuchScene"));
    EXPECT_TRUE(scenes.IsChangePending());
    EXPECT_EQ(scenes.FindSceneIndex("PLAYSCENE"), 3);
    EXPECT_EQ(scenes.GetScene("nosuch"), nullptr);
}

TEST_F(SceneManagerTest, ASecondRequestReplacesTargetDelayAndArgument)
{
    auto* first = new ProbeScene("First");
    auto* second = new ProbeScene("Second");
    scenes.AddSceneByName(first);
    scenes.AddSceneByName(second);
    ASSERT_EQ(FramesUntil("LoginScene"), 3);
    ASSERT_TRUE(scenes.ChangeSceneEx("First", 2, 0.7f));
    ASSERT_TRUE(scenes.ChangeSceneEx("Second", 1, 0.0f));
    scenes.Update(0.01f);
    EXPECT_TRUE(scenes.IsCurrentScene("Second"));
    EXPECT_EQ(second->GetArgument(), 1);
    EXPECT_EQ(first->activations, 0);
    EXPECT_EQ(second->updates, 0); // its first update comes in the next frame
    // After a performed change a plain request hands 0 to its scene.
    ASSERT_TRUE(scenes.ChangeScene("First"));
    EXPECT_EQ(FramesUntil("First"), 3);
    EXPECT_EQ(first->GetArgument(), 0);
    EXPECT_TRUE(first->WasEntered());
}

TEST_F(SceneManagerTest, AddingUnderAnExistingNameReplacesTheEntry)
{
    const size_t before = scenes.GetSceneCount();
    auto* replacement = new ProbeScene("LOGINSCENE");
    EXPECT_EQ(scenes.AddScene("loginScene", replacement), 1);
    EXPECT_EQ(scenes.GetSceneCount(), before);
    EXPECT_EQ(scenes.GetScene("LoginScene"), replacement);
}

// Every character asks each frame whether the play scene is current; the answer follows the current scene by
// each way it is set: a change, an entry replaced under the current scene, the manager's end.
TEST_F(SceneManagerTest, ThePlaySceneQuestionFollowsTheCurrentSceneWhereverItIsSet)
{
    auto* play = new ProbeScene("PlayScene");
    scenes.AddSceneByName(play);
    EXPECT_FALSE(scenes.IsPlaySceneCurrent()) << "the null scene is current";
    ASSERT_EQ(scenes.TransitScene(play), 0);
    EXPECT_TRUE(scenes.IsPlaySceneCurrent());
    EXPECT_EQ(scenes.IsPlaySceneCurrent(), scenes.IsCurrentScene("PlayScene"));

    auto* otherCase = new ProbeScene("PLAYSCENE");
    scenes.AddSceneByName(otherCase);
    ASSERT_EQ(scenes.GetCurrentScene(), otherCase) << "the entry's new scene is current in its place";
    EXPECT_FALSE(scenes.IsPlaySceneCurrent()) << "the name is compared exactly, as the current-scene test does";

    auto* again = new ProbeScene("PlayScene");
    scenes.AddSceneByName(again);
    EXPECT_TRUE(scenes.IsPlaySceneCurrent()) << "replaced under the current scene by a play scene";
    auto* login = scenes.GetScene("LoginScene");
    ASSERT_NE(login, nullptr);
    ASSERT_EQ(scenes.TransitScene(login), 0);
    EXPECT_FALSE(scenes.IsPlaySceneCurrent());
    ASSERT_EQ(scenes.TransitScene(again), 0);
    scenes.Deinit();
    EXPECT_FALSE(scenes.IsPlaySceneCurrent()) << "no scene is current after the end";
}

TEST_F(SceneManagerTest, AFailedActivationIsReportedAndLogged)
{
    Testing::LogCapture& log = CaptureLog();
    auto* broken = new ProbeScene("Broken", -3);
    scenes.AddSceneByName(broken);
    OS::Testing::TakeShownMessages();
    EXPECT_FALSE(scenes.TransitSceneByKey(broken->GetKey()));
    EXPECT_TRUE(scenes.IsCurrentScene("Broken"));
    const auto shown = OS::Testing::TakeShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("failed to activate (-3)"), std::string::npos);
    EXPECT_TRUE(log.Contains("SceneManager::TransitScene>> Activation failed(-3)"));
}

// Only 0 is success: a scene answering a positive value did not activate either, and the manager says so.
TEST_F(SceneManagerTest, EveryActivationResultButZeroIsAFailure)
{
    struct Case
    {
        const char* name;
        int32_t result;
        bool succeeds;
    };
    const Case cases[] = {{"Refusing", 1, false}, {"Broken", -1, false}, {"Working", 0, true}};
    for (const Case& c : cases)
    {
        Testing::LogCapture& log = CaptureLog();
        auto* scene = new ProbeScene(c.name, c.result);
        scenes.AddSceneByName(scene);
        OS::Testing::TakeShownMessages();
        EXPECT_EQ(scenes.TransitSceneByKey(scene->GetKey()), c.succeeds) << c.name;
        EXPECT_EQ(scenes.TransitScene(scene), c.result) << c.name;
        const std::string line = "SceneManager::TransitScene>> Activation failed(" + std::to_string(c.result) + ")";
        EXPECT_EQ(log.Contains(line), !c.succeeds) << c.name;
        EXPECT_EQ(OS::Testing::TakeShownMessages().empty(), c.succeeds) << c.name;
    }
}

// The play scene cannot enter the world without a local player: the change is reported as failed.
TEST_F(SceneManagerTest, ThePlaySceneWithoutALocalPlayerFailsToActivate)
{
    objects->DestroyMyPlayer();
    Testing::LogCapture& log = CaptureLog();
    SceneInterface* play = scenes.GetScene("PlayScene");
    ASSERT_NE(play, nullptr);
    OS::Testing::TakeShownMessages();
    EXPECT_FALSE(scenes.TransitSceneByKey(play->GetKey()));
    EXPECT_TRUE(log.Contains("PlayScene::ActivateScene>> No local player"));
    EXPECT_TRUE(log.Contains("SceneManager::TransitScene>> Activation failed(-1)"));
}

TEST_F(SceneManagerTest, DeinitDeactivatesTheCurrentSceneAndDeletesAll)
{
    ASSERT_EQ(FramesUntil("LoginScene"), 3);
    scenes.Deinit();
    EXPECT_EQ(scenes.GetCurrentScene(), nullptr);
    EXPECT_EQ(scenes.GetSceneCount(), 0u);
    scenes.Init();
}

// A scene is current from its change on, but active only once its activation has finished: the shop's frame
// work and the mission windows wait for the second.
TEST_F(SceneManagerTest, TheCurrentSceneCountsAsActiveOnlyOnceItsActivationHasFinished)
{
    class HeldScene : public ProbeScene
    {
    public:
        HeldScene() : ProbeScene("PlayScene") {}
        void MarkActive(bool active) { SetActive(active); }
    };
    auto* play = new HeldScene();
    scenes.AddSceneByName(play);
    ASSERT_TRUE(scenes.TransitSceneByKey(play->GetKey()));
    ASSERT_TRUE(scenes.IsCurrentScene("PlayScene"));
    EXPECT_FALSE(scenes.IsCurrentSceneActive("PlayScene"));
    play->MarkActive(true);
    EXPECT_TRUE(scenes.IsCurrentSceneActive("PlayScene"));
    EXPECT_FALSE(scenes.IsCurrentSceneActive("LoginScene"));
    EXPECT_FALSE(scenes.IsCurrentSceneActive(nullptr));
}
} // namespace
