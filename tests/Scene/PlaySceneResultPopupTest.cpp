// The replies whose non-zero result code is itself the pop-up to open (the market, the sockets, the league's
// answers and board, the other character's refusal, the room ranking's reward): the code opens its pop-up, and a
// code past 16 bits opens none rather than the pop-up its low 16 bits would name.
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using Testing::Payload;

// A pop-up no handler treats as a special case.
constexpr uint16_t kServerPopup = 50123;
// Runs one test over a table of replies, each entry knowing how to build its message around a
// given result code. The same reply is delivered twice, first with a code too wide for a pop-up id
// and then with the id itself, and the message box tells which pop-up is open. The fixture loads a
// single pop-up row, so both the right code and a wrongly shortened one would lead to it.
constexpr int32_t kPastSixteenBits = 65536 + kServerPopup;

// The name also becomes part of the gtest name, so it must be unique and made of letters, digits
// and underscores.
struct ResultReply
{
    const char* name;
    std::function<Payload(int32_t)> make;
};

// Sets one field of an otherwise default record, chosen by a pointer to member, so the record type
// follows from the argument. A pointer to member cannot name an array element, which is why
// entries whose code sits inside an array build their record by hand.
template <class Record> Payload WithResult(uint8_t main, uint8_t sub, int32_t result, int32_t Record::* field)
{
    Record record;
    record.*field = result;
    return Payload(main, sub, record);
}

const ResultReply kResultReplies[] = {
    {"ExchangeInterestItem",
     [](int32_t result)
     {
         STExchangeInterestItemInfo record;
         record.values[2] = result;
         return Payload(43, 4, record);
     }},
    {"ExchangeSellRegister", [](int32_t result) { return WithResult(43, 5, result, &STIntResult::value); }},
    {"ExchangeItemBuy",
     [](int32_t result)
     {
         STTwoIntInfo record;
         // The code travels in the first of two records sent back to back; the short one appended
         // behind it stays at its defaults.
         record.valueA = result;
         return Payload(43, 6, record).Append(STShortInfo{});
     }},
    {"ExchangeItemRecall", [](int32_t result) { return WithResult(43, 7, result, &STExchangeRecallInfo::value); }},
    {"SocketExchange", [](int32_t result) { return WithResult(24, 48, result, &STIntResult::value); }},
    {"SocketUpgrade", [](int32_t result) { return WithResult(24, 49, result, &STSocketUpgradeInfo::value); }},
    {"SocketExtract", [](int32_t result) { return WithResult(24, 50, result, &STSocketExtractInfo::value2); }},
    {"OtherCharacterInfoRefuse", [](int32_t result) { return WithResult(3, 104, result, &STNameResult::value); }},
    {"MyRoomRankReward", [](int32_t result) { return WithResult(38, 72, result, &STIntResult::value); }},
    {"LeagueDelete", [](int32_t result) { return Payload(34, 2).Put(result); }},
    {"LeagueInviteAccept",
     [](int32_t result) { return WithResult(34, 20, result, &STLeagueInviteAcceptInfo::result); }},
    {"LeagueApplicantRes",
     [](int32_t result) { return WithResult(34, 35, result, &STLeagueApplicantInfo::value5); }},
    {"LeagueApplicantRejectRes",
     [](int32_t result)
     {
         STFourIntInfo record;
         record.values[3] = result;
         return Payload(34, 37, record);
     }},
    {"LeaguePositionNameChangeRes",
     [](int32_t result) { return WithResult(34, 52, result, &STLeaguePositionNameInfo::positionId2); }},
    {"LeagueAuthChangeRes", [](int32_t result) { return WithResult(34, 53, result, &STLeagueAuthInfo::value); }},
    {"LeagueNoticeChangeRes", [](int32_t result) { return WithResult(34, 54, result, &STLeagueNoticeInfo::value); }},
    {"LeagueInviteRes",
     [](int32_t result)
     {
         STLeagueInviteInfo record;
         record.values[3] = result;
         return Payload(34, 55, record);
     }},
    {"LeagueBoardRes",
     [](int32_t result) { return WithResult(34, 56, result, &STLeagueBoardInfo::value4).Put(int64_t{0}); }},
    {"LeagueMemberPositionChange",
     [](int32_t result) { return WithResult(34, 57, result, &STLeagueMemberPositionInfo::value2); }},
    {"LeagueRecruitNotice",
     [](int32_t result) { return WithResult(34, 71, result, &STLeagueRecruitNoticeInfo::value).Put(int64_t{0}); }},
    {"LeagueDelegateResult", [](int32_t result) { return WithResult(34, 73, result, &STLeagueDelegateInfo::value); }},
    {"LeagueCardChangeRes", [](int32_t result) { return Payload(34, 80).Put(result); }},
    {"LeagueNameChangeRes", [](int32_t result) { return WithResult(34, 88, result, &STLeagueNameChangeInfo::value); }},
};

// Takes the parameter through the interface class because the fixture base already brings the
// gtest base; TestWithParam would add a second one.
class PlaySceneResultPopupTest : public Testing::PlaySceneFixture, public ::testing::WithParamInterface<ResultReply>
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        SetCurrentPanel(panel.GetPtr());
        ShowMessageBoxes();
        // Rows are filled before Load, and the pop-up refers to them by id: 900 for its texts and
        // 901 for its button.
        uiText.texts = {{900, u"Refused"}, {901, u"OK"}};
        uiText.popups[kServerPopup] = Testing::PopUpRow(kServerPopup, 1, 900, 900, {901});
        uiText.Load();
    }
    void TearDown() override
    {
        // The user interface manager is a singleton and goes down while the fixture's rows still
        // exist.
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }

    Testing::UITextRows uiText;
};

TEST_P(PlaySceneResultPopupTest, AResultPastSixteenBitsOpensNoPopUpAndTheResultItselfOpensItsOwn)
{
    // Whatever the box reports before any reply is the reference, so the test needs no fixed value
    // for a closed box.
    const int32_t noBox = GetMessageBox()->GetCurrentBoxId();
    // The code is 65536 + 50123 = 115659, and its low 16 bits are 50123 again. It has to come
    // first: with pop-up 50123 already open, a wrongly shortened code would change nothing that
    // could be seen.
    GetParam().make(kPastSixteenBits).Deliver();
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), noBox) << "cut to the pop-up of its low 16 bits";
    GetParam().make(kServerPopup).Deliver();
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), kServerPopup);
}

// Names each instance after its reply instead of its index, so a failure points to the message at
// once.
INSTANTIATE_TEST_SUITE_P(Replies, PlaySceneResultPopupTest, ::testing::ValuesIn(kResultReplies),
                         [](const ::testing::TestParamInfo<ResultReply>& info) { return info.param.name; });
} // namespace
