// A character's grab state on its own: the hold and what it keeps, the landing direction taken once, the throw
// with and without a follow-up, the letting go, and no partner for ids of no object.
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterGrab.h"

#include <gtest/gtest.h>

namespace
{
CharacterGrab::GrabInfo HandGrab()
{
    CharacterGrab::GrabInfo grab;
    grab.bone = "Bip01 R Hand";
    grab.holdOffset = hkvVec3(1.0f, 2.0f, 3.0f);
    return grab;
}
} // namespace

// The empty state that later checks rely on: no object's id for both partners, and a zero landing
// point to mean that none is set.
TEST(CharacterGrabStateTest, ANewStateIsFreeWithoutPartnersOrASavedRotation)
{
    CMoverEx owner;
    const CharacterGrab grab(owner);
    EXPECT_TRUE(grab.IsAttachFree());
    EXPECT_FALSE(grab.IsInGrab());
    EXPECT_EQ(grab.GetAttackerID(), kNoObjectID);
    EXPECT_EQ(grab.GetVictimID(), kNoObjectID);
    EXPECT_FALSE(grab.HasSavedRotation());
    EXPECT_FALSE(grab.IsDirectionPending());
    EXPECT_TRUE(grab.GetDest().isZero());
}

// IsInGrab asks for more than the state: a partner's id left behind is enough, even when the state
// itself is free. Each case therefore sets one of the three values alone, on a new grab.
TEST(CharacterGrabStateTest, AnyPartnerOrStateLeftCountsAsInAGrab)
{
    struct Case
    {
        const char* name;
        uint8_t state;
        uint32_t attacker;
        uint32_t victim;
        bool inGrab;
    };
    const Case kCases[] = {
        {"free", CharacterGrab::kStateFree, kNoObjectID, kNoObjectID, false},
        {"landed", CharacterGrab::kStateLanded, kNoObjectID, kNoObjectID, true},
        {"an attacker's id", CharacterGrab::kStateFree, 7, kNoObjectID, true},
        {"a victim's id", CharacterGrab::kStateFree, kNoObjectID, 8, true},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        CMoverEx owner;
        CharacterGrab grab(owner);
        grab.SetState(c.state);
        grab.SetAttackerID(c.attacker);
        grab.SetVictimID(c.victim);
        EXPECT_EQ(grab.IsInGrab(), c.inGrab);
    }
}

TEST(CharacterGrabStateTest, AHoldKeepsItsBoneAndRotationsAndTakesTheLandingDirectionOnce)
{
    CMoverEx owner;
    CharacterGrab grab(owner);
    // A quarter turn about z. Its w of 0.7071 differs from the 1 of no rotation, so the check
    // below can tell a kept rotation from a default one.
    const hkvQuat turn(0.0f, 0.0f, 0.7071068f, 0.7071068f);
    // HandGrab() returns a temporary that is gone after this line, so the bone and offset read
    // below have to be the grab's own copies.
    grab.Hold(42, HandGrab(), turn, hkvMat3::IdentityMatrix());
    EXPECT_EQ(grab.GetState(), CharacterGrab::kStateHeld);
    EXPECT_EQ(grab.GetAttackerID(), 42u);
    EXPECT_EQ(grab.GetBone(), "Bip01 R Hand");
    EXPECT_EQ(grab.GetHoldOffset(), hkvVec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(grab.GetHoldRotation().w, turn.w);
    EXPECT_TRUE(grab.HasSavedRotation());
    EXPECT_TRUE(grab.IsDirectionPending());

    // The hold leaves the direction pending. It is settled together with the first landing point,
    // so that later points do not turn it again.
    grab.SetDest(hkvVec3(100.0f, 0.0f, 0.0f));
    grab.SetDirection(-100.0f, 0.0f);
    EXPECT_FALSE(grab.IsDirectionPending()) << "the first landing point fixes the direction";
    EXPECT_EQ(grab.GetDirectionX(), -100.0f);

    // Clears the state, the bone, the landing point and the direction but not the attacker's id.
    // By the rule of the cases above, the character still counts as in a grab until that id is
    // cleared too.
    grab.LetGo();
    EXPECT_TRUE(grab.IsAttachFree());
    EXPECT_TRUE(grab.GetBone().empty());
    EXPECT_TRUE(grab.GetDest().isZero());
    EXPECT_EQ(grab.GetDirectionX(), 0.0f);
    EXPECT_EQ(grab.GetAttackerID(), 42u) << "the partners forget each other apart";
}

TEST(CharacterGrabStateTest, AThrowKeepsItsFollowUpUntilItIsCleared)
{
    CMoverEx owner;
    CharacterGrab grab(owner);
    CharacterGrab::ThrowInfo info;
    info.flightTime = 0.5f;
    info.followUpAction = "Slam01";
    info.followUpSkillIndex = 3;
    // The state keeps what the throw brought, so the follow-up can be read after the flight.
    // Clearing it is a separate step that empties the action name as well.
    grab.Throw(&info, hkvVec3(180.0f, 0.0f, 0.0f));
    EXPECT_EQ(grab.GetState(), CharacterGrab::kStateThrown);
    EXPECT_EQ(grab.GetSpeed(), hkvVec3(180.0f, 0.0f, 0.0f));
    EXPECT_TRUE(grab.HasFollowUp());
    EXPECT_EQ(grab.GetThrow().followUpAction, "Slam01");
    grab.ClearThrow();
    EXPECT_FALSE(grab.HasFollowUp());
    EXPECT_TRUE(grab.GetThrow().followUpAction.empty());

    // A null throw is allowed and leaves the defaults, an empty action and the skill index -1,
    // which together mean no follow-up.
    grab.Throw(nullptr, hkvVec3());
    EXPECT_FALSE(grab.HasFollowUp()) << "a release without a throw trigger has no follow-up";
    EXPECT_EQ(grab.GetThrow().followUpSkillIndex, -1);
}

// The look-up of partners that exist is CharacterGrabTest's, over real characters.
TEST(CharacterGrabStateTest, AGrabWithoutPartnersOrWithIdsOfNoObjectAnswersNoPartner)
{
    CMoverEx owner;
    CharacterGrab grab(owner);
    EXPECT_EQ(grab.GetAttachAttacker(), nullptr);
    EXPECT_EQ(grab.GetAttachVictim(), nullptr);
    // Ids are stored without a check that an object has them, and the look-up answers null when
    // none does. Callers must test the partner for null even when its id is set.
    grab.SetAttackerID(4242);
    grab.SetVictimID(4343);
    EXPECT_EQ(grab.GetAttachAttacker(), nullptr) << "no object has the id";
    EXPECT_EQ(grab.GetAttachVictim(), nullptr);
}
