// A character's special options in the play scene: each entry sets the option at its index, an index outside the
// option array leaves every option as it was, and a character that is not in the scene changes nothing. The FP
// values reach the local player, the community profile the status window, and a refusal to show another
// character's information opens the server's pop-up and ends the applicants' window's wait.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueApplicantDialog_cl.h"
#include "Platform/UIRuntime/Testing.h"
#include "tests/Support/UITextRows.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"

#include <gtest/gtest.h>

namespace
{
using Testing::Payload;

// The tests address options by index while the player is asked by code, so this offset links the
// two: index 0 is read back as code 100, index 54 as code 154.
constexpr int32_t kFirstOptionCode = 100; // the option of index i answers to code 100 + i

class PlaySceneProfileMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // Builds a list of exactly one entry, so whatever changes after delivery comes from that
    // single index and value.
    STSpecialOptionList Options(uint32_t characterId, int16_t index, float value) const
    {
        STSpecialOptionList list;
        list.characterId = static_cast<int32_t>(characterId);
        list.entries.push_back({index, value});
        return list;
    }
    // Takes a snapshot of the whole option array through the player's own getter. Comparing two
    // snapshots shows a write to a wrong slot as well as a missing one, which a look at the
    // addressed option alone would not.
    std::vector<float> AllOptions() const
    {
        std::vector<float> values;
        // 55 is the length of the option array: the loop reads indexes 0 to 54, and the table
        // below uses 54 as the last index that sets and 55 as the first that does not. A change of
        // the array's size has to be followed in both places.
        for (int32_t i = 0; i < 55; ++i) values.push_back(player->GetAbilityValue(kFirstOptionCode + i));
        return values;
    }

    Testing::UITextRows uiText;
};

TEST_F(PlaySceneProfileMessagesTest, AnOptionIsSetOnlyAtAnIndexOfTheArray)
{
    struct Case
    {
        const char* name;
        int16_t index;
        bool set;
    };
    // Index 100 is in the table because it equals the code of option 0. A handler that took the
    // index for a code would write option 0 and fail the comparison.
    const Case cases[] = {
        {"the first index", 0, true}, {"the last index", 54, true}, {"just past the array", 55, false},
        {"an option code, not an index", 100, false}, {"a negative index", -1, false},
    };
    float value = 1.5f;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Raised before it is sent, so the cases send 2.5, 3.5, 4.5, 5.5 and 6.5. No case can pass
        // on a value that an earlier one left behind.
        value += 1.0f;
        // Read anew in each round because the options keep what earlier cases set: from the third
        // case on, option 0 holds 2.5 and option 54 holds 3.5.
        const std::vector<float> before = AllOptions();
        Payload(3, 71, Options(player->GetObjectId(), c.index, value)).Deliver();
        std::vector<float> expected = before;
        // The cast to an unsigned index is reached only for cases marked as set, whose indexes are
        // 0 and 54. The negative index and those past the end never touch the vector.
        if (c.set) expected[static_cast<size_t>(c.index)] = value;
        EXPECT_EQ(AllOptions(), expected);
    }
}

TEST_F(PlaySceneProfileMessagesTest, ACharacterOutsideTheSceneChangesNothing)
{
    const std::vector<float> before = AllOptions();
    // Index 3 is a valid one, so the foreign character id is the only reason for the options to
    // stay as they are.
    Payload(3, 71, Options(player->GetObjectId() + 777, 3, 9.0f)).Deliver();
    EXPECT_EQ(AllOptions(), before);
}

// A list cut short after its first entry (two announced, one sent) sets none of its options, the first neither.
TEST_F(PlaySceneProfileMessagesTest, AListCutShortAfterItsFirstEntrySetsNothing)
{
    const std::vector<float> before = AllOptions();
    // Written field by field so that the count can disagree with the entries: the character's id,
    // the count as one byte, then a 16-bit index and a float for each entry. The one entry sent is
    // valid by itself, so an option set while the list is still being read would show.
    Payload(3, 71)
        .Put<int32_t>(static_cast<int32_t>(player->GetObjectId()))
        .Put<int8_t>(2)
        .Put<int16_t>(3)
        .Put<float>(9.0f)
        .Deliver();
    EXPECT_EQ(AllOptions(), before);
}

TEST_F(PlaySceneProfileMessagesTest, TheFpValuesReachTheLocalPlayer)
{
    // 120, 30 and 15 all differ, so a mix-up of base, bonus and booster would show in the checks.
    Payload(3, 100, STFPUpdateInfo{120, 30, 15, 1}).Deliver();
    EXPECT_EQ(player->Status().Fp().GetBase(), 120);
    EXPECT_EQ(player->Status().Fp().GetBonus(), 30);
    EXPECT_EQ(player->Status().Fp().GetBooster(), 15);
    EXPECT_EQ(player->Status().Fp().GetMarker(), 1);
    EXPECT_EQ(player->Status().Fp().IsChanged(), 1) << "the gauge shows them at its next refresh";
}

TEST_F(PlaySceneProfileMessagesTest, TheCommunityProfileFillsTheStatusWindowWithinItsLengths)
{
    StatusDialog_cl* status = FindDialog<StatusDialog_cl>();
    ASSERT_NE(status, nullptr);
    // Both texts are longer than the window keeps: of 60 characters of notice the first 51 remain,
    // of 40 characters of memo the first 31.
    const std::u16string notice(60, u'n');
    const std::u16string memo(40, u'm');
    Payload(3, 119, STCharCommunityInfo{2, notice, memo}).Deliver();
    EXPECT_EQ(status->GetProfileKind(), 2);
    EXPECT_EQ(status->GetProfileNotice(), notice.substr(0, 51));
    EXPECT_EQ(status->GetProfileMemo(), memo.substr(0, 31));
}

TEST_F(PlaySceneProfileMessagesTest, ARefusalOpensItsPopUpWithTheNameAndEndsTheApplicantsWait)
{
    constexpr uint16_t kRefusalPopup = 28090;
    // The pop-up row below refers to these texts by id, so ids 900 to 902 have to match in both
    // places.
    uiText.texts = {{900, u"Title"}, {901, u"{0} keeps it to themselves"}, {902, u"OK"}};
    uiText.popups[kRefusalPopup] = Testing::PopUpRow(kRefusalPopup, 1, 901, 900, {902});
    UIRuntime::Testing::Reset();
    uiText.Load();
    UIManager& ui = UIManager::GetInstance();
    ui.CreateUI();
    ui.Init();
    struct Case
    {
        const char* name;
        int32_t popup;
        int32_t box;
    };
    // Read before any message is delivered, as the id that stands for no new box. The case without
    // a pop-up has to come first: after the other one the current box is 28090 and this value
    // would no longer match.
    const int32_t noBox = GetMessageBox()->GetCurrentBoxId();
    const Case cases[] = {{"no pop-up", 0, noBox}, {"a pop-up", kRefusalPopup, kRefusalPopup}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
        ASSERT_NE(applicants, nullptr);
        // Set again in each round, since the message of the round before has ended the wait.
        // Without it the second case would pass with nothing to end.
        applicants->SetRequestPending(true);
        Payload(3, 104, STNameResult{c.popup, u"Wren"}).Deliver();
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box);
        EXPECT_FALSE(applicants->TakeWaiting()) << "the wait ended";
    }
    // The box of the last case is still the current one, so it is taken down before the UI is.
    GetMessageBox()->RemoveCurrentMessageBox();
    ui.Deinit();
}

TEST_F(PlaySceneProfileMessagesTest, AnotherCharactersInformationReachesHerSheetAndEndsTheApplicantsWait)
{
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    LeagueApplicantDialog_cl* applicants = FindDialog<LeagueApplicantDialog_cl>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(applicants, nullptr);
    applicants->SetRequestPending(true);
    STOtherCharInfoReply reply;
    reply.kind = 1;
    reply.detail.name = u"Wren";
    // The last value is negative on purpose: the sheet holds its counts as unsigned 16-bit
    // numbers, so -1 is expected back as 0xFFFF, while 1 to 6 arrive unchanged and in order.
    reply.values = {1, 2, 3, 4, 5, 6, -1};
    Payload(3, 117, reply).Deliver();
    EXPECT_TRUE(sheet->IsTargetValid());
    EXPECT_EQ(sheet->GetTargetName(), u"Wren");
    EXPECT_EQ(sheet->GetProfile().name, u"Wren");
    const AnotherInfoDialog_cl::ProgressCounts counts = {1, 2, 3, 4, 5, 6, 0xFFFF};
    EXPECT_EQ(sheet->GetProgressCounts(), counts);
    EXPECT_FALSE(applicants->TakeWaiting()) << "the wait ended";
}

TEST_F(PlaySceneProfileMessagesTest, AnAwaitersSheetTakesTheProfileLevelAndAShortOneChangesNothing)
{
    AnotherInfoDialog_cl* sheet = FindDialog<AnotherInfoDialog_cl>();
    ASSERT_NE(sheet, nullptr);
    STOtherCharInfo awaiter;
    awaiter.level = 77;
    awaiter.name = u"Sky";
    struct Case
    {
        const char* name;
        bool whole;
        int32_t level;
    };
    // The short message goes first, while the sheet still has level 0 and an empty name. After the
    // whole one it would show 77 and Sky, and the expected values of the short case would not
    // hold.
    const Case cases[] = {{"cut short", false, 0}, {"whole", true, 77}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Testing::Payload message(18, 68, awaiter);
        // Two more numbers follow the awaiter's record in the message, so the record alone does
        // not make it whole.
        message.Put<int32_t>(5).Put<int32_t>(9);
        if (!c.whole) message.Short();
        Testing::LogCapture& log = CaptureLog();
        message.Deliver();
        EXPECT_EQ(log.Contains("receive_eSUB_CMD_PARTY_AWAITER_INFO"), c.whole) << "its name once it has done its work";
        EXPECT_EQ(sheet->GetLevel(), c.level);
        // The profile and the target are separate state: a whole message fills the profile's level
        // and name, yet the sheet still has no valid target, unlike after the information reply in
        // the test above.
        EXPECT_FALSE(sheet->IsTargetValid()) << "no name and class were primed";
        EXPECT_EQ(sheet->GetProfile().name, c.whole ? u"Sky" : u"");
    }
}
} // namespace
