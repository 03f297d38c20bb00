// The light view of the local player that the code outside the game objects reads: what the player is, and
// neutral answers while there is none.
#include <gtest/gtest.h>

#include <string>

#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/ObjectIdentity.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "Platform/Engine/hkvVec3.h"
#include "tests/Support/LocalPlayer.h"

namespace
{
// Asks the static view the same questions without a player and with one, and compares the answers
// with the object manager's player. The view finds the player anew on each call, so its answers
// change as soon as the object manager or the player comes or goes. Setters go through to the
// player and have no effect while there is none.
TEST(LocalPlayerViewTest, WithoutALocalPlayerEveryAnswerIsNeutral)
{
    // Values other than zero, so an output that was overwritten with a default would be noticed.
    hkvVec3 position(1.0f, 2.0f, 3.0f);
    {
        SCOPED_TRACE("without an object manager");
        EXPECT_FALSE(LocalPlayerView::Exists());
        EXPECT_EQ(LocalPlayerView::ObjectId(), 0u);
    }
    // From here on there is an object manager but no player in it, the second way in which the
    // view can find nobody.
    CObjectMng objects;
    EXPECT_FALSE(LocalPlayerView::Exists());
    EXPECT_EQ(LocalPlayerView::Player(), nullptr);
    EXPECT_EQ(LocalPlayerView::Entity(), nullptr);
    EXPECT_EQ(LocalPlayerView::ObjectId(), 0u);
    EXPECT_EQ(LocalPlayerView::Level(), 0);
    EXPECT_EQ(LocalPlayerView::ClassId(), 0);
    EXPECT_EQ(std::string(LocalPlayerView::Name()), "");
    EXPECT_FALSE(LocalPlayerView::Position(position));
    EXPECT_EQ(position, hkvVec3(1.0f, 2.0f, 3.0f)) << "the position is left as it was";
    // 0 also means standing on the very spot, so a range check has to ask Exists as well.
    EXPECT_EQ(LocalPlayerView::DistanceTo(position), 0.0f);
    EXPECT_EQ(LocalPlayerView::FriendPoint(), 0);
    EXPECT_FALSE(LocalPlayerView::IsInputEnabled());
    // With no player to take it, the level is dropped: the next read gives 0, not 3.
    LocalPlayerView::SetPermissionLevel(3);
    EXPECT_EQ(LocalPlayerView::PermissionLevel(), 0);
    // Every bit is asked for, so no status at all may be reported.
    EXPECT_FALSE(LocalPlayerView::HasStatus(0xFFFFFFFFu));
    EXPECT_EQ(LocalPlayerView::CapsuleRadius(), 0.0f);
}

TEST(LocalPlayerViewTest, ReadsTheLocalPlayersIdLevelClassNameAndPosition)
{
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 42, "Quill");
    player.SetLevel(37);
    player.SetClassId(3);
    player.SetPosition(hkvVec3(10.0f, -4.0f, 2.5f));

    EXPECT_TRUE(LocalPlayerView::Exists());
    EXPECT_EQ(LocalPlayerView::Player(), &player);
    EXPECT_EQ(LocalPlayerView::Entity(), &player);
    EXPECT_EQ(LocalPlayerView::ObjectId(), 42u);
    EXPECT_EQ(LocalPlayerView::Level(), 37);
    EXPECT_EQ(LocalPlayerView::ClassId(), 3);
    EXPECT_EQ(std::string(LocalPlayerView::Name()), "Quill");
    hkvVec3 position;
    ASSERT_TRUE(LocalPlayerView::Position(position));
    EXPECT_EQ(position, hkvVec3(10.0f, -4.0f, 2.5f));
    // The offset is 3 in x, 4 in y and 0 in z, which makes the distance 5.
    EXPECT_FLOAT_EQ(LocalPlayerView::DistanceTo(hkvVec3(13.0f, 0.0f, 2.5f)), 5.0f);
    player.Status().Wallet().SetFriendPoint(1200);
    EXPECT_EQ(LocalPlayerView::FriendPoint(), 1200);
    LocalPlayerView::SetPermissionLevel(2);
    EXPECT_EQ(LocalPlayerView::PermissionLevel(), 2);
    LocalPlayerView::SetInputEnabled(false);
    EXPECT_FALSE(LocalPlayerView::IsInputEnabled());
    player.SetStatus(OBJ_STATUS_DIE);
    // Only OBJ_STATUS_DIE was set, so one matching bit of the mask is enough; HasStatus does not
    // ask for all of them.
    EXPECT_TRUE(LocalPlayerView::HasStatus(OBJ_STATUS_DIE | OBJ_STATUS_DEATH));
    EXPECT_FALSE(LocalPlayerView::HasStatus(OBJ_STATUS_INVISIBLE));
    EXPECT_EQ(LocalPlayerView::CapsuleRadius(), player.GetHavokCapsuleRadius());

    // The reference named player must not be used after this; only the view may still be asked.
    objects.DestroyMyPlayer();
    EXPECT_FALSE(LocalPlayerView::Exists()) << "the view follows the object manager, it keeps nothing";
}
} // namespace
