// Another mover's skill use in the play scene: the mover stops where the server's block puts it, takes its battle
// pose, faces the block's yaw at once with no motion hold left, and keeps the divergence the use names (the skill
// start reads it); a divergence id without a row, or 0, leaves none. The acceptance of the local player's own
// skill keeps the divergence it names on the player in the same way. A refusal of the local player's own skill
// leaves a player lying on the ground in the motion of lying down.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
using Testing::Payload;

constexpr uint32_t kUserId = 41;
constexpr uint32_t kUserRow = 78;
constexpr uint32_t kDivergenceId = 61;
// No skill row carries this id: the skill start finds nothing to play and leaves the rest as the use set it.
constexpr int32_t kUnrowedSkill = 987653;
constexpr uint32_t kAcceptedSkill = 5001;

class PlaySceneSkillUseMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        tb_Divergence divergence{};
        divergence.id = kDivergenceId;
        divergence.targetId = 5001;
        characterTables->ReplaceTable("tb_Divergence", std::vector<tb_Divergence>{divergence});
        characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kUserRow)});
        tb_Skill own{};
        own.id = kAcceptedSkill;
        characterTables->ReplaceTable("tb_Skill", std::vector<tb_Skill>{own});
        user = objects->CreateMonster(hkvVec3(0, 0, 0), kUserId, kUserRow, "", "");
        ASSERT_NE(user, nullptr);
    }

    STSkillActionBroadcast Use(int32_t divergenceId) const
    {
        STSkillActionBroadcast use;
        use.moverId = kUserId;
        use.skillId = kUnrowedSkill;
        use.pos.position = {120.0f, -40.0f, 5.0f};
        use.pos.direction = 135.0f;
        use.divergenceId = divergenceId;
        return use;
    }

    CMonster* user = nullptr;
};

TEST_F(PlaySceneSkillUseMessagesTest, TheUserTakesItsBattlePoseAndFacesTheBlockAtOnceWithNoHoldLeft)
{
    user->MotionStop().SetHoldTime(2.0f);
    Payload(6, 16, Use(0)).Deliver();
    EXPECT_EQ(user->Stance().GetBattlePose(), 1);
    EXPECT_FLOAT_EQ(user->GetYaw(), 135.0f);
    EXPECT_FLOAT_EQ(user->GetDestYaw(), 135.0f);
    EXPECT_FLOAT_EQ(user->MotionStop().GetHoldTime(), 0.0f);
    EXPECT_EQ(user->GetPosition(), hkvVec3(120.0f, -40.0f, 5.0f));
}

TEST_F(PlaySceneSkillUseMessagesTest, TheUseKeepsTheDivergenceItNames)
{
    struct Case
    {
        int32_t divergenceId;
        bool kept;
    };
    for (const Case& c : {Case{static_cast<int32_t>(kDivergenceId), true}, Case{0, false}, Case{999, false}})
    {
        SCOPED_TRACE(c.divergenceId);
        Payload(6, 16, Use(c.divergenceId)).Deliver();
        ASSERT_EQ(user->Divergence().GetRow() != nullptr, c.kept);
        if (c.kept)
        {
            EXPECT_EQ(user->Divergence().GetRow()->id, kDivergenceId);
        }
        EXPECT_EQ(user->Divergence().GetSkillID(), c.kept ? c.divergenceId : 0);
    }
}
TEST_F(PlaySceneSkillUseMessagesTest, TheAcceptanceOfTheLocalPlayersOwnUseKeepsTheDivergenceItNames)
{
    struct Case
    {
        int32_t divergenceId;
        bool kept;
    };
    for (const Case& c : {Case{static_cast<int32_t>(kDivergenceId), true}, Case{0, false}, Case{999, false}})
    {
        SCOPED_TRACE(c.divergenceId);
        CPacketParser::GetInstance().SetLastSkillSent(kAcceptedSkill);
        Payload(6, 9).Put<uint16_t>(0).Put<int32_t>(c.divergenceId).Put<uint8_t>(0).Deliver();
        ASSERT_EQ(player->Divergence().GetRow() != nullptr, c.kept);
        if (c.kept)
        {
            EXPECT_EQ(player->Divergence().GetRow()->id, kDivergenceId);
        }
        EXPECT_EQ(player->Divergence().GetSkillID(), c.kept ? c.divergenceId : 0);
    }
}

TEST_F(PlaySceneSkillUseMessagesTest, ARefusedSkillKeepsALyingPlayerDown)
{
    constexpr uint16_t kRefusal = 56001;
    struct Case
    {
        int16_t hitStatus;
        MotionType motion;
    };
    for (const Case& c : {Case{2, eMotion_KnockDownStr}, Case{0, eMotion_Stand}, Case{1, eMotion_Stand}})
    {
        SCOPED_TRACE(c.hitStatus);
        player->ChangeMotion(eMotion_Stand, 1, 1);
        player->SetHitStatus(c.hitStatus);
        Payload(6, 9).Put<uint16_t>(kRefusal).Put<int32_t>(0).Put<uint8_t>(0).Deliver();
        EXPECT_EQ(player->m_sMotion, c.motion);
    }
    player->SetHitStatus(0);
}
} // namespace
