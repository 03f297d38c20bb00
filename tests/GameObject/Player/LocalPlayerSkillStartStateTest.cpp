// The skill's start on its own: a start keeps the place and the camera distance, and an aim keeps the pointer
// speed and the camera orientation until it ends, when only the mode goes.
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerSkillStart.h"

#include <gtest/gtest.h>

TEST(LocalPlayerSkillStartStateTest, AStartKeepsThePlaceAndTheCameraDistance)
{
    CMyPlayer owner;
    LocalPlayerSkillStart start(owner);
    EXPECT_EQ(start.GetCameraDistance(), 0.0f);
    start.Start(hkvVec3(10.0f, 20.0f, 30.0f), 420.0f);
    EXPECT_EQ(start.GetPosition().x, 10.0f);
    EXPECT_EQ(start.GetPosition().y, 20.0f);
    EXPECT_EQ(start.GetPosition().z, 30.0f);
    EXPECT_EQ(start.GetCameraDistance(), 420.0f);
}

TEST(LocalPlayerSkillStartStateTest, AnAimKeepsWhatItReplacedUntilItEnds)
{
    CMyPlayer owner;
    LocalPlayerSkillStart start(owner);
    EXPECT_FALSE(start.IsAiming());
    start.StartAim(12);
    start.SetSavedCameraOrientation(hkvVec3(90.0f, 5.0f, -10.0f));
    EXPECT_TRUE(start.IsAiming());
    start.EndAim();
    EXPECT_FALSE(start.IsAiming());
    EXPECT_EQ(start.GetSavedMouseSpeed(), 12) << "handed back after the aim's end";
    EXPECT_EQ(start.GetSavedCameraOrientation().x, 90.0f);
    EXPECT_EQ(start.GetSavedCameraOrientation().y, 5.0f);
}

TEST(LocalPlayerSkillStartStateTest, TheChargeGaugeIsShownOncePerSkillAndANewStartShowsItAgain)
{
    CMyPlayer owner;
    LocalPlayerSkillStart start(owner);
    EXPECT_FALSE(start.IsChargeGaugeShown());
    start.MarkChargeGaugeShown();
    EXPECT_TRUE(start.IsChargeGaugeShown());
    start.Start(hkvVec3(0.0f, 0.0f, 0.0f), 300.0f);
    EXPECT_FALSE(start.IsChargeGaugeShown()) << "the next skill's gauge is shown again";
}
