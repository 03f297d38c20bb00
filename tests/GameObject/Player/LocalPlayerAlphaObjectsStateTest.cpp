// The list of objects that fade near the local player on its own: one entry an entity, opaque when listed,
// the first entry removed, an unlisted entity opaque and its removal harmless.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerAlphaObjects.h"

#include <gtest/gtest.h>

TEST(LocalPlayerAlphaObjectsStateTest, AnEntityIsListedOnceAndStartsOpaque)
{
    CMyPlayer owner;
    LocalPlayerAlphaObjects objects(owner);
    EXPECT_TRUE(objects.IsEmpty());
    objects.Add(41);
    objects.Add(41);
    objects.Add(42);
    EXPECT_EQ(objects.GetCount(), 2u);
    EXPECT_EQ(objects.GetFade(41), 1.0f);
    objects.Entries()[0].fade = 0.3f;
    EXPECT_EQ(objects.GetFade(41), 0.3f) << "the update's opacity is kept";
    EXPECT_EQ(objects.GetFade(42), 1.0f);
    EXPECT_EQ(objects.GetFade(43), 1.0f) << "an entity not listed is opaque";
}

TEST(LocalPlayerAlphaObjectsStateTest, ARemovalTakesItsEntityOutAndAnUnlistedOneChangesNothing)
{
    CMyPlayer owner;
    LocalPlayerAlphaObjects objects(owner);
    objects.Add(41);
    objects.Add(42);
    objects.Add(43);
    objects.Remove(99);
    EXPECT_EQ(objects.GetCount(), 3u);
    objects.Remove(42);
    ASSERT_EQ(objects.GetCount(), 2u);
    EXPECT_EQ(objects.Entries()[0].entityId, 41u);
    EXPECT_EQ(objects.Entries()[1].entityId, 43u) << "the gap closes, the order stays";
    objects.Clear();
    EXPECT_TRUE(objects.IsEmpty());
}
