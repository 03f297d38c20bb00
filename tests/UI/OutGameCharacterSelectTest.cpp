/*
 * Drives the character selection panel through its movie callbacks, keys and mouse, and checks the
 * movie calls, preview, pop-ups and messages to the server that result. The fixture fills a
 * five-slot list, a test opens the step with one character selected, and the callbacks then act on
 * that selection. Opening alone creates no preview; clicking a slot does, and choosing another
 * slot or clearing the list takes it away again. Start either sends the selected id at once or,
 * with the password option on, goes through the password pop-up first. Server answers are mostly
 * given by calling the panel directly, so these tests need no replies from the peer.
 */
#include <gmock/gmock.h>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/OutGame/OutGamePreview.h"
#include "Platform/Engine/InputTesting.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/OS/Testing.h"
#include "tests/UI/OutGameCharacterFixture.h"

namespace
{
using Testing::kMage;
using Testing::kWarrior;
using Testing::PeerReader;

// Slots 0 and 3 are occupied and 1, 2 and 4 are free, which gives the tests gaps to skip, free
// slots to create in and both ends to wrap around.
class CharacterSelectTest : public Testing::OutGameCharacterFixture
{
protected:
    void SetUp() override
    {
        OutGameCharacterFixture::SetUp();
        // This id is far from its slot number 0, so a mix-up of character id and slot index shows
        // up in the preview's id.
        STCharInfo warrior = Character(0x20000011, u"Ria", kWarrior, 54);
        warrior.echelonId = 4;
        warrior.base.grade = 1;
        warrior.shownItem1.itemId = Testing::kSword;
        warrior.shownItem1.upgrade = 3;
        STCharInfo mage = Character(0x33, u"Noa", kMage, 55);
        mage.echelonId = 4;
        mage.equipItems[1] = Testing::kHelmet;
        // Clearing first leaves exactly the two characters below in the list.
        select->ClearCharacterInfos();
        select->SetCharacterInfo(0, warrior);
        select->SetCharacterInfo(3, mage);
        select->SetCurrentServer(3);
    }

    // The selection is made before the step is entered, so the opening already shows it to the
    // movie. By default the movie calls made while opening are dropped and a test counts just its
    // own; pass false to look at the opening calls themselves.
    void Open(uint32_t selectedId, bool clearCalls = true)
    {
        select->SelectCharacterById(selectedId);
        EnterStep(VPanelStep_CharacterSelect, select, clearCalls);
    }

    // State 0 means no password exists yet and Start leads to creating one, 1 means it must be
    // entered, and 2 means the server has accepted it.
    void PasswordOn(uint8_t state)
    {
        std::array<uint8_t, CServerOptionManager::kOptionCount> options{};
        options[CServerOptionManager::kPasswordOption] = 1;
        CServerOptionManager::GetInstance().ApplyServerOptions(options);
        select->SetSecondPasswordState(state);
    }

    // The movie passes one argument per digit, not a string. A full entry has six of them.
    void TypeDigits(std::vector<int32_t> digits)
    {
        std::vector<ScaleformScriptArg> args(digits.begin(), digits.end());
        CallMovie(*select, "onClickPasswordPopupConfirmButton", args);
    }

    void Start() { CallMovie(*select, "onClickCharacterSelectStartBtn", {0}); }
};

TEST_F(CharacterSelectTest, TheReceivedListFillsTheMovieSlotBySlot)
{
    select->SetCharacterInfo(1, Character(0x44, u"Nobody", 9)); // a class without rows is not kept
    // Index 7 lies past the last slot, 4, so this character must not appear in the movie's list.
    select->SetCharacterInfo(7, Character(0x45, u"Beyond", kWarrior));
    Open(0x33, false);

    using Call = ScaleformInvocation;
    // The movie is given five rows in slot order. A free slot is sent as a call without arguments,
    // which keeps Noa in the fourth row, index 3. The unknown class at index 1 also ends up as
    // such an empty row.
    const std::vector<Call> expected = {
        {"AddCharacterSelectList",
         {std::u16string(u"Lv.54"), std::u16string(u"Ria"), 7, std::u16string(u"echelon_small.png")}},
        {"AddCharacterSelectList", {}},
        {"AddCharacterSelectList", {}},
        {"AddCharacterSelectList",
         {std::u16string(u"Lv.55"), std::u16string(u"Noa"), 2, std::u16string(u"echelon_big.png")}},
        {"AddCharacterSelectList", {}}};
    EXPECT_EQ(Calls(*select, "AddCharacterSelectList"), expected);
    const auto tooltips = Calls(*select, "SetTooltip");
    ASSERT_EQ(tooltips.size(), 1u);
    EXPECT_EQ(tooltips[0].args[0], VScaleformValue(std::u16string(u"Echelon tip")));
    EXPECT_EQ(tooltips[0].args[3], VScaleformValue(std::u16string()));
    // The movie is told the slot index 3, not the character id 0x33.
    EXPECT_EQ(Calls(*select, "SelectCharacterList"), (std::vector<Call>{{"SelectCharacterList", {3}}}));
    EXPECT_EQ(Calls(*select, "SetStartBtnEnabled"), (std::vector<Call>{{"SetStartBtnEnabled", {true}}}));
    const auto text = Calls(*select, "SetText");
    ASSERT_EQ(text.size(), 1u);
    ASSERT_EQ(text[0].args.size(), 17u);
    EXPECT_EQ(text[0].args[1], VScaleformValue(std::u16string(u"Server three")));
    EXPECT_EQ(text[0].args[8], VScaleformValue(std::u16string(u"Create")));
}

TEST_F(CharacterSelectTest, UpAndDownWalkToTheNextOccupiedSlotAndWrap)
{
    Open(0x33);
    Vision::GetTimer()->SetTime(200.0f);
    Vision::Testing::PressKey(29); // Down from 3: 4 is empty, the walk wraps to 0
    EXPECT_EQ(select->GetSelectIndex(), 0);
    Vision::Testing::ReleaseKey(29);
    Vision::Testing::PressKey(28); // Up from 0 wraps to 4 and 3
    EXPECT_EQ(select->GetSelectIndex(), 3);
    Vision::Testing::ReleaseKey(28);
    // One call per key press; the call made while opening was already dropped by Open.
    EXPECT_EQ(Calls(*select, "SelectCharacterList"),
              (std::vector<ScaleformInvocation>{{"SelectCharacterList", {0}}, {"SelectCharacterList", {3}}}));
}

TEST_F(CharacterSelectTest, SelectingASlotDressesThePreviewAndFramesItWithTheSelectionCamera)
{
    Open(0x33);
    ASSERT_TRUE(CallMovie(*select, "onClickCharacterSelect", {0}));
    CPlayer* preview = select->GetPreview();
    ASSERT_NE(preview, nullptr);
    // The preview player's id is the slot index, here 0, and not the character id 0x20000011.
    EXPECT_EQ(preview->GetID(), 0u);
    EXPECT_EQ(preview->GetClassId(), kWarrior);
    EXPECT_EQ(preview->GetNameW(), u"Ria");
    // The list record's first shown item becomes equipment slot 0, together with its upgrade
    // level.
    EXPECT_EQ(preview->GetEquippedItem(0), Testing::kSword);
    EXPECT_EQ(preview->GetEquippedUpgrade(0), 3);
    EXPECT_TRUE(preview->Stance().GetBattlePose() != 0);
    EXPECT_EQ(preview->MotionState().GetLobbyPose(), 9);
    EXPECT_EQ(preview->GetOrientationYaw(), 0.0f);
    EXPECT_EQ(preview->GetMoverStateFlags() & CPlayer::kPreviewStateFlag, CPlayer::kPreviewStateFlag);
    EXPECT_FLOAT_EQ(preview->Preview().GetOutlineThickness()[0], 0.0045f);
    EXPECT_EQ(CameraAnimation().GetCurrentName(), "Camera/Warrior/Warrior_L_Stand_Change.CAM");
    EXPECT_EQ(CameraAnimation().m_uPlayFlags, static_cast<uint32_t>(CAMANIM_HOLD_AT_END));
    // The panel is disabled while the camera travels. Time alone does not enable it again: an
    // update before the landing changes nothing, and one after it does.
    EXPECT_FALSE(select->GetEnable());

    // The list comes back once the camera has landed.
    select->OnPanelUpdate();
    EXPECT_FALSE(select->GetEnable());
    PassTime(2.0f);
    select->OnPanelUpdate();
    EXPECT_TRUE(select->GetEnable());

    // The other character: the head item that hides the hair takes the hair part off, no weapon means pose 0.
    ASSERT_TRUE(CallMovie(*select, "onClickCharacterSelect", {3}));
    preview = select->GetPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetID(), 3u);
    // The preview of slot 0 was registered under id 0. It must be gone from the object manager, or
    // each selection would leave a player behind.
    EXPECT_EQ(CObjectMng::GetInstance()->GetPlayer(0), nullptr);
    EXPECT_EQ(preview->GetBasePart(PlayerEquipment::kHairSlot), 0);
    EXPECT_TRUE(ItemHidesHair(Testing::kHelmet));
    EXPECT_FALSE(ItemHidesHair(Testing::kSword)) << "a period value hides no hair";
}

TEST_F(CharacterSelectTest, ThePreviewStandsAtTheLobbysCharacterSpotLookedUpOnce)
{
    VisBaseEntity_cl* spot = Vision::Game.CreateEntity("VisBaseEntity_cl", hkvVec3(10, 20, 30));
    ASSERT_NE(spot, nullptr);
    // The panel finds the spot by this object key, so the entity has to be named before the first
    // preview is made.
    spot->SetObjectKey("PC_Position");
    Open(0x33);
    CallMovie(*select, "onClickCharacterSelect", {0});
    ASSERT_NE(select->GetPreview(), nullptr);
    EXPECT_EQ(select->GetPreview()->GetPosition(), hkvVec3(10, 20, 30));
    EXPECT_EQ(CameraAnimation().m_vOrigin, hkvVec3(10, 20, 30));
    // Moving the spot after the first preview shows that the position is kept: the second preview
    // still stands at 10, 20, 30 and not at 1, 1, 1.
    spot->SetPosition(hkvVec3(1, 1, 1));
    CallMovie(*select, "onClickCharacterSelect", {3});
    EXPECT_EQ(select->GetPreview()->GetPosition(), hkvVec3(10, 20, 30));
    // Removed entities are freed in a second step. Both are done here so the spot does not reach a
    // later test.
    Vision::Game.RemoveAllEntities();
    Vision::Game.FreeRemovedEntities();
}

TEST_F(CharacterSelectTest, ThePreviewThinksWithTheEngineAndLeavesTheGameWithTheList)
{
    Open(0x33);
    // Counted after opening, so the one extra entity below can only be the preview.
    const int entitiesBefore = Vision::Game.GetEntityCount();
    CallMovie(*select, "onClickCharacterSelect", {3});
    EXPECT_EQ(Vision::Game.GetEntityCount(), entitiesBefore + 1);
    EXPECT_EQ(select->GetPreviewFrameCount(), 0);
    // Twelve runs of the engine's think functions give a frame count of 12, so the preview is
    // advanced once per run. The count starts at 0 and reads -1 when there is no preview.
    for (int frame = 0; frame < 12; ++frame)
        Vision::Game.RunThinkFunctions();
    EXPECT_EQ(select->GetPreviewFrameCount(), 12);
    EXPECT_TRUE(select->IsShowingCharacter());
    select->ClearCharacterInfos();
    EXPECT_EQ(select->GetPreviewFrameCount(), -1);
    EXPECT_FALSE(select->IsShowingCharacter());
    EXPECT_EQ(Vision::Game.GetEntityCount(), entitiesBefore);
}

TEST_F(CharacterSelectTest, AFlaggedBroochSetPartDressesThePreviewInItsSetEffects)
{
    STCharInfo mage = Character(0x33, u"Noa", kMage, 55);
    // The last field of a buff is the flag. The first entry has the right item but no flag and the
    // second has a flag but is no set part, so the third alone brings the two effects 41 and 43.
    mage.buffs = {{Testing::kBroachSetPart, 0, 0, 0, 0}, {26999, 0, 0, 0, 1}, {Testing::kBroachSetPart, 0, 0, 0, 1}};
    select->SetCharacterInfo(3, mage);
    STCharInfo unflagged = Character(0x21, u"Ria", kWarrior);
    unflagged.buffs = {{Testing::kBroachSetPart, 0, 0, 0, 0}};
    select->SetCharacterInfo(0, unflagged);
    Open(0x33);

    CallMovie(*select, "onClickCharacterSelect", {3});
    // A strong reference keeps the old preview alive after the next selection, so its particles
    // can still be examined below.
    VSmartPtr<CPlayer> preview = select->GetPreview();
    ASSERT_TRUE(preview);
    std::vector<uint16_t> effects;
    for (const auto& [handle, effect] : preview->Preview().GetExtraParticles())
        effects.push_back(effect);
    EXPECT_EQ(effects, (std::vector<uint16_t>{41, 43}));
    EXPECT_EQ(select->GetPreviewEffects().size(), 2u);

    // Another selection takes the effects off the old preview with it.
    CallMovie(*select, "onClickCharacterSelect", {0});
    EXPECT_TRUE(preview->Preview().GetExtraParticles().empty());
    EXPECT_TRUE(select->GetPreviewEffects().empty());
    EXPECT_TRUE(select->GetPreview()->Preview().GetExtraParticles().empty());
}

// Opening selects slot 3 and creates no preview, so an unchanged index, a null preview and no
// leaving show that a refused slot had no effect.
TEST_F(CharacterSelectTest, ASlotOutsideTheListIsRefusedAndNeverUsed)
{
    Open(0x33);
    // 5 is the first index past the list and -2 lies below it; the others are further out.
    for (const int32_t slot : {5, 7, -2, 1000000})
    {
        SCOPED_TRACE(slot);
        CallMovie(*select, "onClickCharacterSelect", {slot});
        CallMovie(*select, "onClickCharacterSelectDeleteBtn", {slot});
        CallMovie(*select, "onClickNewCharacterBtn", {slot});
        EXPECT_EQ(select->GetSelectIndex(), 3);
        EXPECT_EQ(select->GetPreview(), nullptr);
        EXPECT_FALSE(select->IsLeaving());
    }
    // Source and destination are checked separately, and the log names the one that is out of
    // range.
    CallMovie(*select, "onClickCharacterSwap", {5, 0});
    CallMovie(*select, "onClickCharacterSwap", {0, 9});
    EXPECT_THAT(log.Lines(), ::testing::Contains("Character Change Slot Error : Src Slot[5]"));
    EXPECT_THAT(log.Lines(), ::testing::Contains("Character Change Slot Error : Dst Slot[9]"));
    // Slot 4 is free but inside the list, so this swap is allowed. It is the single one sent: four
    // 32-bit values are skipped, then the slots follow counted from 1, so 4 and 0 arrive as 5 and
    // 1.
    CallMovie(*select, "onClickCharacterSwap", {4, 0});
    const auto swaps = Peer().WaitFor(3, 6);
    ASSERT_TRUE(swaps);
    EXPECT_EQ(Sent(3, 6).size(), 1u);
    PeerReader fields = swaps->Reader();
    for (int i = 0; i < 4; ++i)
        fields.U32();
    EXPECT_EQ(fields.U8(), 5);
    EXPECT_EQ(fields.U8(), 1);
}

TEST_F(CharacterSelectTest, WithoutTheSecondPasswordStartSendsTheSelectionOnce)
{
    CLogicCamera_cl::GetMainCamera()->m_bSuspended = 1; // as the creation screens leave it
    Open(0x33);
    Start();
    // The second press must not send another request; one message is expected in all.
    Start();
    EXPECT_EQ(CLogicCamera_cl::GetMainCamera()->m_bSuspended, 0);
    const auto request = Peer().WaitFor(3, 19);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Reader().U32(), 0x33u);
    EXPECT_EQ(Sent(3, 19).size(), 1u);
    // Starting also makes the selected list record the socket's own character.
    ASSERT_NE(socket.GetOwnCharacter(), nullptr);
    EXPECT_EQ(socket.GetOwnCharacter()->base.name, u"Noa");
}

TEST_F(CharacterSelectTest, StartingANewGameClosesTheSkillWindowOfTheLastOne)
{
    auto* inGame = new InGamePanel_cl("GameContainer.gfx");
    ui.GetPanels().AddInitialized(inGame);
    auto* skills = inGame->DialogOfType(3);
    ASSERT_NE(skills, nullptr);
    // Two bits are set so the test can tell closing from wiping: 0x03 becomes 0x01, which clears
    // 0x02 and leaves the other flag alone.
    skills->SetRuntimeFlags(0x02 | 0x01);
    Open(0x33);
    Start();
    ASSERT_TRUE(Peer().WaitFor(3, 19));
    EXPECT_EQ(skills->GetRuntimeFlags(), 0x01u);
}

TEST_F(CharacterSelectTest, ANewPasswordIsConfirmedSentAsDigitsAndForgotten)
{
    PasswordOn(0);
    Open(0x33);
    Start();
    EXPECT_EQ(OpenBox(), 49720);
    // With no password yet, Start first opens a question box; answering it with 0 brings up the
    // create mode.
    AnswerBox(*select, 0);
    EXPECT_EQ(select->GetPasswordPopupMode(), CharacterSelectPanel_cl::kPasswordCreate);
    TypeDigits({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(select->GetPasswordPopupMode(), CharacterSelectPanel_cl::kPasswordConfirm);
    // The first entry has to be held until the second can be compared with it. Once the request is
    // sent, it must no longer be stored.
    EXPECT_TRUE(select->HasStoredPasswordDigits());
    TypeDigits({1, 2, 3, 4, 5, 6});

    const auto request = Peer().WaitFor(3, 23);
    ASSERT_TRUE(request);
    PeerReader fields = request->Reader();
    // The leading byte 1 marks a new password, where a check of an existing one carries 2.
    EXPECT_EQ(fields.U8(), 1);
    EXPECT_EQ(fields.Str(), "123456");
    EXPECT_FALSE(select->HasStoredPasswordDigits());
    // The digits must not turn up in any log line either.
    EXPECT_THAT(log.Lines(), ::testing::Not(::testing::Contains(::testing::HasSubstr("123456"))));
}

// Each case lists its entries in order, then the box and the pop-up mode expected after the last
// one. In the second case the first entry is valid and moves on to confirmation; 7 against 6 in
// the last place then throws both away and returns to create mode.
TEST_F(CharacterSelectTest, RefusedPasswordEntriesSendNothing)
{
    struct Case
    {
        const char* name;
        uint8_t state;
        std::vector<std::vector<int32_t>> entries;
        int32_t popup;
        int32_t mode;
    };
    const Case cases[] = {
        {"new password of one digit", 0, {{7, 7, 7, 7, 7, 7}}, 49722, CharacterSelectPanel_cl::kPasswordCreate},
        {"confirmation differs in its last digit",
         0,
         {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}},
         49724,
         CharacterSelectPanel_cl::kPasswordCreate},
        {"entered password of one digit", 1, {{3, 3, 3, 3, 3, 3}}, 49724, CharacterSelectPanel_cl::kPasswordEnter},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PasswordOn(c.state);
        Open(0x33);
        Start();
        // Only state 0 puts a question box before the digits; with state 1 the entry mode opens
        // directly.
        if (c.state == 0) AnswerBox(*select, 0);
        for (const auto& entry : c.entries)
            TypeDigits(entry);
        EXPECT_EQ(OpenBox(), c.popup);
        EXPECT_EQ(select->GetPasswordPopupMode(), c.mode);
        EXPECT_FALSE(select->HasStoredPasswordDigits());
        // Closing the box lets the next case start without a leftover pop-up on the same panel.
        AnswerBox(*select, 0);
    }
    // Malformed calls are refused too: three digits instead of six, and a value of 12 that is not
    // a single digit.
    CallMovie(*select, "onClickPasswordPopupConfirmButton", {1, 2, 3});
    CallMovie(*select, "onClickPasswordPopupConfirmButton", {1, 2, 3, 4, 5, 12});
    EXPECT_TRUE(Sent(3, 23).empty());
}

TEST_F(CharacterSelectTest, AnEnteredPasswordIsCheckedAndTheServersAnswerStartsTheGame)
{
    PasswordOn(1);
    Open(0x33);
    Start();
    EXPECT_EQ(select->GetPasswordPopupMode(), CharacterSelectPanel_cl::kPasswordEnter);
    TypeDigits({3, 1, 4, 1, 5, 9});
    const auto check = Peer().WaitFor(3, 23);
    ASSERT_TRUE(check);
    PeerReader fields = check->Reader();
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.Str(), "314159");
    // Sending the check must not start the game by itself; that waits for the server's answer.
    EXPECT_TRUE(Sent(3, 19).empty());

    // A refusal keeps the pop-up open for another try; an accepted state runs the start.
    select->ShowPasswordResult(777);
    EXPECT_EQ(OpenBox(), 49724);
    // The state has to be 2 before the action is requested, because with 1 the panel would still
    // need the password.
    select->SetSecondPasswordState(2);
    select->RequestAction();
    const auto start = Peer().WaitFor(3, 19);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->Reader().U32(), 0x33u);
}

TEST_F(CharacterSelectTest, CancellingOrLeavingForgetsTheFirstEntry)
{
    PasswordOn(0);
    Open(0x33);
    Start();
    AnswerBox(*select, 0);
    TypeDigits({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(select->HasStoredPasswordDigits());
    CallMovie(*select, "onClickPasswordPopupCancleButton");
    EXPECT_FALSE(select->HasStoredPasswordDigits());
    EXPECT_EQ(select->GetPasswordPopupMode(), CharacterSelectPanel_cl::kPasswordCreate);

    // The cancel above already dropped the first entry, so the whole sequence is repeated to have
    // digits stored when the panel is left.
    Start();
    AnswerBox(*select, 0);
    TypeDigits({1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(select->HasStoredPasswordDigits());
    // Switching to another panel without cancelling must drop the digits as well, and neither way
    // may send a password message.
    SetCurrentPanel(customizing);
    EXPECT_FALSE(select->HasStoredPasswordDigits());
    EXPECT_TRUE(Sent(3, 23).empty());
}

TEST_F(CharacterSelectTest, RemovalByTypedNameMatchesTheWholeName)
{
    Open(0x33);
    // This text starts with the right name and runs on for 30 more characters. A comparison that
    // stopped at the name's length would accept it and delete the character. The other two differ
    // by a trailing space and by case.
    const std::string tooLong = "Noa" + std::string(30, 'x');
    for (const std::string& typed : {std::string("Noa "), std::string("noa"), tooLong})
    {
        SCOPED_TRACE(typed);
        CallMovie(*select, "onClickCharacterRemoveConfirm", {typed});
        EXPECT_EQ(OpenBox(), 5317);
        AnswerBox(*select, 0);
    }
    EXPECT_TRUE(Sent(3, 2).empty());
    CallMovie(*select, "onClickCharacterRemoveConfirm", {std::string("Noa")});
    const auto removal = Peer().WaitFor(3, 2);
    ASSERT_TRUE(removal);
    EXPECT_EQ(removal->Reader().U32(), 0x33u);
    // The pop-up is closed on each of the four confirmations, the three refused ones and the
    // accepted one.
    EXPECT_EQ(Calls(*select, "CloseCharacterRemovePopup").size(), 4u);
}

TEST_F(CharacterSelectTest, DraggingTurnsThePreviewByTheMouseAtMostEighteenDegreesAFrame)
{
    Open(0x33);
    CallMovie(*select, "onClickCharacterSelect", {3});
    Vision::Testing::SetMousePosition(100, 10);
    Vision::Testing::PressMouseButton(0);
    // 30 pixels to the right would be 30 degrees, but one update turns at most 18. The 12 left
    // over are not carried on: the next move, 5 pixels back, gives 18 - 5 = 13.
    Vision::Testing::SetMousePosition(130, 10);
    select->OnPanelInputUpdate();
    EXPECT_FLOAT_EQ(select->GetPreviewYaw(), 18.0f);
    EXPECT_FLOAT_EQ(select->GetPreview()->GetOrientationYaw(), 18.0f);
    Vision::Testing::SetMousePosition(125, 10);
    select->OnPanelInputUpdate();
    EXPECT_FLOAT_EQ(select->GetPreviewYaw(), 13.0f);
    Vision::Testing::ReleaseMouseButton(0);
    // With the button up, even a jump of 175 pixels leaves the yaw at 13.
    Vision::Testing::SetMousePosition(300, 10);
    select->OnPanelInputUpdate();
    EXPECT_FLOAT_EQ(select->GetPreviewYaw(), 13.0f);
    // Clears the simulated mouse state so it does not carry into the next test.
    Vision::Testing::ResetInput();
}

TEST_F(CharacterSelectTest, ANewCharacterInAFreeSlotLeavesForTheClassSelection)
{
    Open(0x33);
    // Slot 2 is free. Its index is handed to the customizing panel before any class is chosen, so
    // the character made later knows where it belongs.
    CallMovie(*select, "onClickNewCharacterBtn", {2});
    EXPECT_TRUE(select->IsLeaving());
    EXPECT_EQ(customizing->GetTargetSlot(), 2);
    EXPECT_EQ(RequestedStep(), VPanelStep_ClassSelect);
}
} // namespace
