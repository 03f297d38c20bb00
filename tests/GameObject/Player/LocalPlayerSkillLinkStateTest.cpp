// The skill link on its own: a hit chance sets the link skill (the value with a waiting target, the value plus
// one without) and its source, a miss changes neither, and the waiting target goes with every roll.
#include "GameClient/GameObject/Player/LocalPlayerSkillLink.h"

#include <gtest/gtest.h>

TEST(LocalPlayerSkillLinkStateTest, ARollSetsTheLinkByTheWaitingTargetAndLetsTheTargetGo)
{
    struct Case
    {
        uint32_t waitingTarget;
        bool chanceHit;
        uint32_t linkSkill;
        uint32_t linkSource;
        uint32_t takenTarget;
    };
    const Case cases[] = {
        {kNoObjectID, true, 41, 7, kNoObjectID},
        {900, true, 40, 7, 900},
        {kNoObjectID, false, 0, 0, kNoObjectID},
        {900, false, 0, 0, kNoObjectID},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.waitingTarget);
        SCOPED_TRACE(c.chanceHit);
        LocalPlayerSkillLink link;
        link.WaitForTarget(c.waitingTarget);
        EXPECT_EQ(link.Roll(40, 7, c.chanceHit), c.takenTarget);
        EXPECT_EQ(link.GetLinkSkill(), c.linkSkill);
        EXPECT_EQ(link.GetLinkSource(), c.linkSource);
        EXPECT_EQ(link.GetPendingTarget(), kNoObjectID);
    }
}

TEST(LocalPlayerSkillLinkStateTest, AMissKeepsTheLinkOfAnEarlierHit)
{
    LocalPlayerSkillLink link;
    link.Roll(40, 7, true);
    link.WaitForTarget(900);
    link.ForgetTarget();
    EXPECT_EQ(link.GetPendingTarget(), kNoObjectID);
    link.Roll(60, 8, false);
    EXPECT_EQ(link.GetLinkSkill(), 41u);
    EXPECT_EQ(link.GetLinkSource(), 7u);
    link.SetLinkSkill(0);
    EXPECT_EQ(link.GetLinkSkill(), 0u);
}
