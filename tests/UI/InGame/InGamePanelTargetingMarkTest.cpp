// The player's targeting mark over a character: shown at the character's screen point, removed by its object id,
// each change once, and taken off the character that a charged aim makes its target.
#include <gtest/gtest.h>

#include <vector>

#include "GameClient/GameObject/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "tests/Support/CharacterTables.h"
#include "tests/UI/InGame/InGamePanelFixture.h"

namespace
{
using Testing::InGamePanelFixture;

constexpr uint32_t kMonsterTable = 140;
constexpr uint32_t kMonsterId = 77;

class InGamePanelTargetingMarkTest : public InGamePanelFixture
{
protected:
    void SetUp() override
    {
        InGamePanelFixture::SetUp();
        Activate();
        PumpAndUpdate();
        VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
        context->SetSize(1920, 1080);
        context->GetCamera()->SetPosition(hkvVec3());
        context->GetCamera()->SetRotationMatrix(hkvMat3());
        // Straight ahead of the camera.
        monster = objects.CreateMonster(hkvVec3(0, 500, 0), kMonsterId, kMonsterTable, "", "");
        ASSERT_NE(monster, nullptr);
    }
    void TearDown() override
    {
        objects.DeleteAll();
        VisRenderContext_cl::GetMainRenderContext()->SetSize(0, 0);
        InGamePanelFixture::TearDown();
    }
    // The arguments of each call of the function, as whole numbers.
    std::vector<std::vector<int32_t>> CallsOf(const std::string& function) const
    {
        std::vector<std::vector<int32_t>> calls;
        for (const auto& call : Container()->Invocations())
        {
            if (call.function != function) continue;
            std::vector<int32_t> args;
            for (const auto& arg : call.args)
                args.push_back(arg.GetInt());
            calls.push_back(args);
        }
        return calls;
    }

    const Testing::CharacterTables tables{{.monsters = {Testing::MonsterRow(kMonsterTable)}}};
    CObjectMng objects;
    CMonster* monster = nullptr;
};

TEST_F(InGamePanelTargetingMarkTest, AMarkIsShownAtTheCharactersScreenPointAndRemovedByItsIdEachChangeOnce)
{
    monster->SetTargetingMark(1);
    monster->SetTargetingMark(1);
    const auto added = CallsOf("SetAddTargeting");
    ASSERT_EQ(added.size(), 1u) << "a second mark of a marked character changes nothing";
    ASSERT_EQ(added[0].size(), 3u);
    EXPECT_EQ(added[0][0], static_cast<int32_t>(kMonsterId));
    EXPECT_EQ(added[0][1], 960) << "straight ahead is the middle of the screen";
    EXPECT_LE(added[0][2], 540) << "half the capsule above the feet is not below the middle";

    monster->SetTargetingMark(0);
    monster->SetTargetingMark(0);
    EXPECT_EQ(CallsOf("RemoveTargeting"), (std::vector<std::vector<int32_t>>{{static_cast<int32_t>(kMonsterId)}}));
}

TEST_F(InGamePanelTargetingMarkTest, APointBehindTheCameraShowsNoMarkButTheCharacterKeepsIt)
{
    monster->SetPosition(hkvVec3(0, -500, 0));
    monster->SetTargetingMark(1);
    EXPECT_TRUE(CallsOf("SetAddTargeting").empty());
    EXPECT_EQ(monster->m_bTargetingMark, 1);
    monster->SetTargetingMark(0);
    EXPECT_EQ(CallsOf("RemoveTargeting").size(), 1u);
}

TEST_F(InGamePanelTargetingMarkTest, TheChargedAimsNextTargetLosesItsMark)
{
    CMonster* aimer = objects.CreateMonster(hkvVec3(0, 100, 0), kMonsterId + 1, kMonsterTable, "", "");
    ASSERT_NE(aimer, nullptr);
    monster->SetTargetingMark(1);
    aimer->m_pTargetQueue.push_back(kMonsterId);
    aimer->PopChargeTarget();
    EXPECT_EQ(aimer->GetTargetID(), kMonsterId);
    EXPECT_EQ(monster->m_bTargetingMark, 0);
    EXPECT_EQ(CallsOf("RemoveTargeting").size(), 1u);
}
} // namespace
