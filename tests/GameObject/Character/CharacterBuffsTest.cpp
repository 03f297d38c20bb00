// What a character keeps of its buffs on its own: the buff motion and its end, the pop-up queue's timing, and the
// skills buffs grant by slot.
#include "GameClient/GameObject/Character/CharacterBuffs.h"
#include "GameClient/GameObject/Character/CMoverEx.h"

#include <gtest/gtest.h>

TEST(CharacterBuffsTest, ABuffMotionEndsOnlyWithTheBuffThatKeepsIt)
{
    CMoverEx owner;
    CharacterBuffs buffs(owner);
    EXPECT_EQ(buffs.GetBuffMotion(), eMotion_None);
    buffs.SetBuffMotion(eMotion_Stun);
    // The motion given must be the one that is kept. Otherwise a buff that ends late would take
    // away the motion a newer buff has set.
    buffs.EndBuffMotion(eMotion_Stand);
    EXPECT_EQ(buffs.GetBuffMotion(), eMotion_Stun) << "another buff's motion leaves it";
    buffs.EndBuffMotion(eMotion_Stun);
    EXPECT_EQ(buffs.GetBuffMotion(), eMotion_None);
}

TEST(CharacterBuffsTest, TheFirstPopUpWaitsATenthOfASecondAndTheOthersHalfASecondEach)
{
    CMoverEx owner;
    CharacterBuffs buffs(owner);
    uint16_t buffId = 0;
    EXPECT_FALSE(buffs.TakeDuePopup(1.0f, buffId)) << "nothing queued";
    buffs.QueuePopup(501);
    buffs.QueuePopup(502);
    // Queuing a second name leaves the timer at 0.1. Two frames of 0.05 use it up and hand out
    // 501, after which the timer stands at 0.5 for the next name.
    EXPECT_FLOAT_EQ(buffs.GetPopupTimer(), 0.1f);
    EXPECT_FALSE(buffs.TakeDuePopup(0.05f, buffId));
    ASSERT_TRUE(buffs.TakeDuePopup(0.05f, buffId));
    EXPECT_EQ(buffId, 501);
    // 0.4 of the 0.5 seconds pass here and the remaining 0.1 in the next call, which hands out
    // 502.
    EXPECT_FALSE(buffs.TakeDuePopup(0.4f, buffId));
    ASSERT_TRUE(buffs.TakeDuePopup(0.1f, buffId));
    EXPECT_EQ(buffId, 502);
    EXPECT_TRUE(buffs.GetPopups().empty());

    // The delay depends on the queue being empty when a name is added, not on how long ago the
    // last name was taken.
    buffs.QueuePopup(503);
    EXPECT_FLOAT_EQ(buffs.GetPopupTimer(), 0.1f) << "a queue that ran empty starts with the short delay again";
    buffs.QueuePopup(504);
    EXPECT_FLOAT_EQ(buffs.GetPopupTimer(), 0.1f) << "a name added to a waiting queue changes no timer";
}

TEST(CharacterBuffsTest, ASkillIsGrantedWhileAnySlotGrantsIt)
{
    CMoverEx owner;
    CharacterBuffs buffs(owner);
    EXPECT_FALSE(buffs.IsSkillGranted(7001));
    buffs.GrantSkill(3, 7001);
    buffs.GrantSkill(5, 7001);
    buffs.GrantSkill(6, 7002);
    buffs.RevokeSkill(3);
    EXPECT_TRUE(buffs.IsSkillGranted(7001)) << "slot 5 still grants it";
    // Slot 3 was revoked above and this overwrites slot 5, so no slot is left that grants 7001.
    // Grants are kept by slot, and one slot holds one skill.
    buffs.GrantSkill(5, 7003);
    EXPECT_FALSE(buffs.IsSkillGranted(7001)) << "a slot grants the skill of its latest buff";
    EXPECT_TRUE(buffs.IsSkillGranted(7002));
    buffs.RevokeAllSkills();
    EXPECT_FALSE(buffs.IsSkillGranted(7002));
}
