// The server's helper messages in the play scene: the own helper list with its auto-summon switch, summons and
// dismissals with their cool-downs, the world's list of summoned helpers and the party's helper entries, new
// helpers, their extra stats, and the support reward's line.
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Manager/CHelperDatacontroller.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/SPartyInfo.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/HelperRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/CommunityFriendInfo.h"
#include "GameClient/UI/Character/QuickSlotDialog_cl.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/PanelRegistry.h"
#include "GameClient/UI/Helper/HelperInfoDialog_cl.h"
#include "GameClient/UI/Helper/HelperRegisterDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/UITextRows.h"
#include "tests/UI/ItemEnhance/ItemEnhanceTesting.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/OS/Testing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;
constexpr int32_t kFirstOwnHelper = 501;
constexpr int32_t kSecondOwnHelper = 502;
constexpr uint32_t kSummonedHelperObject = 9001;

// The partner goes into value1, where 0 means that no friend supports the helper. Several tests
// pass an arbitrary number here as a marker, to see later whose record was taken over.
STHelperInfo HelperRecord(int32_t id, int32_t partner = 0)
{
    STHelperInfo helper;
    helper.helperId = id;
    helper.value1 = partner;
    // Each own helper's place in the list (its order byte) follows its id here: 501 is first, 502 second.
    helper.value6 = static_cast<uint8_t>(id % 100);
    return helper;
}

// Keeps the helpers in the order given, so a test can send them unsorted and see the controller
// sort them. The record's last byte carries the auto-summon switch.
STHelperListInfo HelperListRecord(std::vector<STHelperInfo> helpers, uint8_t autoSummon)
{
    STHelperListInfo list;
    list.helpers = std::move(helpers);
    list.tail = autoSummon;
    return list;
}

// One record serves both directions, and the flag tells a summon from a dismissal. helperObject is
// the companion's object id in the world; the id inside the helper record is its id in the owner's
// list. The two are looked up separately.
STHelperSummonInfo SummonRecord(uint32_t summoner, uint32_t helperObject, bool summoned, const STHelperInfo& helper)
{
    STHelperSummonInfo summon;
    summon.value1 = static_cast<int32_t>(summoner);
    summon.value2 = static_cast<int32_t>(helperObject);
    summon.summon = summoned ? 1 : 0;
    summon.helper = helper;
    return summon;
}

// Delivers group 39 messages and reads the results from the helper controller, the chat, the
// party, the dialogs and the hot-key bar. The controller is one object for the whole process, so
// its lists are emptied both before and after each test.
class PlaySceneHelperMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // Picks the calls of one function on the bar's root clip, with their arguments and in call
    // order. The result is a copy, so it stays valid when the movie's log is cleared.
    static std::vector<ScaleformInvocation> BarCalls(VScaleformMovieInstance& barMovie, const char* function)
    {
        std::vector<ScaleformInvocation> calls;
        for (const ScaleformInvocation& call : barMovie.InvocationsOn(QuickSlotDialog_cl::kRootClipName))
            if (call.function == function) calls.push_back(call);
        return calls;
    }
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        ClearHelpers(); // the helpers are the process's: a test of another suite may have summoned some
        SetCurrentPanel(panel.GetPtr());
        // The placeholders are filled by the code under test: 21533 takes the kind of support
        // first and the friend's name second, and the kind itself is one of the two words 21544
        // and 21545.
        uiText.texts = {{21535, u"{0}'s helper went home"}, {21551, u"Your helper's support reward"},
                        {21533, u"The {0} support of {1} has ended"}, {21544, u"attack"}, {21545, u"defence"}};
        uiText.Load();
    }
    void TearDown() override
    {
        ClearHelpers();
        PlaySceneFixture::TearDown();
    }
    // The own helpers, the summoned ones and the support list are separate stores, so each is
    // emptied by its own call. Loading an empty list is what removes the own helpers.
    void ClearHelpers()
    {
        helpers.LoadHelperList(STHelperListInfo{});
        helpers.ClearSummonedHelpers();
        helpers.SetSupportList({});
    }
    uint32_t Me() const { return static_cast<uint32_t>(player->GetObjectId()); }
    // The tests compare this count before and after a message, so lines that are already in the
    // chat do not matter. Without a chat dialog it is 0.
    static size_t LineCount()
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat ? chat->GetLines().size() : 0;
    }
    // The fallback text makes a comparison fail readably when there is no chat or no line, instead
    // of reading the back of an empty list.
    static std::u16string LastLine()
    {
        const ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
        return chat && !chat->GetLines().empty() ? chat->GetLines().back().text : u"(none)";
    }

    CHelperDatacontroller& helpers = CHelperDatacontroller::GetInstance();
    Testing::UITextRows uiText;
};

TEST_F(PlaySceneHelperMessagesTest, AListLoadReplacesTheOwnHelpersInOrderAndItsLastByteSetsAutoSummon)
{
    // A selection is made first so that the load can be seen to drop it: the id is back at 0
    // afterwards.
    panel->Find<HelperInfoDialog_cl>()->SetSelectedHelperId(kFirstOwnHelper);
    // Helper 502 is sent first, but its order byte is 2 and that of 501 is 1, so 501 ends up in
    // front.
    Payload(39, 1, HelperListRecord({HelperRecord(kSecondOwnHelper), HelperRecord(kFirstOwnHelper)}, 1)).Deliver();
    ASSERT_EQ(helpers.GetHelpers().size(), 2u);
    EXPECT_EQ(helpers.GetHelpers()[0].info.helperId, kFirstOwnHelper) << "sorted";
    EXPECT_TRUE(helpers.IsAutoSummon());
    EXPECT_EQ(panel->Find<HelperInfoDialog_cl>()->GetSelectedHelperId(), 0);

    // The switch message carries an int32 and then the byte with the new setting.
    Payload(39, 21).Put(int32_t{0}).Put(uint8_t{1}).Deliver();
    EXPECT_TRUE(helpers.IsAutoSummon());
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper)}, 0)).Deliver();
    EXPECT_FALSE(helpers.IsAutoSummon()) << "the list's byte 0 clears what the switch message set";
    EXPECT_EQ(helpers.GetHelpers().size(), 1u);
    Payload(39, 21).Put(int32_t{0}).Put(uint8_t{1}).Deliver();
    EXPECT_TRUE(helpers.IsAutoSummon());
    Payload(39, 21).Put(int32_t{0}).Put(uint8_t{0}).Deliver();
    EXPECT_FALSE(helpers.IsAutoSummon());
}

TEST_F(PlaySceneHelperMessagesTest, ASummonByTheLocalPlayerCoolsDownEveryOwnHelperForTenSeconds)
{
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper), HelperRecord(kSecondOwnHelper)}, 0)).Deliver();
    constexpr uint32_t summonedAt = 50000;
    // Sets the time from which the next tick measures. Without it, the tick 4000 ms later would
    // take off whatever had passed since some earlier tick.
    helpers.Tick(summonedAt);
    Payload(39, 2, SummonRecord(Me(), kSummonedHelperObject, true, HelperRecord(kFirstOwnHelper, 77))).Deliver();
    // The cool-down is shared: the summon names only 501, yet 502 gets the full 10000 ms as well.
    for (const CHelperDatacontroller::OwnHelper& helper : helpers.GetHelpers())
        EXPECT_EQ(helper.cooldownMs, 10000) << helper.info.helperId;
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->info.value1, 77) << "the own record takes the summon's";
    const CHelperDatacontroller::FriendHelper* summoned = helpers.FindSummonedHelper(kSummonedHelperObject);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->ownerId, Me());
    EXPECT_EQ(summoned->name, player->GetNameW());

    // 10000 - 4000 leaves 6000. The next tick comes 7000 ms after this one, more than is left, so
    // the value ends at 0 and not at -1000.
    helpers.Tick(summonedAt + 4000);
    EXPECT_EQ(helpers.FindHelper(kSecondOwnHelper)->cooldownMs, 6000);
    helpers.Tick(summonedAt + 11000);
    EXPECT_EQ(helpers.FindHelper(kSecondOwnHelper)->cooldownMs, 0) << "stops at 0";

    // The cool-down had run out by now, so the 10000 read next can only come from the dismissal.
    // The summoned record goes with the same message.
    Payload(39, 2, SummonRecord(Me(), kSummonedHelperObject, false, HelperRecord(kFirstOwnHelper))).Deliver();
    EXPECT_EQ(helpers.FindHelper(kSecondOwnHelper)->cooldownMs, 10000) << "a dismissal cools down as well";
    EXPECT_EQ(helpers.FindSummonedHelper(kSummonedHelperObject), nullptr);
}

// The companion's monster is already in the world when the summon arrives: it takes its plate and its party entry
// at once.
TEST_F(PlaySceneHelperMessagesTest, ASummonOfACompanionAlreadyInTheWorldGivesItsPlateAndPartyEntry)
{
    constexpr uint32_t kHelperRow = 612;
    characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kHelperRow, 10)});
    CMonster* monster = objects->CreateMonster(hkvVec3(1.0f, 2.0f, 0.0f), kSummonedHelperObject, kHelperRow, "", "");
    ASSERT_NE(monster, nullptr);
    const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    ASSERT_NE(hud, nullptr);
    // The monster alone has no plate yet, which shows that the summon message is what gives it
    // one.
    ASSERT_FALSE(hud->HasMonsterTarget(kSummonedHelperObject));
    Payload(39, 2, SummonRecord(Me(), kSummonedHelperObject, true, HelperRecord(kFirstOwnHelper))).Deliver();
    EXPECT_TRUE(hud->HasMonsterTarget(kSummonedHelperObject)) << "its overhead plate";
    const SPartyInfo* member = CParty::GetInstance().FindPartyMember(kSummonedHelperObject);
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->entry, SPartyInfo::kHelperEntry);
}

// Each summon message adds a record, even for an object id already listed; a release takes only the first.
TEST_F(PlaySceneHelperMessagesTest, TwoSummonsOfOneObjectLeaveTwoRecordsAndOneReleaseRemovesTheFirst)
{
    CParty::GetInstance().AddMember(
        SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = kMateId, .name = u"Wren", .level = 12});
    Payload(39, 2, SummonRecord(Me(), kSummonedHelperObject, true, HelperRecord(kFirstOwnHelper))).Deliver();
    Payload(39, 2, SummonRecord(kMateId, kSummonedHelperObject, true, HelperRecord(kSecondOwnHelper))).Deliver();
    ASSERT_EQ(helpers.GetFriendHelpers().size(), 2u);
    EXPECT_EQ(helpers.GetFriendHelpers()[0].ownerId, Me()) << "in arrival order";
    EXPECT_EQ(helpers.GetFriendHelpers()[1].ownerId, static_cast<uint32_t>(kMateId));
    // The release is matched by object id and not by summoner. It names the mate, yet the record
    // that goes is the local player's, because that one came first.
    Payload(39, 2, SummonRecord(kMateId, kSummonedHelperObject, false, HelperRecord(kSecondOwnHelper))).Deliver();
    ASSERT_EQ(helpers.GetFriendHelpers().size(), 1u);
    EXPECT_EQ(helpers.GetFriendHelpers()[0].ownerId, static_cast<uint32_t>(kMateId)) << "the first one went";
}

TEST_F(PlaySceneHelperMessagesTest, AMatesSummonIsNamedAfterTheMateAndLeavesTheOwnHelpersAlone)
{
    CParty::GetInstance().AddMember(
        SPartyInfo{.entry = SPartyInfo::kMessageEntry, .memberId = kMateId, .name = u"Wren", .level = 12});
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper)}, 0)).Deliver();
    // The record uses the id of an own helper and carries 5 as a marker. The own entry keeps
    // value1 at 0 and gets no cool-down, so the summoner decides and not the helper id. Name and
    // level come from the mate's party entry.
    Payload(39, 2, SummonRecord(kMateId, kSummonedHelperObject, true, HelperRecord(kFirstOwnHelper, 5))).Deliver();
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->cooldownMs, 0);
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->info.value1, 0);
    const CHelperDatacontroller::FriendHelper* summoned = helpers.FindSummonedHelper(kSummonedHelperObject);
    ASSERT_NE(summoned, nullptr);
    EXPECT_EQ(summoned->name, u"Wren");
    EXPECT_EQ(summoned->level, 12);

    // The line takes the mate's name from the summoned record, so the record has to be found
    // before it is removed.
    Payload(39, 2, SummonRecord(kMateId, kSummonedHelperObject, false, HelperRecord(kFirstOwnHelper))).Deliver();
    EXPECT_EQ(LastLine(), u"Wren's helper went home");
}

// No summon was delivered here, so the controller holds no record to take a name from and the chat
// stays quiet. The removal from the party depends only on the object id and happens anyway.
TEST_F(PlaySceneHelperMessagesTest, ADismissalWithoutAnEntrySaysNothingButStillTakesTheHelperFromTheParty)
{
    CParty& party = CParty::GetInstance();
    party.AddMember(SPartyInfo{.entry = SPartyInfo::kHelperEntry, .memberId = kSummonedHelperObject});
    ASSERT_NE(party.FindPartyMember(kSummonedHelperObject), nullptr);
    const size_t lines = LineCount();
    Payload(39, 2, SummonRecord(kMateId, kSummonedHelperObject, false, HelperRecord(kFirstOwnHelper))).Deliver();
    EXPECT_EQ(LineCount(), lines);
    EXPECT_EQ(party.FindPartyMember(kSummonedHelperObject), nullptr);
    EXPECT_NE(party.FindPartyMember(kMateId), nullptr) << "only the helper's entry";
}

// The player's own summon and its dismissal reach the hot-key bar: its recall button shows while her helper is
// out and goes once it is home.
TEST_F(PlaySceneHelperMessagesTest, TheOwnSummonAndDismissalSwitchTheBarsRecallButton)
{
    VScaleformMovieInstance* barMovie = ShowQuickSlotBar();
    ASSERT_NE(barMovie, nullptr);
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper)}, 0)).Deliver();
    const auto me = static_cast<uint32_t>(player->GetObjectId());
    for (const bool summoned : {true, false})
    {
        SCOPED_TRACE(summoned ? "summoned" : "dismissed");
        // Cleared in each pass so that the calls made by the list load or by the previous pass are
        // not counted.
        barMovie->ClearCallLog();
        Payload(39, 2, SummonRecord(me, kSummonedHelperObject, summoned, HelperRecord(kFirstOwnHelper))).Deliver();
        // Comparing the whole vector also checks the count: exactly one call, with the new state
        // as its only argument.
        EXPECT_EQ(BarCalls(*barMovie, "ShowHelperRecallBtn"),
                  (std::vector<ScaleformInvocation>{{"ShowHelperRecallBtn", {summoned}}}));
    }
}

// The reply to a reorder gives both own helpers their new places: the list is sorted by place again, and the
// hot-key bar shows the helper its summon key calls next. The reply's result is its last field (its first is a
// helper id): a refused reorder changes nothing and tells the bar nothing; one naming a helper the player does not
// own changes nothing.
TEST_F(PlaySceneHelperMessagesTest, AReorderReplyGivesBothHelpersTheirNewPlaces)
{
    VScaleformMovieInstance* barMovie = ShowQuickSlotBar();
    ASSERT_NE(barMovie, nullptr);
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper), HelperRecord(kSecondOwnHelper)}, 0)).Deliver();
    ASSERT_EQ(helpers.GetHelpers().size(), 2u);
    ASSERT_EQ(helpers.GetHelpers()[0].info.helperId, kFirstOwnHelper);
    struct Case
    {
        const char* name;
        STHelperOrderInfo reply;
        int32_t first;
        size_t barRefreshes;
    };
    // After the leading id the reply holds two pairs of helper id and new place, then the result.
    // Swapped: 501 moves to 2 and 502 to 1, so 502 comes first. With 999 in the second pair, 501
    // keeps its place too, though the bar is still refreshed once. The swap is last because the
    // other cases expect the starting order.
    const Case cases[] = {
        {"refused", {kFirstOwnHelper, kFirstOwnHelper, 2, kSecondOwnHelper, 1, 57001}, kFirstOwnHelper, 0},
        {"not an own helper", {kFirstOwnHelper, kFirstOwnHelper, 2, 999, 1, 0}, kFirstOwnHelper, 1},
        {"swapped", {kFirstOwnHelper, kFirstOwnHelper, 2, kSecondOwnHelper, 1, 0}, kSecondOwnHelper, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        barMovie->ClearCallLog();
        Payload(39, 18, c.reply).Deliver();
        EXPECT_EQ(helpers.GetHelpers()[0].info.helperId, c.first);
        EXPECT_EQ(BarCalls(*barMovie, "ShowHelperSummonInfo").size(), c.barRefreshes);
    }
    // The new places are written into the records themselves, so a later sort gives the same
    // order.
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->info.value6, 2);
    EXPECT_EQ(helpers.FindHelper(kSecondOwnHelper)->info.value6, 1);
}

// An own helper whose friend's support ends (its partner value drops to 0) says so in the chat with the support's
// kind and the friend's name; a helper that had no partner, or a partner who is no friend, says nothing.
TEST_F(PlaySceneHelperMessagesTest, TheEndOfAFriendsSupportIsAChatLine)
{
    constexpr uint32_t kSupportingFriend = 88;
    CommunityFriendInfo friendEntry;
    friendEntry.characterId = kSupportingFriend;
    friendEntry.name = u"Wren";
    // The support line is written only for a partner found as a friend, so the entry needs this
    // relation. The id 999 given to the second helper below has no entry at all.
    friendEntry.relationState = CommunityFriendInfo::kFriend;
    ASSERT_TRUE(CCommunityManager::GetInstance().AddFriend(friendEntry));
    STHelperInfo supported = HelperRecord(kFirstOwnHelper, kSupportingFriend);
    // value2 holds the kind of support, and 1 gives the word "defence" in the line expected below.
    // The update that ends the support no longer carries it, so the kind has to be read from the
    // old record.
    supported.value2 = 1;
    Payload(39, 1, HelperListRecord({supported, HelperRecord(kSecondOwnHelper, 999)}, 0)).Deliver();
    const size_t lines = LineCount();
    // A record made without a partner has value1 at 0. The end of a support is seen by comparing
    // this with the stored record: here 999 drops to 0, below 88 does.
    Payload(39, 17, HelperRecord(kSecondOwnHelper)).Deliver();
    EXPECT_EQ(LineCount(), lines) << "a partner who is no friend";
    Payload(39, 17, HelperRecord(kFirstOwnHelper)).Deliver();
    EXPECT_EQ(LastLine(), u"The defence support of Wren has ended");
    EXPECT_EQ(FindDialog<ChattingDialog_cl>()->GetLines().back().category, 4);
    const size_t after = LineCount();
    // The stored partner is already 0, so the same update is no longer a change and must not
    // repeat the line.
    Payload(39, 17, HelperRecord(kFirstOwnHelper)).Deliver();
    EXPECT_EQ(LineCount(), after) << "no partner any more";
    // The friend list is the process's as well, so the entry added here is taken out again.
    CCommunityManager::GetInstance().Clear();
}

TEST_F(PlaySceneHelperMessagesTest, NewHelpersJoinInOrderAndAStatUpdateStartsEveryExtraStatFromZero)
{
    Payload(39, 1, HelperListRecord({HelperRecord(kSecondOwnHelper)}, 0)).Deliver();
    // The new helper is placed by its order byte and not appended: 501 has place 1 and goes before
    // 502, which was there first.
    Payload(39, 3, HelperRecord(kFirstOwnHelper)).Deliver();
    ASSERT_EQ(helpers.GetHelpers().size(), 2u);
    EXPECT_EQ(helpers.GetHelpers()[0].info.helperId, kFirstOwnHelper);

    STHelperStatUpdate update;
    // The update is keyed by helper id and holds pairs of stat index and value.
    update.helpers[kFirstOwnHelper].stats = {{3, 40.0f}, {7, 12.0f}};
    Payload(39, 4, update).Deliver();
    // Replaces the whole list of pairs. Stat 3 is not in it and falls from 40 to 0, so an update
    // is a full set and not a set of changes.
    update.helpers[kFirstOwnHelper].stats = {{7, 15.0f}};
    Payload(39, 4, update).Deliver();
    const auto& stats = helpers.FindHelper(kFirstOwnHelper)->baseStats;
    EXPECT_EQ(stats[3], 0) << "not listed again";
    EXPECT_EQ(stats[7], 15);
}

// The reply's record is not read: whatever it holds, the registration is asked for again, the reward sounds and
// the chat says it was handed out.
TEST_F(PlaySceneHelperMessagesTest, TheSupportRewardAsksForTheSupportAgainSoundsTheRewardAndSaysSo)
{
    Testing::UISoundLog sounds;
    // A value other than 0 does not suppress anything here: both passes expect the same line, the
    // same sound and one more request.
    for (const int32_t result : {3, 0})
    {
        SCOPED_TRACE(result);
        const size_t lines = LineCount();
        Payload(39, 7, STIntResult{result}).Deliver();
        EXPECT_EQ(LineCount(), lines + 1);
        EXPECT_EQ(LastLine(), u"Your helper's support reward");
        EXPECT_EQ(sounds.Take(), (Testing::UISoundLog::Sounds{{"Button_Reward", 4}}));
    }
    EXPECT_EQ(CountRequests(39, 5), 2u) << "the support information, each time";
}

TEST_F(PlaySceneHelperMessagesTest, TheSupportOfferShowsItsKindAndARegistrationAsksForItAgain)
{
    struct Case
    {
        int32_t helperId;
        uint8_t kind;
        int32_t state;
    };
    auto* dialog = panel->Find<HelperRegisterDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    // The helper id is looked at first: 0 means no support even though the kind byte is 1.
    // Otherwise kind 0 gives the first state and kind 1 the second.
    for (const Case& c : {Case{0, 1, HelperRegisterDialog_cl::kNoSupport},
                          Case{kFirstOwnHelper, 0, HelperRegisterDialog_cl::kFirstKindSupport},
                          Case{kFirstOwnHelper, 1, HelperRegisterDialog_cl::kSecondKindSupport}})
    {
        STHelperSupportInfo support;
        support.helperId = c.helperId;
        support.value1 = c.kind;
        Payload(39, 5, support).Deliver();
        // int{} makes the kind print as a number, since a uint8_t sent to a stream is written as a
        // character.
        EXPECT_EQ(dialog->GetSupportState(), c.state) << c.helperId << "/" << int{c.kind};
    }
    Payload(39, 6, STHelperSupportRegisterInfo{}).Deliver();
    // Exactly one request, so the three offers delivered above sent none themselves; only the
    // registration's reply does.
    EXPECT_EQ(CountRequests(39, 5), 1u);
}

TEST_F(PlaySceneHelperMessagesTest, TheSupportListIsReplacedAndAnEquippedOrUpdatedHelperTakesItsRecord)
{
    STHelperSupportList list;
    // Three entries followed by one: appending would leave four, replacing leaves one.
    list.entries.resize(3);
    Payload(39, 8, list).Deliver();
    list.entries.resize(1);
    Payload(39, 8, list).Deliver();
    EXPECT_EQ(helpers.GetSupportList().size(), 1u);

    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper)}, 0)).Deliver();
    // Three messages write into an own helper's record: 16, 9 and 17. Each is sent with its own
    // partner number (31, 33, 34), so each check shows that its message was the one taken. 32
    // belongs to a helper that is not owned and must appear nowhere.
    STHelperEquipInfo equip;
    equip.helper = HelperRecord(kFirstOwnHelper, 31);
    Payload(39, 16, equip).Deliver();
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->info.value1, 31);
    equip.helper = HelperRecord(kSecondOwnHelper, 32);
    Payload(39, 16, equip).Deliver();
    EXPECT_EQ(helpers.FindHelper(kSecondOwnHelper), nullptr) << "a helper the player does not own is not added";
    STHelperSupportEquipInfo supportEquip;
    supportEquip.value2 = kFirstOwnHelper; // the reply names its companion before the record
    supportEquip.helper = HelperRecord(kFirstOwnHelper, 33);
    Payload(39, 9, supportEquip).Deliver();
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->info.value1, 33);
    Payload(39, 17, HelperRecord(kFirstOwnHelper, 34)).Deliver();
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->info.value1, 34);
}

TEST_F(PlaySceneHelperMessagesTest, TheFriendPointsAreTheLocalPlayers)
{
    // 1 << 40 does not fit in 32 bits, so the check fails if the amount is narrowed anywhere on
    // its way to the wallet.
    Payload(8, 52, STMoneyInfo{int64_t{1} << 40}).Deliver();
    EXPECT_EQ(player->Status().Wallet().GetFriendPoint(), int64_t{1} << 40);
}

TEST_F(PlaySceneHelperMessagesTest, APositionUpdateMovesASummonedHelperAndNothingElse)
{
    constexpr uint32_t kHelperRow = 610;
    constexpr uint32_t kPlainRow = 611;
    constexpr uint32_t kHelperObject = 9101;
    constexpr uint32_t kPlainObject = 9102;
    // The second argument, 10, is what makes the first monster a helper here. No summon message is
    // sent in this test, so the row alone decides which object may be moved.
    characterTables->ReplaceTable("tb_Monster", std::vector<tb_Monster>{Testing::MonsterRow(kHelperRow, 10),
                                                                       Testing::MonsterRow(kPlainRow)});
    const hkvVec3 home(5.0f, 6.0f, 0.0f);
    ASSERT_NE(objects->CreateMonster(home, kHelperObject, kHelperRow, "", ""), nullptr);
    ASSERT_NE(objects->CreateMonster(home, kPlainObject, kPlainRow, "", ""), nullptr);
    struct Case
    {
        const char* what;
        uint32_t objectId;
        bool moves;
    };
    // The local player is a mover too and is found by the same lookup, so this case checks that
    // the message cannot displace the player.
    const Case cases[] = {
        {"a summoned helper", kHelperObject, true},
        {"a monster of another kind", kPlainObject, false},
        {"the local player", Me(), false},
    };
    const hkvVec3 there(120.0f, -40.0f, 3.0f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const CMover* mover = objects->GetMoverObject(c.objectId);
        ASSERT_NE(mover, nullptr);
        // A copy taken before the message, because the two refused cases must end where they
        // started and the player does not start at the monsters' position.
        const hkvVec3 before = mover->GetPosition();
        Payload(39, 19).Put(c.objectId).Put(there.x).Put(there.y).Put(there.z).Deliver();
        const hkvVec3 after = mover->GetPosition();
        const hkvVec3 expected = c.moves ? there : before;
        EXPECT_TRUE(after.x == expected.x && after.y == expected.y && after.z == expected.z)
            << after.x << ", " << after.y << ", " << after.z;
    }
}

TEST(HelperNameTest, ASummonedHelpersNameKeepsWithinItsLength)
{
    EXPECT_EQ(CHelperDatacontroller::SummonedName(u"Pip", u"Wren"), u"Pip(Wren)");
    // A buffer of 128 wide characters with its terminator: 127 of them.
    const std::u16string longName(124, u'a');
    const std::u16string name = CHelperDatacontroller::SummonedName(longName, u"Wren");
    EXPECT_EQ(name.size(), 127u);
    // 124 letters and the 6 characters of "(Wren)" make 130, so the last 3 are cut and the name
    // ends in "(Wr" without a closing bracket. With 121 letters the sum is exactly 127 and nothing
    // is lost.
    EXPECT_EQ(name.substr(122), u"aa(Wr");
    EXPECT_EQ(CHelperDatacontroller::SummonedName(std::u16string(121, u'a'), u"Wren").size(), 127u) << "just fits";
}

TEST_F(PlaySceneHelperMessagesTest, TheCoolDownTickTakesTheFramesLengthAlsoAcrossATickWrapAndStopsAtZero)
{
    struct Case
    {
        uint32_t last, now;
        int32_t left, expected;
    };
    // The elapsed time is an unsigned difference, so it survives the wrap: 0xFFFFFC18 is 1000
    // before the wrap and 500 lies after it, which makes 1500 and leaves 3000 - 1500 = 1500. In
    // the last case 4096 + 3000 = 7096 is more than the 2500 left, so the result is 0.
    const Case cases[] = {
        {100000, 104000, 2500, 0},     // more elapsed than left: 0, not negative
        {100000, 101000, 2500, 1500},
        {0xFFFFFC18u, 500, 3000, 1500}, // the tick count wrapped: 1,500 ms elapsed
        {0xFFFFF000u, 3000, 2500, 0},
    };
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper)}, 0)).Deliver();
    for (const Case& c : cases)
    {
        // The tick comes before the cool-down is set. The other way round, the jump from the
        // previous case's time would be taken off the new value.
        helpers.Tick(c.last);
        helpers.SetAllCooldowns(c.left);
        helpers.Tick(c.now);
        EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->cooldownMs, c.expected) << c.last << " -> " << c.now;
        // One more frame of 16 ms shows that the last tick moved the reference time on: 1500
        // becomes 1484, while a finished cool-down stays at 0.
        helpers.Tick(c.now + 16);
        EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->cooldownMs, std::max(0, c.expected - 16));
    }
}

TEST_F(PlaySceneHelperMessagesTest, TheEnginesFrameCallbackRunsTheTickAndNoOtherCallbackDoes)
{
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper)}, 0)).Deliver();
    OS::Testing::SetTickCount(200000);
    // Ties the controller's last tick to the engine clock set above, so that the later callback
    // measures exactly 3000 ms.
    helpers.Tick(200000);
    helpers.SetAllCooldowns(10000);
    OS::Testing::SetTickCount(203000);
    VisCallback_cl other;
    IVisCallbackDataObject_cl otherData(&other);
    // The clock has moved on, but this callback is not the frame's, so nothing is taken off. It
    // must not advance the reference time either, or the real callback below would find no time
    // elapsed.
    helpers.OnHandleCallback(&otherData);
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->cooldownMs, 10000);
    // Goes through the engine's own callback list, so it also checks that the controller is
    // registered there: 10000 - 3000 = 7000.
    Vision::Callbacks.OnUpdateSceneBegin.TriggerCallbacks();
    EXPECT_EQ(helpers.FindHelper(kFirstOwnHelper)->cooldownMs, 7000);
}

TEST_F(PlaySceneHelperMessagesTest, AStatIndexBeyondTheSeventySevenStatsIsSkippedAndTheLaterOfTwoPairsWins)
{
    STHelperInfo helper = HelperRecord(kFirstOwnHelper);
    // The valid indices run from 0 to 76, so 76 is kept while 77 and 255 are dropped without
    // ending the list. Index 15 comes twice and the later 14.0 replaces 12.5.
    helper.stats = {{15, 12.5f}, {76, 3.0f}, {77, 9.0f}, {255, 9.0f}, {15, 14.0f}};
    helper.bonusStats = {{15, 2.0f}, {200, 1.0f}};
    Payload(39, 1, HelperListRecord({helper}, 0)).Deliver();
    const CHelperDatacontroller::OwnHelper* own = helpers.FindHelper(kFirstOwnHelper);
    ASSERT_NE(own, nullptr);
    EXPECT_FLOAT_EQ(own->baseStats[15], 14.0f);
    EXPECT_FLOAT_EQ(own->baseStats[76], 3.0f);
    EXPECT_FLOAT_EQ(own->bonusStats[15], 2.0f);

    STHelperStatUpdate update;
    // Index 80 is skipped and the pair after it still counts. The pointer taken above is read
    // again afterwards, so the test relies on the update changing the helper in place.
    update.helpers[kFirstOwnHelper].stats = {{80, 5.0f}, {18, 6.0f}};
    Payload(39, 4, update).Deliver();
    EXPECT_FLOAT_EQ(own->baseStats[15], 0.0f) << "the update starts every base stat from 0";
    EXPECT_FLOAT_EQ(own->baseStats[18], 6.0f);
    EXPECT_FLOAT_EQ(own->bonusStats[15], 2.0f) << "the bonus stays";
}

TEST_F(PlaySceneHelperMessagesTest, AnUpdateKeepsTheHelpersPlaceInTheListAndItsCoolDown)
{
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper), HelperRecord(kSecondOwnHelper)}, 0)).Deliver();
    helpers.SetAllCooldowns(4000);
    STHelperInfo moved = HelperRecord(kFirstOwnHelper, 33);
    // Place 9 would put 501 behind 502 if it were taken over. The stored place stays 1, while the
    // partner 33 from the same record is accepted; only a reorder reply moves a helper.
    moved.value6 = 9;
    Payload(39, 17, moved).Deliver();
    EXPECT_EQ(helpers.GetHelpers()[0].info.helperId, kFirstOwnHelper);
    EXPECT_EQ(CHelperDatacontroller::OrderOf(helpers.GetHelpers()[0]), 1);
    EXPECT_EQ(helpers.GetHelpers()[0].cooldownMs, 4000);
    EXPECT_EQ(CHelperDatacontroller::BorrowedFriendOf(helpers.GetHelpers()[0]), 33);
}

TEST_F(PlaySceneHelperMessagesTest, TheSupportListAndTheRegistrationAreReadIntoTheirKinds)
{
    std::vector<STHelperSupportEntry> entries(3);
    entries[0] = {.charId = 70, .kind = 0, .secondaryValue = 1.5f, .primaryValue = 12.9f, .name = u"Ria", .level = 30,
                  .slot = 2, .group = 1};
    entries[1].kind = 1;
    entries[2].kind = 2;
    helpers.SetSupportList(entries);
    const auto& orbs = helpers.GetSupportList();
    // The entry's kind byte is stored one higher, which leaves 0 free for "no orb": 0 becomes 1, 1
    // becomes 2, and the unknown 2 becomes 0. The entry is kept in the list all the same.
    ASSERT_EQ(orbs.size(), 3u);
    EXPECT_EQ(orbs[0].kind, 1);
    EXPECT_EQ(orbs[1].kind, 2);
    EXPECT_EQ(orbs[2].kind, 0) << "kind byte 2 names no orb";
    EXPECT_FLOAT_EQ(orbs[0].primaryValue, 12.9f);
    EXPECT_EQ(orbs[0].displaySlot, 2);
    EXPECT_EQ(orbs[0].displayGroup, 1);
    EXPECT_TRUE(orbs[0].usable);

    // The state follows the same shift: with a helper registered, value1 of 1 gives state 2.
    // value4 is the reward flag and value3 the end time.
    STHelperSupportInfo info{.helperId = 5, .value1 = 1, .value2 = 20, .value3 = 1234, .value4 = 1};
    helpers.SetSupportInfo(&info);
    EXPECT_EQ(helpers.GetSupportInfo().state, 2);
    EXPECT_TRUE(helpers.GetSupportInfo().rewardReady);
    EXPECT_EQ(helpers.GetSupportInfo().endTime, 1234);
    // value4 is still 1, so the reward flag turns false only because no helper is registered.
    info.helperId = 0;
    helpers.SetSupportInfo(&info);
    EXPECT_EQ(helpers.GetSupportInfo().state, 0);
    EXPECT_FALSE(helpers.GetSupportInfo().rewardReady) << "nothing registered, no reward";
    // A null pointer is allowed and clears the information, including the end time of 1234 set
    // above.
    helpers.SetSupportInfo(nullptr);
    EXPECT_EQ(helpers.GetSupportInfo().endTime, 0);
}

TEST_F(PlaySceneHelperMessagesTest, OnlyTheLocalPlayersSummonCountsAsItsOwnAndAMazeEntryResetsEverySummon)
{
    Payload(39, 1, HelperListRecord({HelperRecord(kFirstOwnHelper)}, 0)).Deliver();
    Payload(39, 2, SummonRecord(kMateId, kSummonedHelperObject, true, HelperRecord(kFirstOwnHelper))).Deliver();
    EXPECT_FALSE(helpers.HasOwnSummonedHelper());
    STHelperInfo summoned = HelperRecord(kFirstOwnHelper);
    // value5 is the summoned mark that IsSummoned reads from the own list. It gets there because
    // the player's own summon copies its record into that list.
    summoned.value5 = 1;
    // A different object id, because the mate's companion is still listed under the first one.
    Payload(39, 2, SummonRecord(Me(), kSummonedHelperObject + 1, true, summoned)).Deliver();
    EXPECT_TRUE(helpers.HasOwnSummonedHelper());
    EXPECT_TRUE(CHelperDatacontroller::IsSummoned(helpers.GetHelpers()[0]));
    // Undoes three things at once: the player's summoned record, the mark on the own helper, and
    // the 10000 ms cool-down that the summon had just started.
    helpers.ResetSummons();
    EXPECT_FALSE(helpers.HasOwnSummonedHelper());
    EXPECT_FALSE(CHelperDatacontroller::IsSummoned(helpers.GetHelpers()[0]));
    EXPECT_EQ(helpers.GetHelpers()[0].cooldownMs, 0);
}
} // namespace
