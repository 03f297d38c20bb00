// The social-item messages in the play scene: placed items come and go, players sit down on them and get up, and
// a player who is not in the scene yet takes the item once made.
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/World/CSocialItemObject.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/FeatureRecords.h"
#include "GameClient/UI/Community/SocialItemUseDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/SampleMovies.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{
using Testing::Payload;

constexpr uint16_t kSocialBenchKind = 61;
constexpr int32_t kSocialBench = 5001;
constexpr int32_t kOtherSocialBench = 5002;
constexpr uint32_t kSeatedWrenId = 320;
// No player with this id is made by the fixture, so messages about it have to wait in the queue.
constexpr uint32_t kSeatedAbsentId = 321;
constexpr uint16_t kBenchGesture = 41;

// The rows behind the messages: the bench's limit of 3 users is what the object and the window
// read back as their capacity. The gesture is reached through tb_Social_Motion, whose rows the
// gesture test adds itself.
Testing::CharacterTableRows SocialItemMessageRows()
{
    Testing::CharacterTableRows rows;
    tb_Social_Item bench;
    bench.id = kSocialBenchKind;
    bench.size = {100, 0, 0};
    bench.maxUsers = 3;
    rows.socialItems = {bench};
    tb_Gesture sitting;
    sitting.id = kBenchGesture;
    sitting.playMode = 2;
    sitting.animationNames[0] = u"Sit_Start";
    sitting.animationNames[1] = u"Sit_Loop";
    sitting.animationNames[2] = u"Sit_End";
    rows.gestures = {sitting};
    return rows;
}

// The numbered fields are, as the tests read them back, the object id (value1), the owner
// (value2), the kind (value4) and the time left in milliseconds (value5). The item id, value3, is
// left alone here and set by the window test that reads it.
STSocialItemInfo SocialBench(int32_t objectId, int32_t owner, std::vector<int32_t> users)
{
    STSocialItemInfo bench;
    bench.value1 = objectId;
    bench.value2 = owner;
    bench.value4 = static_cast<int16_t>(kSocialBenchKind);
    bench.value5 = 60000;
    bench.values = std::move(users);
    return bench;
}

STSocialItemPlaceInfo PlacedSocialBench(int32_t objectId, std::vector<int32_t> users)
{
    STSocialItemPlaceInfo place;
    // The placing record derives from the item record. Assigning through a reference to the base
    // fills that part and leaves the position to be set after it.
    static_cast<STSocialItemInfo&>(place) =
        SocialBench(objectId, static_cast<int32_t>(kSeatedWrenId), std::move(users));
    place.position = {10.0f, 20.0f, 0.0f};
    return place;
}

class PlaySceneSocialItemMessagesTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        // Built after the base set-up and taken down before the base's, so the two are undone in
        // the reverse of their order.
        tables.emplace(SocialItemMessageRows());
        // A fatal failure in SetUp keeps the test body from running, so the tests may use Wren
        // without checking for her again.
        ASSERT_TRUE(objects->CreatePlayer(hkvVec3(), "Wren", 1, kSeatedWrenId, false, 0));
    }
    void TearDown() override
    {
        tables.reset();
        PlaySceneFixture::TearDown();
    }
    // Optional so that the tables are made in SetUp, once the base fixture stands, and not when
    // the test object is constructed.
    std::optional<Testing::CharacterTables> tables;
};

TEST_F(PlaySceneSocialItemMessagesTest, APlacedItemSeatsItsUsersAndQueuesThoseNotInTheScene)
{
    // One user is in the scene and the other is not. Wren is seated at once, and the absent one
    // gets a queued action that waits until the player is made.
    Payload(
        45, 5,
        PlacedSocialBench(kSocialBench, {static_cast<int32_t>(kSeatedWrenId), static_cast<int32_t>(kSeatedAbsentId)}))
        .Deliver();
    const CSocialItemObject* bench = objects->GetSocialItemObject(kSocialBench);
    ASSERT_NE(bench, nullptr);
    EXPECT_EQ(bench->m_uOwnerID, kSeatedWrenId);
    EXPECT_EQ(bench->GetMaxUsers(), 3);
    const CPlayer* wren = objects->GetPlayer(kSeatedWrenId);
    EXPECT_EQ(wren->SocialItem().GetKind(), kSocialBenchKind);
    EXPECT_EQ(wren->SocialItem().GetObjectId(), static_cast<uint32_t>(kSocialBench));
    EXPECT_TRUE(objects->HasQueuedSocialAction(kSeatedAbsentId));
    // A player who was seated directly must not be queued as well, or the action would be waiting
    // for someone who already sits.
    EXPECT_FALSE(objects->HasQueuedSocialAction(kSeatedWrenId));
}

TEST_F(PlaySceneSocialItemMessagesTest, AUseForAnAbsentPlayerIsQueuedOnceAndAStopDropsIt)
{
    Payload(45, 5, PlacedSocialBench(kSocialBench, {})).Deliver();
    STSocialItemUseInfo use;
    use.userId = static_cast<int32_t>(kSeatedAbsentId);
    use.item = SocialBench(kSocialBench, static_cast<int32_t>(kSeatedWrenId), {static_cast<int32_t>(kSeatedAbsentId)});
    Payload(45, 2, use).Deliver();
    // The second use differs in its kind, 62 instead of 61, so it is not a plain repeat of the
    // first. It still must not add a second action for the same player.
    use.item.value4 = static_cast<int16_t>(kSocialBenchKind + 1);
    Payload(45, 2, use).Deliver();
    ASSERT_TRUE(objects->HasQueuedSocialAction(kSeatedAbsentId));
    Payload(45, 3, STSocialItemStopInfo{static_cast<int32_t>(kSeatedAbsentId), SocialBench(kSocialBench, 0, {})})
        .Deliver();
    EXPECT_FALSE(objects->HasQueuedSocialAction(kSeatedAbsentId)) << "the stop takes the one queued action";
    // Taking from an empty queue gives 0. If the two uses had queued two actions, one would still
    // be here after the stop.
    EXPECT_EQ(objects->TakeQueuedSocialAction(kSeatedAbsentId), 0);
}

TEST_F(PlaySceneSocialItemMessagesTest, AUseSeatsAPlayerWhereTheServerSaysAndAStopStandsHerUp)
{
    Payload(45, 5, PlacedSocialBench(kSocialBench, {})).Deliver();
    STSocialItemUseInfo use;
    use.userId = static_cast<int32_t>(kSeatedWrenId);
    use.item = SocialBench(kSocialBench, static_cast<int32_t>(kSeatedWrenId), {static_cast<int32_t>(kSeatedWrenId)});
    // Chosen away from the bench, which stands at 10, 20, so the position checked below can come
    // from the use message and not from the object.
    use.position = {30.0f, 40.0f, 0.0f};
    use.direction = 45.0f;
    Payload(45, 2, use).Deliver();
    CPlayer* wren = objects->GetPlayer(kSeatedWrenId);
    EXPECT_EQ(wren->SocialItem().GetObjectId(), static_cast<uint32_t>(kSocialBench));
    EXPECT_FLOAT_EQ(wren->GetPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(wren->GetPosition().y, 40.0f);
    EXPECT_EQ(objects->GetSocialItemObject(kSocialBench)->GetUsers().size(), 1u);
    // The player who gets up is named by the first value. The item record behind it has an empty
    // user list, and the object must still lose her as a user.
    Payload(45, 3, STSocialItemStopInfo{static_cast<int32_t>(kSeatedWrenId), SocialBench(kSocialBench, 0, {})})
        .Deliver();
    EXPECT_EQ(wren->SocialItem().GetKind(), 0);
    EXPECT_EQ(wren->SocialItem().GetObjectId(), 0u);
    EXPECT_TRUE(objects->GetSocialItemObject(kSocialBench)->GetUsers().empty());
}

// A player made from her character record who starts using a bench plays the gesture the bench's kind has for her
// class; for another class the kind has no gesture and she plays none.
TEST_F(PlaySceneSocialItemMessagesTest, AStartedUsePlaysTheGestureOfTheItemsKindForTheUsersClass)
{
    // Each row gives its id, the kind, the class and the gesture. Both are for kind 61, and the
    // row for class 2 comes first, so a search by kind alone would find 99. Class 1 must get 41,
    // and class 3 has no row and gets 0.
    tables->ReplaceTable("tb_Social_Motion", std::vector<tb_Social_Motion>{{1, kSocialBenchKind, 2, 99},
                                                                           {2, kSocialBenchKind, 1, kBenchGesture}});
    Payload(45, 5, PlacedSocialBench(kSocialBench, {})).Deliver();
    for (const auto& [classId, gesture] : {std::pair<uint8_t, uint16_t>{1, kBenchGesture}, {3, 0}})
    {
        SCOPED_TRACE(static_cast<int>(classId));
        // Wren is made anew in each pass, because her class is given when she is created. The
        // pointer from the pass before must not be used after this.
        objects->DestroyPlayer(kSeatedWrenId);
        CPlayer* wren = objects->CreatePlayer(hkvVec3(), "Wren", classId, kSeatedWrenId, false, 0).GetPtr();
        ASSERT_NE(wren, nullptr);
        STCharInfoEx record;
        record.charId = kSeatedWrenId;
        record.base.name = u"Wren";
        record.base.classId = classId;
        record.stats.gauge[0] = 100;
        record.stats.gaugeMax[0] = 100;
        wren->CreatePlayer(record);
        STSocialItemUseInfo use;
        use.userId = static_cast<int32_t>(kSeatedWrenId);
        use.item =
            SocialBench(kSocialBench, static_cast<int32_t>(kSeatedWrenId), {static_cast<int32_t>(kSeatedWrenId)});
        Payload(45, 2, use).Deliver();
        // The use starts in both passes. A missing gesture means that no gesture plays, not that
        // the use is refused.
        EXPECT_TRUE(wren->SocialItem().IsStarted());
        EXPECT_EQ(wren->Gesture().GetId(), gesture);
    }
}

TEST_F(PlaySceneSocialItemMessagesTest, TheStartNamesTheLocalPlayersItemAndAnOutResetsItOnlyForThatItem)
{
    // 0 is the state after a request, when the local player may not ask again until an answer sets
    // it back to 1.
    player->LocalSocialItem().SetReady(0);
    Payload(45, 1, SocialBench(kSocialBench, 0, {})).Deliver();
    EXPECT_EQ(player->LocalSocialItem().GetReady(), 1) << "the local player may ask again";
    EXPECT_EQ(objects->GetMySocialItemID(), static_cast<uint32_t>(kSocialBench));
    struct Case
    {
        const char* name;
        int32_t outItem;
        uint32_t startedAfter;
    };
    // The order counts, since the started item carries over from case to case: 5002 goes first and
    // must leave 5001 remembered, then 5001 goes and clears it to 0.
    const Case cases[] = {
        {"another item goes", kOtherSocialBench, static_cast<uint32_t>(kSocialBench)},
        {"the started item goes", kSocialBench, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Payload(45, 5, PlacedSocialBench(c.outItem, {static_cast<int32_t>(kSeatedWrenId)})).Deliver();
        ASSERT_NE(objects->GetSocialItemObject(c.outItem), nullptr);
        // This message takes the object out of the scene and stands up the users it lists, whether
        // or not the item is the one the local player started.
        Payload(45, 7, SocialBench(c.outItem, 0, {static_cast<int32_t>(kSeatedWrenId)})).Deliver();
        EXPECT_EQ(objects->GetMySocialItemID(), c.startedAfter);
        EXPECT_EQ(objects->GetSocialItemObject(c.outItem), nullptr);
        EXPECT_EQ(objects->GetPlayer(kSeatedWrenId)->SocialItem().GetKind(), 0) << "its user stands up";
    }
}

TEST_F(PlaySceneSocialItemMessagesTest, AnEndStandsItsUsersUpAndEndsTheItem)
{
    // Two records in one list, the first with a user and the second with none; finding the second
    // object proves that the list is read past its first record.
    Payload(45, 6,
            STSocialItemPlaceList{{PlacedSocialBench(kSocialBench, {static_cast<int32_t>(kSeatedWrenId)}),
                                   PlacedSocialBench(kOtherSocialBench, {})}})
        .Deliver();
    ASSERT_NE(objects->GetSocialItemObject(kOtherSocialBench), nullptr) << "every record of the list is placed";
    // Both flags start at 0, so the 1 in each of them afterwards has to come from the end message.
    player->LocalSocialItem().SetReady(0);
    player->LocalSocialItem().SetEnded(0);
    Payload(45, 4, SocialBench(kSocialBench, 0, {static_cast<int32_t>(kSeatedWrenId)})).Deliver();
    EXPECT_EQ(objects->GetPlayer(kSeatedWrenId)->SocialItem().GetKind(), 0);
    // An ended item stays in the scene as an inactive object. Removing it is the work of the out
    // message, after which the lookup returns null.
    EXPECT_FALSE(objects->GetSocialItemObject(kSocialBench)->IsActive());
    EXPECT_EQ(player->LocalSocialItem().GetReady(), 1);
    EXPECT_EQ(player->LocalSocialItem().GetEnded(), 1);
}
} // namespace

namespace
{
TEST_F(PlaySceneSocialItemMessagesTest, TheWindowTakesTheItemsTimeLeftInHoursAndMinutesAndItsUsers)
{
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    struct Case
    {
        int64_t remainingMs;
        std::vector<int32_t> users;
        int32_t hours;
        int32_t minutes;
        bool ownerUsing;
        int32_t others;
    };
    const auto owner = static_cast<int32_t>(kSeatedWrenId);
    // Milliseconds are cut to whole seconds, then to hours and minutes, with no rounding up.
    // 9000000 is 9000 seconds, or 2 hours 30; 59999 is 59 seconds and shows 0 minutes; 3659000 is
    // one second short of 1 hour 1, which 3660000 reaches. The others leave the owner out: 320, 7
    // and 8 count as 2, while 7 alone counts as 1.
    const Case cases[] = {
        {9000000, {owner}, 2, 30, true, 0}, {59999, {}, 0, 0, false, 0},    {3600999, {owner, 7, 8}, 1, 0, true, 2},
        {3659000, {7}, 1, 0, false, 1},     {3660000, {7}, 1, 1, false, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.remainingMs);
        STSocialItemPlaceInfo place = PlacedSocialBench(kSocialBench, {});
        place.value3 = 960000001;
        place.value5 = c.remainingMs;
        place.values = c.users;
        // The same object id is placed again in each pass, so the object has to take on the new
        // time and users, or the window would show those of the first case.
        Payload(45, 5, place).Deliver();
        // The item is handed to the window directly, without a use message, so these checks rest
        // on the object's values and not on who sits on it.
        dialog->SetSocialItemInfo(objects->GetSocialItemObject(kSocialBench));
        EXPECT_TRUE(dialog->HasItem());
        EXPECT_EQ(dialog->GetObjectId(), static_cast<uint32_t>(kSocialBench));
        EXPECT_EQ(dialog->GetItemId(), 960000001u);
        EXPECT_EQ(dialog->GetKindId(), kSocialBenchKind);
        EXPECT_EQ(dialog->GetRemainingSeconds(), c.remainingMs / 1000);
        EXPECT_EQ(dialog->GetHours(), c.hours);
        EXPECT_EQ(dialog->GetMinutes(), c.minutes);
        EXPECT_EQ(dialog->IsOwnerUsing(), c.ownerUsing);
        EXPECT_EQ(dialog->GetOtherUsers(), c.others);
        EXPECT_EQ(dialog->GetCapacity(), 3);
        // Emptied before the next pass, so that each case shows the window taking the item anew.
        dialog->ClearSocialItemInfo();
        EXPECT_FALSE(dialog->HasItem());
        EXPECT_EQ(dialog->GetObjectId(), 0u);
    }
    dialog->SetSocialItemInfo(nullptr);
    EXPECT_FALSE(dialog->HasItem()) << "no object, nothing taken";
}

TEST_F(PlaySceneSocialItemMessagesTest, TheLocalPlayersUseHandsTheWindowTheItemAndEscapeAsksToStop)
{
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    Payload(45, 5, PlacedSocialBench(kSocialBench, {})).Deliver();
    STSocialItemUseInfo use;
    // Set before the item record is built, because the user list below reads it.
    use.userId = static_cast<int32_t>(player->GetID());
    use.item = SocialBench(kSocialBench, static_cast<int32_t>(kSeatedWrenId), {use.userId});
    Payload(45, 2, use).Deliver();
    EXPECT_TRUE(dialog->HasItem()) << "the closed, empty window takes the item before it opens";
    EXPECT_EQ(dialog->GetObjectId(), static_cast<uint32_t>(kSocialBench));
    EXPECT_EQ(player->SocialItem().GetObjectId(), static_cast<uint32_t>(kSocialBench));
    EXPECT_FALSE(dialog->OnEscapeEvent()) << "a closed window leaves the key";
    // The first opening sets the window up and the second one opens it, after which it answers the
    // escape key.
    dialog->Open(nullptr);
    dialog->Open(nullptr);
    // The stop is asked for while the player is ready. Sending it sets this to 0, which is how a
    // second request is held back.
    player->LocalSocialItem().SetReady(1);
    EXPECT_TRUE(dialog->OnEscapeEvent());
    // The request travels over the connection, so the test pumps until it arrives. The check has
    // to be fatal because the next line reads the first message, which an empty list does not
    // have.
    ASSERT_TRUE(Pump([this] { return !Peer().ReceivedOf(45, 3).empty(); }));
    EXPECT_EQ(static_cast<int32_t>(Peer().ReceivedOf(45, 3).front().Reader().U32()), kSocialBench);
    EXPECT_EQ(player->LocalSocialItem().GetReady(), 0) << "one request until the server answers";
}
TEST_F(PlaySceneSocialItemMessagesTest, TheLocalPlayersSecondUseOfTheShownItemClosesTheWindow)
{
    VScaleformManager& movies = VScaleformManager::GlobalManager();
    // Registered before the use message, so that the window finds a movie to load when the use
    // asks it to open.
    movies.RegisterMovieScript("socialitem.gfx", Testing::SampleMovie("socialitem"));
    ShowMessageBoxes();
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    Payload(45, 5, PlacedSocialBench(kSocialBench, {})).Deliver();
    STSocialItemUseInfo use;
    use.userId = static_cast<int32_t>(player->GetID());
    use.item = SocialBench(kSocialBench, static_cast<int32_t>(kSeatedWrenId), {use.userId});
    Payload(45, 2, use).Deliver();
    ASSERT_TRUE(dialog->HasItem()) << "the first use hands the window the item";
    // Its movie arrives and the window opens on the item.
    for (int32_t frame = 0; frame < 2; ++frame)
    {
        movies.Advance(0.0f);
        panel->OnPanelUpdate();
    }
    ASSERT_TRUE(dialog->IsOpen());
    // The very same record again: since the window already shows this object, the message works as
    // a switch and closes it.
    Payload(45, 2, use).Deliver();
    EXPECT_FALSE(dialog->IsOpen()) << "the second use of the shown item closes it";
}

// The window reopened while the local player uses an item takes that item when it holds none; the player's use
// flag (the item's kind) says whether it uses one.
TEST_F(PlaySceneSocialItemMessagesTest, TheReopenedWindowTakesTheItemOnlyWhileThePlayersUseFlagIsSet)
{
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    Payload(45, 5, PlacedSocialBench(kSocialBench, {})).Deliver();
    dialog->Open(nullptr); // the first opening only sets the window up
    dialog->Close();
    struct Case
    {
        uint16_t kind;
        bool takes;
    };
    // The object id is 5001 in both cases and just the kind changes, so the kind alone decides.
    // The case with 0 runs second and also shows that the item taken in the first does not survive
    // closing and reopening.
    const Case cases[] = {{kSocialBenchKind, true}, {0, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        player->SetSocialItem(c.kind, static_cast<uint32_t>(kSocialBench));
        dialog->Open(nullptr);
        EXPECT_EQ(dialog->HasItem(), c.takes);
        dialog->Close();
    }
}
} // namespace

namespace
{
// The time left runs down on the server clock from the moment the window took the item, and holds at zero once
// the end has passed, until the server ends the use.
TEST_F(PlaySceneSocialItemMessagesTest, TheTimeLeftRunsDownOnTheServerClockAndNeverBelowZero)
{
    SocialItemUseDialog_cl* dialog = FindDialog<SocialItemUseDialog_cl>();
    ASSERT_NE(dialog, nullptr);
    int64_t now = 5000;
    // The clock is shared by the whole dialog class. The lambda reads now by reference, so
    // assigning to now moves the server time without waiting.
    SocialItemUseDialog_cl::SetServerClock([&now] { return now; });
    STSocialItemPlaceInfo place = PlacedSocialBench(kSocialBench, {});
    place.value5 = 125000;
    Payload(45, 5, place).Deliver();
    // The end is fixed at this moment: the clock reads 5000 and 125 seconds are left, so the use
    // ends at 5125.
    dialog->SetSocialItemInfo(objects->GetSocialItemObject(kSocialBench));
    dialog->Open(nullptr);
    dialog->Open(nullptr);
    ASSERT_TRUE(dialog->IsOpen());
    struct Case
    {
        int64_t later;
        int32_t hours;
        int32_t minutes;
    };
    // Seconds after the item was taken, against the 125 left. At 5 there are 120 and still 2
    // minutes, at 6 there are 119 and 1 minute, at 125 nothing. At 4000 the end is more than an
    // hour past, so hours as well as minutes would go negative if they were not held at 0.
    const Case cases[] = {{0, 0, 2}, {5, 0, 2}, {6, 0, 1}, {125, 0, 0}, {126, 0, 0}, {4000, 0, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.later);
        now = 5000 + c.later;
        // No frame time is passed, so a change in the display can come from the clock alone.
        dialog->Update(0.0f);
        EXPECT_EQ(dialog->GetHours(), c.hours);
        EXPECT_EQ(dialog->GetMinutes(), c.minutes);
    }
    // Takes the test's clock out again, as it refers to a local variable that ends with this
    // function.
    SocialItemUseDialog_cl::SetServerClock(nullptr);
}
} // namespace
