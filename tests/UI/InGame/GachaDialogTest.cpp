// The gacha use pop-up and the result window over the shipped "gachapopup" and "gacharesult" movies, opened from
// the inventory as a double click opens them: the plural count, the room and period tests, the request with the
// item id and a one-byte count, the guarded request and its error reply, and the result's effects, prizes and
// summary with the effect objects the object manager keeps per grade.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CGachaEffectObject.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Gacha/GachaResultDialog_cl.h"
#include "GameClient/UI/Gacha/GachaRules.h"
#include "GameClient/UI/Gacha/GachaUseDialog_cl.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "Platform/OS/Clock.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr uint32_t kGachaTicket = 930001;        // a gacha item of group 7, its prizes go into the bag
constexpr uint32_t kGachaLimitedTicket = 930002; // of group 8, usable until the end of 2015-06-30
constexpr uint32_t kGachaPlainTicket = 930003;   // of group 9, a plain gacha without effects
constexpr uint32_t kGachaPrize = 930010;
constexpr uint16_t kGachaGroup = 7;
constexpr uint16_t kGachaLimitedGroup = 8;
constexpr uint16_t kGachaPlainGroup = 9;
// Links the four items to the one classification row below.
constexpr uint32_t kGachaTestClassify = 55;
// Chosen different from the item ids, so a request that carried the server id in place of the item
// id would fail the byte comparison.
constexpr int64_t kGachaTicketServerId = 7001;

// Builds an item row whose script has the same id as the item. Use kind 5 together with a group
// makes it a gacha ticket; the prize passes 0 for both. The stack limit of 99 lets the 25 tickets
// of the tests lie in one slot.
tb_Item GachaItemRow(uint32_t id, uint16_t useKind, uint32_t group)
{
    tb_Item item{};
    item.id = id;
    item.Item_Classify = kGachaTestClassify;
    item.maxStack = 99;
    item.Item_Script_ID = id;
    item.grade = 1;
    item.linkedKind = useKind;
    item.linkedValue = group;
    return item;
}

// Gathers the rows that a ticket needs to be shown and used: its classification, the item itself
// and a script with name and icon. The scripts are made from the item list, so an item added there
// gets one as well.
Testing::CharacterTableRows GachaTestRows()
{
    Testing::CharacterTableRows rows;
    tb_Item_Classify classify{};
    classify.id = kGachaTestClassify;
    classify.inventoryKind = 0;
    classify.useKind = 55;
    classify.f13 = 7; // usable anywhere
    rows.classifications = {classify};
    rows.items = {GachaItemRow(kGachaTicket, 5, kGachaGroup), GachaItemRow(kGachaLimitedTicket, 5, kGachaLimitedGroup),
                  GachaItemRow(kGachaPlainTicket, 5, kGachaPlainGroup), GachaItemRow(kGachaPrize, 0, 0)};
    for (const tb_Item& item : rows.items)
    {
        tb_item_script script{};
        script.id = item.id;
        script.itemName = item.id == kGachaPrize ? u"Marsh Pearl" : u"Reed Ticket";
        // Stored without an ending; the movie is given "ticket.png".
        script.iconName = u"ticket";
        rows.itemScripts.push_back(script);
    }
    return rows;
}

STItemInfo GachaRecord(uint32_t itemId, int16_t count, int64_t serverId)
{
    STItemInfo item;
    item.itemId = static_cast<int32_t>(itemId);
    item.count = count;
    item.serverId = serverId;
    return item;
}

// The fixture covers the whole path of a ticket: a double click in the inventory opens the use
// pop-up, a confirmed use plays the loading animation, the end of the animation sends the request,
// and the result window shows the prizes. No server answers, so a test delivers the prizes itself
// through DeliverPrizes. Both windows have a movie of their own, which is why the helpers take the
// dialog as an argument.
class GachaDialogTest : public Testing::DialogFixture<GachaUseDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // The base fixture serves the pop-up, so the second window's movie is registered here,
        // before a test opens that window.
        movies.RegisterMovieScript("gacharesult.gfx", Testing::SampleMovie("gacharesult"));
        // Each box uses the text with its own id and has two buttons.
        for (const uint16_t id : {45301, 45302, 45305, 45306, 45307, 45308})
            popups[id] = Testing::PopUpRow(id, 2, id);
        uiStrings[45313] = u"Use {0}";
        uiStrings[45305] = u"Open {0}?";
        uiStrings[45301] = u"No room.";
        uiStrings[45302] = u"The period is over.";
        uiText.Load();
        // Kind 3 plays effects and kind 0 does not. The end date belongs to the one group with
        // periodFlag 1.
        tables.ReplaceTable<tb_Random_Get_Group>(
            "tb_Random_Get_Group", std::vector<tb_Random_Get_Group>{{.id = kGachaGroup, .gachaKind = 3},
                                                                    {.id = kGachaLimitedGroup,
                                                                     .gachaKind = 3,
                                                                     .periodFlag = 1,
                                                                     .endYear = 2015,
                                                                     .endMonth = 6,
                                                                     .endDay = 30},
                                                                    {.id = kGachaPlainGroup, .gachaKind = 0}});
        // The period test reads its time through this function, so SetServerTime moves it without
        // waiting for real time to pass.
        GachaRules::SetServerClock([] { return CGameServerTimeManager::GetInstance().GetServerTime(); });
        ASSERT_TRUE(ConnectPeer());
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
    }
    void TearDown() override
    {
        // The bag would otherwise keep the ticket and the filling prizes, and the room tests
        // depend on the exact number of free slots.
        inventory->ClearKind(InventoryDialog_cl::kBagContainer);
        // 0 counts as inside the period, so a late time set by one test does not close the limited
        // ticket for another.
        CGameServerTimeManager::GetInstance().SetServerTime(0);
        GachaRules::SetServerClock({});
        // Several tests end with a gacha request that has no reply, and while one is pending the
        // socket refuses the next.
        socket.ClearAllPendingReplies();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }

    // The ticket in bag slot 0, used by a double click; the pop-up's movie arrives.
    GachaUseDialog_cl* UseTicket(uint32_t itemId, int16_t count)
    {
        // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this function
        // returns a pointer.
        EXPECT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 0,
                                              GachaRecord(itemId, count, kGachaTicketServerId)));
        EXPECT_TRUE(inventory->DoubleClickItem(0));
        PumpAndUpdate();
        PumpAndUpdate();
        // Returned even when the use was refused and the pop-up stayed shut, so callers have to
        // check IsOpen and not just for null.
        return Dialog();
    }
    // Fills the bag from slot 1 on and leaves the last freeSlots slots empty; slot 0 stays with
    // the ticket. In a bag of 20 slots with 9 to stay free, slots 1 to 10 are filled and 11 to 19
    // are left. The server ids start above 8000, so they differ from each other and from the
    // ticket's.
    void FillBagBut(int32_t freeSlots) const
    {
        const int32_t slots = inventory->GetSlotArray(InventoryDialog_cl::kBagContainer)->GetSize();
        for (int32_t slot = 1; slot < slots - freeSlots; ++slot)
            inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, slot,
                                      GachaRecord(kGachaPrize, 1, 8000 + slot));
    }
    static VScaleformMovieInstance* MovieOfDialog(const QuillmarshDialogBase_cl& dialog)
    {
        return dialog.GetMovieValue(dialog.GetRootClipName()).GetMovie();
    }
    // Returns the arguments of the matching calls, oldest first, from everything the movie has
    // recorded so far. Tests that loop over cases therefore look at the last entry or compare the
    // number before and after.
    static std::vector<std::vector<std::string>> CallsOf(const QuillmarshDialogBase_cl& dialog,
                                                         const std::string& function)
    {
        std::vector<std::vector<std::string>> calls;
        for (const auto& call : MovieOfDialog(dialog)->InvocationsOn(dialog.GetRootClipName()))
            if (call.function == function) calls.push_back(ArgumentTexts(call.args));
        return calls;
    }
    bool Click(const QuillmarshDialogBase_cl& dialog, const char* method,
               const std::vector<ScaleformScriptArg>& args = {})
    {
        return MovieOfDialog(dialog)->CallExternal(method, args);
    }
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // The window exists in the panel before it is first opened, so tests can set the used gacha on
    // it ahead of the prizes.
    GachaResultDialog_cl& Result() const { return *panel->Find<GachaResultDialog_cl>(); }
    // The prizes arrive as the reply handler hands them over.
    void DeliverPrizes(const std::vector<GachaResultDialog_cl::Result>& prizes)
    {
        GachaResultDialog_cl& result = Result();
        // Drops the prizes of an earlier delivery, which would otherwise be counted with the new
        // ones and turn a single prize into a batch.
        result.ResetResults();
        for (const auto& prize : prizes)
            result.AddResult(prize.itemId, prize.grade);
        // An open window has to start the new results itself, and Toggle would close it.
        if (result.IsOpen())
            result.PlayCurrentResult();
        else
            panel->Toggle(GachaResultDialog_cl::kDialogType, nullptr);
        PumpAndUpdate();
        PumpAndUpdate();
    }

    // Declared first, so the tables are in place before the object manager and the player are
    // built and are taken down after them.
    const Testing::CharacterTables tables{GachaTestRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    InventoryDialog_cl* inventory = nullptr;
};

TEST_F(GachaDialogTest, TheTicketOffersAPluralUseOfItsStackCappedAtTen)
{
    struct Case
    {
        int16_t stack;
        std::string label;
    };
    // 25 is above the limit and gives 10; a stack of 1 is below it and sets the count itself.
    for (const Case& c : {Case{25, "Use 10"}, Case{1, "Use 1"}})
    {
        SCOPED_TRACE(c.stack);
        GachaUseDialog_cl* gacha = UseTicket(kGachaTicket, c.stack);
        ASSERT_NE(gacha, nullptr);
        ASSERT_TRUE(gacha->IsOpen());
        const auto tickets = CallsOf(*gacha, "SetGachaTicket");
        ASSERT_FALSE(tickets.empty());
        // The third argument is copied from the call being checked, so it can have any value here;
        // the other five are compared.
        EXPECT_EQ(tickets.back(), (std::vector<std::string>{"3", "ticket.png", tickets.back()[2],
                                                            std::to_string(c.stack), "Reed Ticket", c.label}));
        // The pop-up remembers the item and the bag slot carries a mark while it is in use. Both
        // belong to the open pop-up.
        EXPECT_EQ(gacha->GetMarkedItemId(), static_cast<int32_t>(kGachaTicket));
        EXPECT_EQ(inventory->GetSlot(InventoryDialog_cl::kBagContainer, 0)->GetInUseMark(), 1);
        // Closing also prepares the next case, whose double click has to open the pop-up anew.
        panel->Toggle(GachaUseDialog_cl::kDialogType, nullptr);
        EXPECT_EQ(inventory->GetSlot(InventoryDialog_cl::kBagContainer, 0)->GetInUseMark(), 0) << "closing unmarks";
    }
}

TEST_F(GachaDialogTest, AConfirmedPluralUseSendsTheItemIdAndTheCountAsOneByteAfterTheLoadingAnimation)
{
    GachaUseDialog_cl* gacha = UseTicket(kGachaTicket, 25);
    ASSERT_NE(gacha, nullptr);
    (void)Sent();
    // The steps depend on each other: the button opens the box, the confirmation starts the
    // animation, and the movie's completion call sends the request.
    ASSERT_TRUE(Click(*gacha, "onUsePlural"));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 45308) << "the confirmation of a normal gacha";
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_TRUE(gacha->IsLoading());
    EXPECT_TRUE(gacha->OnEscapeEvent()) << "the escape key does nothing while the animation runs";
    EXPECT_EQ(CallsOf(*gacha, "SuccessUseGacha").back(), (std::vector<std::string>{"true"}));
    EXPECT_TRUE(Sent().empty()) << "nothing goes out before the animation has ended";
    // The argument is the plural flag. The call is made twice, as if the animation reported its
    // end again, and a single packet may come of it.
    ASSERT_TRUE(Click(*gacha, "onCompleteUseGacha", {true}));
    ASSERT_TRUE(Click(*gacha, "onCompleteUseGacha", {true}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "a second request waits for the reply of the first";
    EXPECT_EQ(sent[0].Main(), 9);
    EXPECT_EQ(sent[0].Sub(), 38);
    // item 930001 (not the server id), count 10
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{0xD1, 0x30, 0x0E, 0x00, 10}));
    // The result window is told the item and the kind along with the request, before it has
    // opened. It needs both when the prizes arrive: the kind selects effects or summary.
    EXPECT_EQ(Result().GetUsedItemId(), static_cast<int32_t>(kGachaTicket));
    EXPECT_EQ(Result().GetGachaKind(), 3);
}

TEST_F(GachaDialogTest, APluralUseNeedsATenthFreeSlotWhileASingleUseNeedsOne)
{
    GachaUseDialog_cl* gacha = UseTicket(kGachaTicket, 25);
    ASSERT_NE(gacha, nullptr);
    // One slot short of the ten that a plural use of 25 tickets needs.
    FillBagBut(9);
    ASSERT_TRUE(Click(*gacha, "onUsePlural"));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 45301);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_FALSE(gacha->IsLoading());
    // The movie waits from the moment its button is pressed, so a refusal has to be passed on to
    // it as well.
    EXPECT_EQ(CallsOf(*gacha, "SuccessUseGacha").back(), (std::vector<std::string>{"false"}))
        << "the movie leaves its waiting state";
    // The same nine free slots are enough for one ticket, so this click gets as far as the
    // confirmation.
    ASSERT_TRUE(Click(*gacha, "onUse"));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 45308);
}

TEST_F(GachaDialogTest, AnEndDateIsUsableThroughTheMidnightAfterItAndRefusedASecondLater)
{
    OS::Testing::SetWallClockSeconds(0); // local time is UTC
    // The first second of the day after the end date 2015-06-30.
    const int64_t midnight = OS::FromLocalTime({.year = 2015, .month = 7, .day = 1});
    struct Case
    {
        int64_t now;
        uint16_t box;
    };
    // Time 0 is accepted. The other two lie on both sides of the limit: midnight itself still
    // passes and one second later is refused.
    for (const Case& c : {Case{0, 45308}, Case{midnight, 45308}, Case{midnight + 1, 45302}})
    {
        SCOPED_TRACE(c.now);
        CGameServerTimeManager::GetInstance().SetServerTime(c.now);
        GachaUseDialog_cl* gacha = UseTicket(kGachaLimitedTicket, 1);
        if (c.box == 45302)
        {
            EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 45302) << "the inventory refuses the double click already";
            // Removed without an answer, so no button action runs before the next check.
            GetMessageBox()->RemoveCurrentMessageBox();
            EXPECT_FALSE(gacha->IsOpen());
            continue;
        }
        ASSERT_TRUE(gacha->IsOpen());
        ASSERT_TRUE(Click(*gacha, "onUse"));
        EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), c.box);
        GetMessageBox()->RemoveCurrentMessageBox();
        // The next case must start with a closed pop-up, since it checks that the double click
        // opens it.
        panel->Toggle(GachaUseDialog_cl::kDialogType, nullptr);
    }
}

TEST_F(GachaDialogTest, AnOpenPopupRefusesTheEndOfThePeriodAndItsButtonClosesThePopup)
{
    OS::Testing::SetWallClockSeconds(0);
    GachaUseDialog_cl* gacha = UseTicket(kGachaLimitedTicket, 1);
    ASSERT_TRUE(gacha->IsOpen());
    // The time runs out after the pop-up has opened. The inventory's own test has already passed,
    // so the refusal comes from the pop-up.
    CGameServerTimeManager::GetInstance().SetServerTime(OS::FromLocalTime({.year = 2015, .month = 7, .day = 1}) + 1);
    ASSERT_TRUE(Click(*gacha, "onUse"));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 45302);
    GetMessageBox()->AnswerCurrent(true);
    EXPECT_FALSE(gacha->IsOpen());
}

TEST_F(GachaDialogTest, TwoGoldPrizesReuseTheSameEffectObjectAndEachEndsInItsPrize)
{
    // The use pop-up is left out here, so the kind it would hand over is set by hand; 3 makes the
    // window play effects.
    Result().SetUsedGacha(static_cast<int32_t>(kGachaTicket), 3);
    // Both prizes have grade 1, which leads to object 99991 and the gold act sound.
    DeliverPrizes({{static_cast<int32_t>(kGachaPrize), 1}, {static_cast<int32_t>(kGachaPrize), 1}});
    GachaResultDialog_cl& result = Result();
    ASSERT_TRUE(result.IsOpen());
    EXPECT_TRUE(result.IsEffectPlaying());
    EXPECT_EQ(result.GetEffectObjectId(), 99991u);
    EXPECT_EQ(result.GetActSound(), "Gacha_System_Act_Gold");
    CGachaEffectObject* gold = objects.GetGachaEffectObject(99991);
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->GetGrade(), 1);
    EXPECT_EQ(gold->GetDisplayPhase(), CGachaEffectObject::kPhaseEnd);
    EXPECT_EQ(CallsOf(result, "SetVisibleEffectScene").back(), (std::vector<std::string>{"true"}));
    // Takes the object out of its running display while the window still plays the effect, to show
    // that the window waits for the object to finish.
    gold->ClearDisplay();
    gold->SetGrade(1);
    result.Update(0.1f);
    EXPECT_TRUE(result.IsEffectPlaying()) << "the display has not ended";
    gold->StartDisplay(CGachaEffectObject::kPhaseEnd);
    // The end phase runs out: the object's own think marks it finished.
    for (int frame = 0; frame < 5 && !gold->IsFinished(); ++frame)
        gold->ThinkFunction();
    ASSERT_TRUE(gold->IsFinished());
    // The object ending is not enough; the window notices it in its next update and then shows the
    // prize.
    result.Update(0.1f);
    EXPECT_FALSE(result.IsEffectPlaying());
    const auto shown = CallsOf(result, "SetCommonResult");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0][0], "true") << "a batch";
    EXPECT_EQ(CallsOf(result, "SetVisibleSkipBtn").back(), (std::vector<std::string>{"true"})) << "one more follows";
    // Moves on to the second prize. Its grade is the same, so the object count stays at 1 and the
    // pointer gold still names the object in use.
    ASSERT_TRUE(Click(result, "onNextResult"));
    EXPECT_EQ(result.GetEffectObjectId(), 99991u);
    EXPECT_EQ(objects.GetGachaEffectObjectCount(), 1u) << "the second gold prize reuses object 99991";
    EXPECT_FALSE(gold->IsFinished()) << "reset and started again";
    EXPECT_EQ(gold->GetDisplayPhase(), CGachaEffectObject::kPhaseEnd);
}

TEST_F(GachaDialogTest, APlainGachaGoesStraightToTheSummaryEvenForOnePrize)
{
    // Kind 0 is what leaves out the effects; with kind 3 a single prize would be shown by
    // SetCommonResult.
    Result().SetUsedGacha(static_cast<int32_t>(kGachaPlainTicket), 0);
    DeliverPrizes({{static_cast<int32_t>(kGachaPrize), 0}});
    GachaResultDialog_cl& result = Result();
    EXPECT_EQ(objects.GetGachaEffectObjectCount(), 0u);
    result.Update(0.1f);
    EXPECT_FALSE(result.IsEffectPlaying());
    EXPECT_TRUE(CallsOf(result, "SetCommonResult").empty());
    // The summary is expected once, although the window was updated several times.
    ASSERT_EQ(CallsOf(result, "SetPluralResult").size(), 1u);
    EXPECT_TRUE(result.IsLastResultShown());
}

TEST_F(GachaDialogTest, EscapeDuringTheEffectOfOnePrizeShowsThePrizeAndOfThreeTheSummary)
{
    struct Case
    {
        size_t prizes;
        const char* shown;
    };
    // The number of prizes selects what Escape jumps to: one prize is shown directly, several go
    // to the summary without showing the first.
    for (const Case& c : {Case{1, "SetCommonResult"}, Case{3, "SetPluralResult"}})
    {
        SCOPED_TRACE(c.prizes);
        Result().SetUsedGacha(static_cast<int32_t>(kGachaTicket), 3);
        DeliverPrizes(std::vector<GachaResultDialog_cl::Result>(c.prizes, {static_cast<int32_t>(kGachaPrize), 2}));
        GachaResultDialog_cl& result = Result();
        ASSERT_TRUE(result.IsEffectPlaying());
        // The movie keeps its calls from the previous case, so the increase is checked and not the
        // total.
        const size_t before = CallsOf(result, c.shown).size();
        EXPECT_TRUE(result.OnEscapeEvent());
        EXPECT_FALSE(result.IsEffectPlaying());
        EXPECT_EQ(CallsOf(result, c.shown).size(), before + 1);
        EXPECT_TRUE(result.GetActSound().empty()) << "the act sound was stopped";
        // With the window left open, the next delivery would take the other branch of
        // DeliverPrizes.
        panel->Toggle(GachaResultDialog_cl::kDialogType, nullptr);
        EXPECT_FALSE(result.IsOpen());
    }
}

TEST_F(GachaDialogTest, UseAgainConfirmedTwiceSendsOnceWhileTheFirstRequestWaits)
{
    // The ticket is put into the bag without being used. Use again takes it from there, and the
    // four tickets set the plural count.
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 0,
                                          GachaRecord(kGachaTicket, 4, kGachaTicketServerId)));
    Result().SetUsedGacha(static_cast<int32_t>(kGachaTicket), 3);
    DeliverPrizes({{static_cast<int32_t>(kGachaPrize), 2}});
    GachaResultDialog_cl& result = Result();
    // Ends the effect, which for one prize leads straight to the last result, where the ticket can
    // be used again.
    EXPECT_TRUE(result.OnEscapeEvent());
    ASSERT_TRUE(result.IsLastResultShown());
    // Below the limit of ten the count is the whole stack of 4.
    EXPECT_EQ(result.GetPluralCount(), 4);
    (void)Sent();
    for (int press = 0; press < 2; ++press)
    {
        // The single use, so the count byte of the packet is 1 and not 4.
        ASSERT_TRUE(Click(result, "onClickUse"));
        GetMessageBox()->AnswerCurrent(true);
    }
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the second confirmation finds the first request pending";
    // The item id 930001 is 0x000E30D1, sent lowest byte first.
    EXPECT_EQ(sent[0].Fields(), (std::vector<uint8_t>{0xD1, 0x30, 0x0E, 0x00, 1}));
    EXPECT_TRUE(result.IsOpen()) << "use again leaves the window open";
}
// Every way the loading animation can end without a request on its way leaves the loading state and tells the
// movie to stop waiting; a request whose reply never comes does the same once the socket stops waiting for it.
TEST_F(GachaDialogTest, AUseThatSendsNothingOrLosesItsReplyLeavesTheLoadingState)
{
    // One way for the use to end without a reply. refused sets the socket's guard beforehand, and
    // completion is what the movie passes when its animation ends.
    struct Case
    {
        const char* what;
        bool refused;
        std::vector<ScaleformScriptArg> completion;
    };
    // The first two cases stop before a packet leaves and have to end the loading at once. The
    // third sends its request and ends it when the wait runs out.
    const Case cases[] = {
        {"the completion's plural flag is no bool", false, {"plural"}},
        {"the send is refused", true, {true}},
        {"the reply is lost", false, {true}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Fixes the clock, so the wait in the third case runs out when the test moves the time and
        // not by chance.
        OS::Testing::SetTickCount(1000);
        GachaUseDialog_cl* gacha = UseTicket(kGachaTicket, 25);
        ASSERT_NE(gacha, nullptr);
        ASSERT_TRUE(Click(*gacha, "onUsePlural"));
        GetMessageBox()->AnswerCurrent(true);
        ASSERT_TRUE(gacha->IsLoading());
        // The socket's guard refuses a second gacha request while one is pending.
        if (c.refused) socket.SetPendingReply(9, 38, CQMSocket::kPendingReplySeconds);
        // The confirmation has already made a call with "true". Counting here makes sure that the
        // final "false" comes from the completion or the lost reply.
        const size_t waits = CallsOf(*gacha, "SuccessUseGacha").size();
        ASSERT_TRUE(Click(*gacha, "onCompleteUseGacha", c.completion));
        // True for the lost reply alone: the send was not refused and the flag is a bool.
        if (!c.refused && c.completion[0].value.IsBool())
        {
            EXPECT_TRUE(gacha->IsLoading()) << "the request is on its way";
            PumpAndUpdate();
            EXPECT_TRUE(gacha->IsLoading()) << "its reply may still come";
            // The constant is in seconds and the tick count in milliseconds.
            OS::Testing::AdvanceTickCount(CQMSocket::kPendingReplySeconds * 1000);
            PumpAndUpdate();
        }
        EXPECT_FALSE(gacha->IsLoading());
        // While loading, the same call returned true and swallowed the key.
        EXPECT_FALSE(gacha->OnEscapeEvent()) << "the escape key closes the pop-up again";
        const auto calls = CallsOf(*gacha, "SuccessUseGacha");
        ASSERT_GT(calls.size(), waits);
        EXPECT_EQ(calls.back(), (std::vector<std::string>{"false"}));
        // Also clears the guard that the refused case set by hand, which would make the send of
        // the following case fail.
        socket.ClearAllPendingReplies();
        if (gacha->IsOpen()) panel->Toggle(GachaUseDialog_cl::kDialogType, nullptr);
    }
}
} // namespace
