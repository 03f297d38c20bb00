/*
 * Plays the part of the scripted movies: each test calls the external methods that a button would
 * call, then checks what comes out as movie invocations, preview equipment, camera flights,
 * sounds, pop-ups or packets at the peer. A test first makes a panel current at its step, and on
 * the customising screen it also lets the opening camera flight land. Time stands still unless a
 * test moves it, and the panel reacts to the moved time only when one of its update methods is
 * called. The expected numbers are places and ids from the table rows that the fixture writes, so
 * a changed row there changes results here.
 */
#include <gmock/gmock.h>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/System/GameVideo.h"
#include "GameClient/UI/Widgets/VUserInterfaceMovie.h"
#include "tests/UI/OutGameCharacterFixture.h"

namespace
{
using Testing::kMage;
using Testing::kWarrior;
using Testing::kWarriorName;
using Testing::PeerReader;
using Bytes = std::vector<uint8_t>;

class CharacterCreationTest : public Testing::OutGameCharacterFixture
{
protected:
    // The customising screen for the warrior in slot 2, its opening camera landed.
    void OpenCustomizing()
    {
        // Class and slot are in place before the panel becomes current. The slot counts from 0
        // here and shows up again in the creation request, where 2 is sent as 3.
        customizing->SetClassId(kWarrior);
        customizing->SetTargetSlot(2);
        EnterStep(VPanelStep_Custormizing, customizing);
        LandCamera();
    }

    // Five seconds is well past the one-second flights of the fixture. PassTime moves only the
    // clock and the camera, so the input update is needed for the panel to notice the landing and
    // carry out a change that was waiting for it.
    void LandCamera()
    {
        PassTime(5.0f);
        customizing->OnPanelInputUpdate();
    }

    // Sends the typed name along with the click. The same movie method called without an argument
    // works on the name the panel has already stored.
    void StartWith(const std::string& name) { CallMovie(*customizing, "onClickCustomizingStartBtn", {name}); }
};

TEST_F(CharacterCreationTest, TheClassListShowsTheClassesThatHaveRowsInTheirOrder)
{
    // The log is kept, because the calls under test are made while the panel becomes current.
    EnterStep(VPanelStep_ClassSelect, create, false);
    using Call = ScaleformInvocation;
    // The arguments start with the place in the list and the class id. The mage is listed although
    // only the warrior has a row in tb_ClassSelect_Info, so the list does not depend on that
    // table.
    EXPECT_EQ(Calls(*create, "SetSelectedList"),
              (std::vector<Call>{{"SetSelectedList", {0, 1, std::u16string(u"Warrior"), true}},
                                 {"SetSelectedList", {1, 2, std::u16string(u"Mage"), true}}}));
    EXPECT_EQ(Calls(*create, "SetButtonText").size(), 1u);
}

TEST_F(CharacterCreationTest, AClickChoosesTheClassAtItsPlaceInTheListTheMovieWasGiven)
{
    uiStrings.erase(kWarriorName); // the warrior is left out of the list, so the mage comes first
    // The fixture loaded the texts while the name was still there, so the erase shows only after
    // another load.
    uiText.Load();
    EnterStep(VPanelStep_ClassSelect, create, false);
    using Call = ScaleformInvocation;
    // Places are handed out without gaps: with the warrior gone, place 0 goes with class id 2.
    EXPECT_EQ(Calls(*create, "SetSelectedList"),
              (std::vector<Call>{{"SetSelectedList", {0, 2, std::u16string(u"Mage"), true}}}));
    CallMovie(*create, "onClickClassSelectedButton", {1}); // past the end of the list
    EXPECT_EQ(create->GetSelectedClass(), 0);
    // The click carries a place, not a class id: 0 gives the mage here, while with the full list
    // it gives the warrior.
    CallMovie(*create, "onClickClassSelectedButton", {0});
    EXPECT_EQ(create->GetSelectedClass(), kMage);
    EXPECT_EQ(RequestedStep(), VPanelStep_ClassConfirm);
}

TEST_F(CharacterCreationTest, AChosenClassStandsFliesItsCameraAndHandsOverToCustomising)
{
    EnterStep(VPanelStep_ClassSelect, create);
    CallMovie(*create, "onClickClassSelectedButton", {7}); // outside the list
    EXPECT_EQ(create->GetSelectedClass(), 0);
    CallMovie(*create, "onClickClassSelectedButton", {0});
    EXPECT_EQ(create->GetSelectedClass(), kWarrior);
    EXPECT_EQ(RequestedStep(), VPanelStep_ClassConfirm);

    // The click only requested the next step, so the test sets the scene itself. The camera flight
    // starts here, and the clock is read below before it moves.
    create->SetSceneType(CharacterCreatePanel_cl::kSceneClassInfo);
    CPlayer* preview = create->GetPreview();
    ASSERT_NE(preview, nullptr);
    // The id is the class id plus 99, so 100 for the warrior; the customising preview further down
    // has plain 99.
    EXPECT_EQ(preview->GetID(), kWarrior + 99u);
    EXPECT_EQ(preview->GetNameW(), u"Warrior");
    EXPECT_EQ(preview->GetEquippedItem(0), Testing::kSword);
    // Part and colours come from the class's creation row, 1100: 300 is its first default part,
    // and 21 and 31 stand in its boundRadius and boundHeight fields.
    EXPECT_EQ(preview->GetBasePart(PlayerEquipment::kHairSlot), 300);
    EXPECT_EQ(preview->Customize().GetHairColour(), 21);
    EXPECT_EQ(preview->Customize().GetBodyColour(), 31);
    EXPECT_EQ(preview->MotionState().GetLobbyPose(), 6);
    EXPECT_TRUE(create->IsShowingCharacter());
    // The table text has no extension; ".CAM" is added to it.
    EXPECT_EQ(CameraAnimation().GetCurrentName(), "Camera/Warrior_Info.CAM");
    EXPECT_EQ(Calls(*create, "SetClassInfoContent").size(), 1u);

    // The information scene lasts as long as its camera flight, then the confirmation scene plays the video.
    const float start = Vision::GetTimer()->GetTime();
    // The clock is set directly, without PassTime. At 0.9 the one-second flight is still under
    // way, at 1.0 it is over, which pins the change of scene to the end of the flight.
    Vision::GetTimer()->SetTime(start + 0.9f);
    create->OnPanelUpdate();
    EXPECT_EQ(create->GetSceneType(), CharacterCreatePanel_cl::kSceneClassInfo);
    Vision::GetTimer()->SetTime(start + 1.0f);
    create->OnPanelUpdate();
    EXPECT_EQ(create->GetSceneType(), CharacterCreatePanel_cl::kSceneClassConfirm);
    EXPECT_EQ(CameraAnimation().GetCurrentName(), "Camera/Warrior_Confirm.CAM");
    EXPECT_EQ(create->GetPlayingVideo(), u"warrior.avi");
    ASSERT_NE(create->GetVideoPlayer(), nullptr);
    // Kept to show later that the same video is still playing after a change to an entry without
    // one. It is not used after the hand-over, when the video system holds no videos.
    const GameVideo* video = create->GetVideoPlayer()->GetVideo();
    ASSERT_NE(video, nullptr) << "the video system plays the class video";
    EXPECT_TRUE(video->IsLooping());
    EXPECT_EQ(MovieOf(*create)->GetImage("test_video"), video->GetTexture()) << "shown in the movie's video image";
    EXPECT_EQ(FindLoginScene()->GetIntroPhase(), 7);
    CallMovie(*create, "onChangeVidioBtn", {1}); // "0": no video
    EXPECT_EQ(create->GetPlayingVideo(), u"warrior.avi");
    EXPECT_EQ(create->GetVideoPlayer()->GetVideo(), video);

    // Leaving does three things: it stops the video, gives the class to the customising panel and
    // requests the step. The step is only requested here; no panel is switched.
    CallMovie(*create, "onClickClassInfoSceneNextButton");
    EXPECT_EQ(GameVideoSystem::GetInstance().GetVideoCount(), 0u) << "leaving for customising stops the video";
    EXPECT_EQ(customizing->GetClassId(), kWarrior);
    EXPECT_EQ(RequestedStep(), VPanelStep_Custormizing);
}

TEST_F(CharacterCreationTest, CustomisingStartsInTheFirstCreationClothInTheNormalView)
{
    OpenCustomizing();
    CPlayer* preview = customizing->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetID(), 99u);
    EXPECT_EQ(preview->GetNameW(), u"Beginner");
    // Slot to item, from cloth 601. The place in the cloth row decides the slot, not the item id:
    // 7001 in place 0 goes to slot 8, 7002 to 6, 7003 to 10, 7004 to 11 and 7005 to 15.
    const std::map<int32_t, int32_t> cloth = {{6, 7002}, {8, 7001}, {10, 7003}, {11, 7004}, {15, 7005}};
    EXPECT_EQ(preview->GetEquipment(), cloth);
    EXPECT_EQ(customizing->GetClothId(), 601);
    EXPECT_EQ(customizing->GetCameraStatus(), CharacterCustormizingPanel_cl::CAMERA_NORMAL);
    EXPECT_EQ(CameraAnimation().GetCurrentName(), "Cam_Normal.CAM");
}

TEST_F(CharacterCreationTest, TheVoiceButtonPlaysTheChosenVoiceOnceAtATime)
{
    OpenCustomizing();
    const VFmodManager& sound = VFmodManager::GlobalManager();
    auto voice = [&sound](const char* name) { return sound.FindEventByKey(name); };

    CallMovie(*customizing, "onClickVoiceActionBtn");
    // The smart pointer keeps the event alive, so it can still be asked whether it plays after
    // another voice has replaced it.
    const VSmartPtr<VFmodEvent> first = voice("Voice_Warrior_A");
    ASSERT_NE(first.GetPtr(), nullptr);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(first->GetProject(), "Sounds/QM_Project");
    CallMovie(*customizing, "onClickVoiceActionBtn");
    EXPECT_EQ(sound.GetEvents().size(), 1u) << "the same voice is not restarted while it plays";

    // Changing the voice only chooses it; the click after it is what plays it.
    CallMovie(*customizing, "onChangeVoice", {1});
    CallMovie(*customizing, "onClickVoiceActionBtn");
    EXPECT_FALSE(first->IsPlaying()) << "another voice stops the first";
    ASSERT_NE(voice("Voice_Warrior_B"), nullptr);
    EXPECT_TRUE(voice("Voice_Warrior_B")->IsPlaying());
    EXPECT_EQ(customizing->GetCurrentVoiceEvent(), "Voice_Warrior_B");

    CallMovie(*customizing, "onChangeVoice", {2}); // no voice in that place
    CallMovie(*customizing, "onClickVoiceActionBtn");
    EXPECT_TRUE(voice("Voice_Warrior_B")->IsPlaying());

    // Fetched before the panel is left, so that the check below does not depend on the manager
    // still finding the event.
    VSmartPtr<VFmodEvent> playing = voice("Voice_Warrior_B");
    SetCurrentPanel(select); // leaving the screen stops the voice
    EXPECT_FALSE(playing->IsPlaying());
    EXPECT_EQ(customizing->GetCurrentVoiceEvent(), "");
}

TEST_F(CharacterCreationTest, AHairChangeWaitsForTheCloseViewAndOthersAreIgnoredMeanwhile)
{
    OpenCustomizing();
    // Drops the calls made while the screen opened, so that the lock and unlock counted at the end
    // belong to this change alone.
    MovieOf(*customizing)->ClearCallLog();
    CallMovie(*customizing, "onChangeHair", {1});
    EXPECT_EQ(customizing->GetCameraStatus(), CharacterCustormizingPanel_cl::CAMERA_ZOOMIN);
    EXPECT_EQ(CameraAnimation().GetCurrentName(), "Cam_Close.CAM");
    EXPECT_EQ(customizing->GetHairStyle(), 0);
    // These would give hair 13 and skin 61. They are dropped rather than queued: after the landing
    // the hair is 12, from place 1 of the row, and the skin is still 0.
    CallMovie(*customizing, "onChangeHair", {2});
    CallMovie(*customizing, "onChangeSkin", {0});
    // An input update with no time passed must not apply the hair early.
    customizing->OnPanelInputUpdate();
    EXPECT_EQ(customizing->GetHairStyle(), 0);
    LandCamera();
    EXPECT_EQ(customizing->GetHairStyle(), 12);
    EXPECT_EQ(customizing->GetSkin(), 0);
    EXPECT_EQ(customizing->GetPreview()->Customize().GetApplied(PlayerCustomize::kCustomizeHairStyle), 12);
    using Call = ScaleformInvocation;
    // One lock and one unlock: the two ignored changes add no calls of their own.
    EXPECT_EQ(Calls(*customizing, "SetEnableAllBtn"),
              (std::vector<Call>{{"SetEnableAllBtn", {false}}, {"SetEnableAllBtn", {true}}}));
    // In the close view, the eyes apply at once; an index past the row's values changes nothing.
    CallMovie(*customizing, "onChangeEve", {1});
    EXPECT_EQ(customizing->GetEyes(), 52);
    // Place 3 exists in the row but holds 0, and 9 lies outside its five places. Both leave the
    // eyes at 52.
    CallMovie(*customizing, "onChangeEve", {3});
    CallMovie(*customizing, "onChangeEve", {9});
    EXPECT_EQ(customizing->GetEyes(), 52);
}

TEST_F(CharacterCreationTest, InRandomModeAChangeAppliesAtOnceWithoutCameraOrButtonLock)
{
    OpenCustomizing();
    MovieOf(*customizing)->ClearCallLog();
    // The same hair change as in the test before, yet it needs no LandCamera: place 1 gives style
    // 12 straight away and the view stays normal.
    CallMovie(*customizing, "onClickCustomizingRandomBtn", {true});
    CallMovie(*customizing, "onChangeHair", {1});
    CallMovie(*customizing, "onChangeEve", {0});
    EXPECT_EQ(customizing->GetHairStyle(), 12);
    EXPECT_EQ(customizing->GetEyes(), 51);
    EXPECT_EQ(customizing->GetCameraStatus(), CharacterCustormizingPanel_cl::CAMERA_NORMAL);
    EXPECT_FALSE(customizing->HasPendingCameraAction());
    EXPECT_TRUE(Calls(*customizing, "SetEnableAllBtn").empty());
}

TEST_F(CharacterCreationTest, ACostumeHidesTheHairAndACreationClothTakesItOffAgain)
{
    OpenCustomizing();
    CallMovie(*customizing, "onChangeHair", {0});
    LandCamera();
    // Style 11 is worn before the costume goes on, so the test can tell a restored hair from the
    // default part 300.
    ASSERT_EQ(customizing->GetPreview()->GetBasePart(PlayerEquipment::kHairSlot), 11);
    CallMovie(*customizing, "onChangeCustom", {0});
    LandCamera();
    CPlayer* preview = customizing->GetPreview();
    // The costume fills slots 2 and 3 and clears the cloth from slot 8, where -1 means empty. With
    // the helmet on, the hair part drops to 0.
    EXPECT_EQ(preview->GetEquippedItem(2), 8001);
    EXPECT_EQ(preview->GetEquippedItem(3), Testing::kHelmet);
    EXPECT_EQ(preview->GetEquippedItem(8), -1);
    EXPECT_EQ(preview->GetBasePart(PlayerEquipment::kHairSlot), 0);

    // Neither index names anything: there is a single costume row, and the class has four cloth
    // places, 0 to 3. The outfit stays as it is.
    CallMovie(*customizing, "onChangeCustom", {5});
    CallMovie(*customizing, "onChangeBasicCustom", {4});
    EXPECT_EQ(preview->GetEquippedItem(3), Testing::kHelmet);
    // Place 1 is cloth 602, whose single item 7101 goes to slot 8. The costume slots are emptied
    // and hair 11 comes back, so the chosen style outlasted the costume.
    CallMovie(*customizing, "onChangeBasicCustom", {1});
    EXPECT_EQ(preview->GetEquippedItem(2), -1);
    EXPECT_EQ(preview->GetEquippedItem(3), -1);
    EXPECT_EQ(preview->GetEquippedItem(8), 7101);
    EXPECT_EQ(preview->GetBasePart(PlayerEquipment::kHairSlot), 11);
    EXPECT_EQ(customizing->GetClothId(), 602);
}

TEST_F(CharacterCreationTest, AnActionMotionDrawsTheWeaponInTheLongViewAndPlaysOnceStanding)
{
    OpenCustomizing();
    MovieOf(*customizing)->ClearCallLog();
    CallMovie(*customizing, "onClickActionMotionBtn");
    EXPECT_EQ(customizing->GetCameraStatus(), CharacterCustormizingPanel_cl::CAMERA_LONGSHOT);
    EXPECT_EQ(CameraAnimation().GetCurrentName(), "Cam_Long.CAM");
    EXPECT_TRUE(customizing->IsActionBusy());
    CPlayer* preview = customizing->GetPreview();
    // The flight has not moved yet, so this update must not start the motion.
    customizing->OnPanelInputUpdate();
    EXPECT_TRUE(preview->MotionState().GetPlayedAnimations().empty());

    LandCamera();
    EXPECT_EQ(preview->GetEquippedItem(0), Testing::kSword);
    EXPECT_TRUE(preview->Stance().GetBattlePose() != 0);
    // LandCamera runs the input update only, and by then sword and battle pose are there. The
    // motion is checked after this frame update, and its single entry shows that it played once.
    customizing->OnPanelUpdate();
    EXPECT_EQ(preview->MotionState().GetPlayedAnimations(), std::vector<std::string>{"Anim_Dance"});
    EXPECT_FALSE(customizing->IsActionBusy());
    using Call = ScaleformInvocation;
    EXPECT_EQ(Calls(*customizing, "SetEnableAllBtn"),
              (std::vector<Call>{{"SetEnableAllBtn", {false}}, {"SetEnableAllBtn", {true}}}));
}

TEST_F(CharacterCreationTest, TheRotationButtonsTurnHalfADegreeAFrameWithinAWholeCircle)
{
    OpenCustomizing();
    CallMovie(*customizing, "onClickCustomizingRotationRightBtnPress");
    customizing->OnPanelInputUpdate();
    // One update turns by 0.5 degrees. Turning right from 0 gives -0.5, which is kept within the
    // circle as 359.5.
    EXPECT_FLOAT_EQ(customizing->GetYaw(), 359.5f);
    // The right button is let go before the left one is pressed, so that only one direction acts
    // in the next update.
    CallMovie(*customizing, "onClickCustomizingRotationRightBtnOut");
    CallMovie(*customizing, "onClickCustomizingRotationLeftBtnPress");
    customizing->OnPanelInputUpdate();
    // 359.5 plus 0.5 comes back as 0, not 360, and the preview has the same yaw as the panel.
    EXPECT_FLOAT_EQ(customizing->GetYaw(), 0.0f);
    EXPECT_FLOAT_EQ(customizing->GetPreview()->GetOrientationYaw(), 0.0f);
}

TEST_F(CharacterCreationTest, RefusedNamesOpenTheirPopUpAndSendNothing)
{
    OpenCustomizing();
    struct Case
    {
        const char* name;
        std::string typed;
        int32_t popup;
    };
    const Case cases[] = {
        {"one character", "a", 1132},
        {"longer than the record's field", std::string(21, 'n'), 1132},
        {"with a space", "Ria Noa", 49621},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartWith(c.typed);
        EXPECT_EQ(OpenBox(), c.popup);
        // Each box is answered before the next case, so that OpenBox reads the box which that case
        // opened.
        AnswerBox(*customizing, 0);
        EXPECT_TRUE(customizing->GetCharacterName().empty());
    }
    // Checked once after the loop, so the short wait in Sent covers all three cases.
    EXPECT_TRUE(Sent(3, 1).empty());
}

TEST_F(CharacterCreationTest, AConfirmedNameSendsTheCreationRequestByteForByte)
{
    OpenCustomizing();
    CallMovie(*customizing, "onChangeHair", {0});
    LandCamera();
    // The camera is already close after the hair change, so colour and eyes need no further
    // landing.
    CallMovie(*customizing, "onChangeHairColor", {1});
    CallMovie(*customizing, "onChangeEve", {0});
    StartWith("Ria12");
    EXPECT_EQ(OpenBox(), 1131);
    AnswerBox(*customizing, 1); // declined: nothing goes out, the name stays
    EXPECT_TRUE(Sent(3, 1).empty());
    EXPECT_EQ(customizing->GetCharacterName(), u"Ria12");

    CallMovie(*customizing, "onClickCustomizingStartBtn"); // the stored name again
    EXPECT_EQ(OpenBox(), 1131);
    AnswerBox(*customizing, 0);
    const auto request = Peer().WaitFor(3, 1);
    ASSERT_TRUE(request);
    const Bytes fields = request->Fields();
    // 36 bytes: 4 for the id, 13 for the name, 2 for class and variant, 8 for the looks, 8 for the
    // overrides and 1 for the level. Another name length moves everything behind it.
    const Bytes head(fields.begin(), fields.begin() + 36);
    // Numbers go low byte first. Hair 11 and eyes 51 are place 0 of their rows, colour 42 is place
    // 1, and the skin is 0 because none was chosen.
    const Bytes expected = {0xFF,     0xFF, 0xFF, 0xFF,                                    // no character id yet
                            11,       0,    'R',  0,    'i', 0, 'a', 0, '1', 0, '2', 0, 0, // the name, count 2 x 5 + 1
                            kWarrior, 0,                                                   // class, variant
                            11,       0,    42,   0,    51,  0, 0,   0,                    // hair, colour, eyes, skin
                            0,        0,    0,    0,    0,   0, 0,   0,                    // no override
                            1};                                                            // level of a fresh record
    EXPECT_EQ(head, expected);
    // The record ends with the slot counted from 1, then the creation cloth.
    const Bytes tail(fields.end() - 5, fields.end());
    // Slot 2 is sent as 3. The cloth follows in four bytes, low byte first: 0x0259 is 601, the
    // cloth the screen opened with.
    EXPECT_EQ(tail, (Bytes{3, 0x59, 0x02, 0, 0}));
}

TEST_F(CharacterCreationTest, ANameTheServerRefusesIsDroppedAndTheScreenStays)
{
    OpenCustomizing();
    StartWith("Taken");
    AnswerBox(*customizing, 1);
    // The server's answer is handed straight to the panel. Result 1 refuses the name and 0, used
    // further down, accepts it.
    customizing->OnNameCheckResult(1, u"Taken");
    EXPECT_EQ(OpenBox(), 55201);
    EXPECT_TRUE(customizing->GetCharacterName().empty());
    AnswerBox(*customizing, 0);
    // No name is stored any more, so the click must not lead to the confirmation box again.
    CallMovie(*customizing, "onClickCustomizingStartBtn");
    EXPECT_NE(OpenBox(), 1131);
    EXPECT_TRUE(Sent(3, 1).empty());
    EXPECT_EQ(FindLoginScene()->GetCurrentStep(), VPanelStep_Custormizing);
    EXPECT_NE(customizing->GetPreview(), nullptr);

    customizing->OnNameCheckResult(0, u"Free");
    EXPECT_EQ(OpenBox(), 55202);
    EXPECT_EQ(customizing->GetCharacterName(), u"Free");
    // A returned name longer than the record's field is not taken, not even in part.
    customizing->OnNameCheckResult(0, std::u16string(25, u'x'));
    // The earlier "Free" is gone as well: an oversized answer clears the name instead of leaving
    // the old one.
    EXPECT_TRUE(customizing->GetCharacterName().empty());
}
} // namespace
