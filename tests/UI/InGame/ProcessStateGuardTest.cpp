// The dialog and play-scene fixtures put back the process-wide managers after each test: a test that turns the
// server's switches off, runs the engine's clock on, changes the options and a key page item and enters another world leaves the next
// test where the process stood before it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VisTimer.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
struct HeldState
{
    std::array<uint8_t, CServerOptionManager::kOptionCount> switches{};
    float time = 0.0f;
    float frameTime = 0.0f;
    bool frozen = false;
    float uiFrameTime = 0.0f;
    int32_t characterNames = 0;
    int32_t screenWidth = 0;
    int32_t worldId = 0;
    int32_t worldKind = 0;
    std::vector<COptionManager::OptionItem> firstKeyGroup;

    static HeldState Now()
    {
        HeldState held;
        for (int32_t id = 0; id < CServerOptionManager::kOptionCount; ++id)
            held.switches[static_cast<size_t>(id)] = CServerOptionManager::GetInstance().GetServerOption(id);
        held.time = Vision::GetTimer()->GetTime();
        held.frameTime = Vision::GetTimer()->GetTimeDifference();
        held.frozen = Vision::GetTimer()->GetFrozen();
        held.uiFrameTime = Vision::GetUITimer()->GetTimeDifference();
        COptionManager& options = COptionManager::GetInstance();
        held.characterNames = options.GetGameOption().m_iCharacterNameShow;
        held.screenWidth = options.GetGraphicOption().m_iScreenWidth;
        held.worldId = GameWorldManager::s_currentWorldId;
        held.worldKind = GameWorldManager::s_currentWorldKind;
        held.firstKeyGroup = options.GetOptionItemGroup(0);
        return held;
    }
    bool operator==(const HeldState&) const = default;
};

// Every process-wide value the guard puts back, changed.
void ChangeTheProcessWideManagers(const HeldState& before)
{
    CServerOptionManager& switches = CServerOptionManager::GetInstance();
    switches.Init();
    switches.ApplyServerOptions({});
    Vision::GetTimer()->SetTime(before.time + 500.0f);
    Vision::GetTimer()->SetTimeDifference(0.75f);
    Vision::GetTimer()->SetFrozen(!before.frozen);
    Vision::GetUITimer()->SetTimeDifference(0.5f);
    COptionManager& options = COptionManager::GetInstance();
    options.GetGameOption().m_iCharacterNameShow = before.characterNames + 7;
    options.GetGraphicOption().m_iScreenWidth = before.screenWidth + 320;
    GameWorldManager::s_currentWorldId = before.worldId + 9;
    GameWorldManager::s_currentWorldKind = before.worldKind + 1;
    options.BuildOptionItemTable();
    const std::vector<COptionManager::OptionItem>& keys = options.GetOptionItemGroup(0);
    ASSERT_FALSE(keys.empty());
    options.SetOptionItemEnabled(0, keys.front().id, !keys.front().enabled);
    EXPECT_NE(HeldState::Now(), before);
}

template <class Fixture> class ProcessStateGuardTest : public Fixture
{
protected:
    // The key page built as start-up builds it, before either test.
    static void SetUpTestSuite() { COptionManager::GetInstance().BuildOptionItemTable(); }
    // What the changing test found at its start.
    static inline HeldState before;
    // Whether the changing test ran before: a shuffled run may order the two the other way.
    static inline bool changed = false;
};
using GuardedFixtures = testing::Types<Testing::InGamePanelFixture, Testing::PlaySceneFixture>;
TYPED_TEST_SUITE(ProcessStateGuardTest, GuardedFixtures);

// The two tests run in this order in one program run, and the second sees nothing of the first.
TYPED_TEST(ProcessStateGuardTest, ATestChangesTheProcessWideManagers)
{
    TestFixture::before = HeldState::Now();
    ChangeTheProcessWideManagers(TestFixture::before);
    TestFixture::changed = true;
}

TYPED_TEST(ProcessStateGuardTest, TheNextTestStartsWhereTheProcessStoodBefore)
{
    if (!TestFixture::changed) GTEST_SKIP() << "it checks what the changing test left, which has not run yet";
    EXPECT_EQ(HeldState::Now(), TestFixture::before);
}
} // namespace
