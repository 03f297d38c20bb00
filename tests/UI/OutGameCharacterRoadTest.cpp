// The character screens with the server on the other end: the login scene's handlers hand the server's
// character list, second-password answers and name checks to the panels, and the panels' requests reach the
// server.
#include <gmock/gmock.h>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "tests/Support/PeerRecord.h"
#include "tests/UI/OutGameCharacterFixture.h"

namespace
{
using Testing::kMage;
using Testing::kWarrior;
using Testing::PeerReader;

// Here the test's peer plays the server. Messages are sent and awaited by a pair of numbers, such
// as 3 and 18 for the character list. Since a reply takes effect some time after it is sent, the
// tests pump until the panel shows it before they check anything else.
class CharacterRoadTest : public Testing::OutGameCharacterFixture
{
protected:
    // All eight bytes differ, so a value that was cut short or read in the wrong byte order could
    // not compare equal.
    static constexpr int64_t kListTime = 0x0102030405060708;

    // The character list message: the records (slot numbers from 1 as their last byte), the id selected last,
    // the second- and trade-password states and the list time.
    void SendCharacterList(const std::vector<STCharInfo>& characters, uint32_t selected, uint8_t passwordState)
    {
        STCharacterListResult reply;
        reply.list.characters = characters;
        reply.list.selectedCharId = selected;
        reply.secondPasswordState = passwordState;
        reply.listTime = kListTime;
        Peer().Send(3, 18, Testing::PeerRecord(reply));
    }

    // Wire slots count from 1 and panel slots from 0, so a record marked 4 is found at index 3.
    // The record is taken by value, which leaves the caller's copy unchanged.
    static STCharInfo InSlot(STCharInfo character, uint8_t slotFromOne)
    {
        character.lastFlag = slotFromOne;
        return character;
    }

    // Applies a whole option array in which the password option is 1 and all the others are 0.
    void PasswordOptionOn()
    {
        std::array<uint8_t, CServerOptionManager::kOptionCount> options{};
        options[CServerOptionManager::kPasswordOption] = 1;
        CServerOptionManager::GetInstance().ApplyServerOptions(options);
    }
};

TEST_F(CharacterRoadTest, TheServersListIsShownAndTheCheckedPasswordStartsTheGame)
{
    PasswordOptionOn();
    EnterStep(VPanelStep_CharacterSelect, select);
    // The third record claims slot 9, past the five rows of the list. It must be dropped without
    // spilling into the empty last row, index 4.
    SendCharacterList({InSlot(Character(0x21, u"Ria", kWarrior), 1), InSlot(Character(0x44, u"Noa", kMage), 4),
                       InSlot(Character(0x55, u"Lost", kMage), 9)},
                      0x44, 1);
    // The selected id 0x44 arrived in wire slot 4, hence index 3.
    ASSERT_TRUE(Pump([this] { return select->GetSelectIndex() == 3; }));
    EXPECT_EQ(select->GetCharacterInfo(0).base.name, u"Ria");
    EXPECT_TRUE(select->GetCharacterInfo(4).IsEmpty());
    EXPECT_EQ(select->GetSecondPasswordState(), 1);
    EXPECT_EQ(select->GetCharacterListTime(), kListTime);
    EXPECT_EQ(Calls(*select, "AddCharacterSelectList").size(), 5u);

    // With password state 1, Start leads to password entry first; the start request (3, 19)
    // follows once the server has accepted the digits.
    CallMovie(*select, "onClickCharacterSelectStartBtn", {0});
    CallMovie(*select, "onClickPasswordPopupConfirmButton", {2, 7, 1, 8, 2, 8});
    const auto check = Peer().WaitFor(3, 23);
    ASSERT_TRUE(check);
    PeerReader fields = check->Reader();
    // The leading byte 2 asks for a check of an existing password; a newly created one is sent
    // with 1. The six digits travel as one string.
    EXPECT_EQ(fields.U8(), 2);
    EXPECT_EQ(fields.Str(), "271828");

    // Result 0 with state 2 means accepted. The pending start then goes out by itself, with no
    // second click.
    Peer().Send(3, 23, Testing::PeerRecord(STIntByteResult{0, 2}));
    ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(3, 19).empty(); }));
    EXPECT_EQ(Peer().ReceivedOf(3, 19)[0].Reader().U32(), 0x44u);
    EXPECT_TRUE(select->IsStartRequested());
}

TEST_F(CharacterRoadTest, AWrongPasswordKeepsThePopUpForAnotherTry)
{
    PasswordOptionOn();
    EnterStep(VPanelStep_CharacterSelect, select);
    SendCharacterList({InSlot(Character(0x21, u"Ria", kWarrior), 1)}, 0x21, 1);
    ASSERT_TRUE(Pump([this] { return select->GetSelectIndex() == 0; }));
    CallMovie(*select, "onClickCharacterSelectStartBtn", {0});
    CallMovie(*select, "onClickPasswordPopupConfirmButton", {1, 2, 3, 4, 5, 6});
    ASSERT_TRUE(Peer().WaitFor(3, 23));
    // A result other than 0 is a refusal: box 49724 opens, no start is sent and the panel stays in
    // entry mode.
    Peer().Send(3, 23, Testing::PeerRecord(STIntByteResult{777, 1}));
    ASSERT_TRUE(Pump([this] { return OpenBox() == 49724; }));
    EXPECT_TRUE(Sent(3, 19).empty());
    EXPECT_EQ(select->GetPasswordPopupMode(), CharacterSelectPanel_cl::kPasswordEnter);
}

TEST_F(CharacterRoadTest, ATakenNameShowsItsPopUpAndTheNewListReturnsToTheSelection)
{
    // Class and slot are set by hand because the test enters the customizing step directly.
    customizing->SetClassId(kWarrior);
    customizing->SetTargetSlot(1);
    EnterStep(VPanelStep_Custormizing, customizing);
    CallMovie(*customizing, "onClickCustomizingStartBtn", {std::string("Taken")});
    AnswerBox(*customizing, 0);
    const auto request = Peer().WaitFor(3, 1);
    ASSERT_TRUE(request);

    // The flag 1 reports the name as taken. Just the typed name is dropped; the step and the
    // preview stay, so the player can try another name.
    Peer().Send(3, 87, Testing::PeerRecord(STCheckNameInfo{u"Taken", 1}));
    ASSERT_TRUE(Pump([this] { return OpenBox() == 55201; }));
    EXPECT_TRUE(customizing->GetCharacterName().empty());
    EXPECT_EQ(FindLoginScene()->GetCurrentStep(), VPanelStep_Custormizing);
    EXPECT_NE(customizing->GetPreview(), nullptr);

    // A fresh list ends the creation: the customizing preview goes, the selection step is
    // requested and the new character in wire slot 2 becomes index 1.
    SendCharacterList({InSlot(Character(0x66, u"Fresh", kWarrior), 2)}, 0x66, 2);
    ASSERT_TRUE(Pump([this] { return customizing->GetPreview() == nullptr; }));
    EXPECT_EQ(FindLoginScene()->GetRequestedStep(), VPanelStep_CharacterSelect);
    EXPECT_EQ(select->GetSelectIndex(), 1);
}
} // namespace
