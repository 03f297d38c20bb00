// The player market over the shipped "exchange" movie: every opening asks for the first page with a reset
// condition, the search form's filters and pages, the remaining times of the rows, buying through the money and
// stock checks, registering with its fee and price history, recalling, bookmarks, and the Escape and Enter keys.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Manager/BoosterInfo.h"
#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Manager/CItemNameAutoCompleteManager.h"
#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/Manager/CServerOptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/System/CGameServerTimeManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/Framework/VUserInterfaceHandler.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/MoverPreviewComponent.h"
#include "Platform/Engine/VisCallbackManager.h"
#include "Platform/Engine/VisInput.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
constexpr int32_t kMarketBow = 93001;    // grade 2
constexpr int32_t kMarketRelic = 93002;  // grade 7: no colour
// The clock stands at this second until a test passes another time itself, so remaining times can
// be worked out by hand: an end at kMarketNow + 150 has 2 full minutes left.
constexpr int64_t kMarketNow = 1'800'000'000;
// The default server id of a bow made by MarketBow. The bag test finds its slot again by this
// number.
constexpr int64_t kMarketBowServerId = 7001;
// The preview's items: a hat for every class, a hat of class 2, a hair look, the player's own sword and hat.
constexpr uint32_t kMarketHat = 93011;
constexpr uint32_t kMarketOtherClassHat = 93012;
constexpr uint32_t kMarketHairLook = 93013;
constexpr uint32_t kMarketSword = 93014;
constexpr uint32_t kMarketWornHat = 93015;
constexpr uint32_t kMarketWornCoat = 93016;
// The look the hair item leads to. It is 16 bits wide like the entries of the player's appearance,
// and the item row carries it in linkedValue.
constexpr int16_t kMarketHairLookId = 4100;
// Classifications: a hat (slot type 12, the model's slot 3), a coat (13, slot 4), a weapon (1, slot 0) and a
// hair-style piece (use 111, piece 1).
constexpr uint32_t kMarketHatKind = 2;
constexpr uint32_t kMarketCoatKind = 3;
constexpr uint32_t kMarketWeaponKind = 4;
constexpr uint32_t kMarketHairKind = 5;
constexpr uint8_t kMarketHatSlot = 3;
constexpr uint8_t kMarketCoatSlot = 4;

// Builds the tables in two halves: items that can be worn or shown on the preview, and two plain
// items, the bow and the relic, that have names and icons for the market's lists.
Testing::CharacterTableRows ExchangeMarketRows()
{
    Testing::CharacterTableRows rows;
    // Classification 1 stays zero apart from its id. The bow and the relic use it, which makes
    // them neither equipment nor a look for the preview.
    tb_Item_Classify classify{};
    classify.id = 1;
    rows.classifications = {classify};
    // The tuples hold id, use, slot type and piece. Equipment has use 1 and a slot type, while the
    // hair look has use 111 and a piece and no slot type.
    for (const auto& [id, use, slotType, piece] :
         {std::tuple{kMarketHatKind, 1, 12, 0}, std::tuple{kMarketCoatKind, 1, 13, 0},
          std::tuple{kMarketWeaponKind, 1, 1, 0}, std::tuple{kMarketHairKind, 111, 0, 1}})
    {
        tb_Item_Classify kind{};
        kind.id = id;
        kind.useKind = static_cast<uint8_t>(use);
        kind.SlotType = static_cast<uint8_t>(slotType);
        kind.kind = static_cast<uint8_t>(piece);
        rows.classifications.push_back(kind);
    }
    // Class 0 fits every class. The preview tests play class 1, so the second hat and the worn
    // coat, both of class 2, are the ones that must be turned away.
    for (const auto& [id, kind, classId] :
         {std::tuple{kMarketHat, kMarketHatKind, 0}, std::tuple{kMarketOtherClassHat, kMarketHatKind, 2},
          std::tuple{kMarketHairLook, kMarketHairKind, 0}, std::tuple{kMarketSword, kMarketWeaponKind, 1},
          std::tuple{kMarketWornHat, kMarketHatKind, 1}, std::tuple{kMarketWornCoat, kMarketCoatKind, 2}})
    {
        tb_Item item{};
        item.id = id;
        item.Item_Classify = kind;
        item.classId = static_cast<uint8_t>(classId);
        // Only the hair look leads on to a look id; the other items keep 0.
        item.linkedValue = id == kMarketHairLook ? static_cast<uint32_t>(kMarketHairLookId) : 0;
        rows.items.push_back(item);
    }
    // The character row links the class to text 99, which SetUp fills with "Warrior".
    tb_Character_Info warrior{};
    warrior.id = Testing::kWarriorRow;
    warrior.nameTextId = 99;
    warrior.classOpen = 1;
    rows.characters = {warrior};
    // Both names begin with "Re", so the same typed text finds both. Grade 2 has a colour and
    // grade 7 has none, which leaves one row in the completion list.
    for (const auto& [id, grade, name] : {std::tuple{kMarketBow, uint8_t{2}, u"Reed Bow"}, std::tuple{kMarketRelic, uint8_t{7}, u"Relic"}})
    {
        tb_Item item{};
        item.id = static_cast<uint32_t>(id);
        item.Item_Classify = 1;
        item.grade = grade;
        item.maxStack = 50;
        item.requiredLevel = 12;
        item.Item_Script_ID = static_cast<uint32_t>(id);
        rows.items.push_back(item);
        tb_item_script script{};
        script.id = static_cast<uint32_t>(id);
        script.itemName = name;
        script.iconName = u"icon";
        rows.itemScripts.push_back(script);
    }
    return rows;
}

// The server id tells one bow from another. A test that needs several passes its own, and one that
// needs a match between an offer and a registration passes the same one twice.
STItemInfo MarketBow(int16_t count, int64_t serverId = kMarketBowServerId)
{
    STItemInfo item;
    item.itemId = kMarketBow;
    item.count = count;
    item.serverId = serverId;
    return item;
}

// Offers share the server id 9000 unless a test gives one, so they do not match the player's
// registrations. The buying test passes 8800 to make an offer the player's own.
ExchangeSearchEntry MarketOffer(int32_t id, int64_t unitPrice, int16_t count, int64_t endTime, int64_t serverId = 9000)
{
    return {.registrationId = id, .unitPrice = unitPrice, .endTime = endTime, .state = 2, .item = MarketBow(count, serverId)};
}

// One bow at 5 a piece. The end and the listing time are left to the caller because together they
// decide the phase: waiting, on sale or ended.
ExchangeMyEntry MarketRegistration(int32_t id, int64_t endTime, int64_t listingTime, int64_t serverId)
{
    return {.registrationId = id, .endTime = endTime, .listingTime = listingTime, .state = 2, .unitPrice = 5,
            .item = MarketBow(1, serverId)};
}

// Keeps the market's singletons, the server clock and a local player ready around the dialog.
// Tests play the movie's part through Click, then read the requests from the socket and the
// drawing calls from the recorded movie calls.
class ExchangeDialogTest : public Testing::DialogFixture<ExchangeDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Each box has two buttons, so a test can give either answer: the first through
        // AnswerCurrent(true), the second as button 1 of onMessageBoxClick.
        for (const uint16_t id : {16851, 16852, 16853, 16854, 16855, 16856, 16859, 16860, 52288, 49734})
        {
            popups[id].id = id;
            popups[id].buttonCount = 2;
        }
        // The texts of the remaining time. The number takes the place of {0}, so 2 minutes reads
        // "2 minutes" and a single hour "1 hours".
        uiStrings[18038] = u"Ended";
        uiStrings[18047] = u"Under a minute";
        uiStrings[18044] = u"{0} days";
        uiStrings[18045] = u"{0} hours";
        uiStrings[18046] = u"{0} minutes";
        uiStrings[18188] = u"Nothing found";
        uiStrings[18021] = u"Fee {0}%";
        uiStrings[16850] = u"{0} pieces";
        uiStrings[99] = u"Warrior";
        // Loading comes after the last text is set. RemainingTimeTexts removes a text later and
        // has to load again.
        uiText.Load();
        CServerOptionManager::GetInstance().Init();
        ASSERT_TRUE(ConnectPeer());
        CGameServerTimeManager::GetInstance().SetServerTime(kMarketNow);
        // The service asks the clock at the time of the call and stores no time of its own, so a
        // clock set later is also seen by the manager.
        CItemExchangeManager::GetInstance().SetServices(
            {.serverTime = [] { return CGameServerTimeManager::GetInstance().GetServerTime(); }});
        // 1000 gold decides the buying test: three pieces at 300 cost 900 and pass, four cost 1200
        // and do not.
        player.ScriptValues().SetGold(1000);
    }
    // Results, registrations, price history, completion names, the league value and the clock all
    // live in singletons. Whatever stayed in them would show up as extra rows or another fee in
    // the next test.
    void TearDown() override
    {
        CItemExchangeManager::GetInstance().ClearSearchResults();
        CItemExchangeManager::GetInstance().RestartLists();
        CItemExchangeManager::GetInstance().ClearPriceHistory();
        CItemNameAutoCompleteManager::GetInstance().Clear();
        // Skill value 7 is the one the fee tests change, and 0 puts it back.
        CLeagueManager::GetInstance().SetLeagueSkillValue(7, 0);
        CGameServerTimeManager::GetInstance().Reset();
        CItemExchangeManager::GetInstance().SetServices({});
        CServerOptionManager::GetInstance().Release();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    // Opening the market sends a search by itself. That request is read and dropped here, so a
    // later Sent() starts with what the test does. A test about the opening request has to call
    // Open() directly.
    ExchangeDialog_cl* OpenMarket()
    {
        ExchangeDialog_cl* market = Open();
        (void)Testing::SentBeforeMarker(socket, Peer());
        return market;
    }
    // Calls a callback the way the movie does. True means the callback was found and ran, not that
    // the dialog accepted the values: a row outside its list returns true as well.
    bool Click(const char* method, const std::vector<ScaleformScriptArg>& args = {}) const
    {
        return DialogMovie()->CallExternal(method, args);
    }
    // Reading also empties: each call gives the messages since the one before. Some tests call it
    // just to start the next step with nothing waiting.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Lays out the body of a search request in its sending order: nine 32-bit numbers, then the
    // price in 64 bits and the step in 32.
    static Testing::PeerFields SearchFields(int32_t page, int32_t item, int32_t main, int32_t sub, int32_t classId,
                                            int32_t minLevel, int32_t maxLevel, int32_t grade, int32_t highest,
                                            int64_t price, int32_t step)
    {
        Testing::PeerFields fields;
        // -1 stands for a filter that is not set. The cast keeps its bits, so it goes out as
        // 0xFFFFFFFF.
        for (const int32_t value : {page, item, main, sub, classId, minLevel, maxLevel, grade, highest})
            fields.U32(static_cast<uint32_t>(value));
        // The price is 64 bits wide, so an unset price is sent as eight bytes of 0xFF. Written as
        // a 32-bit value, it would shift the step after it.
        fields.U64(static_cast<uint64_t>(price)).U32(static_cast<uint32_t>(step));
        return fields;
    }
    int32_t Box() const { return GetMessageBox()->GetCurrentBoxId(); }
    // Fills the manager without telling the dialog. A test that looks at the drawn rows has to
    // call ShowSearchResults afterwards.
    void AddOffers(std::initializer_list<ExchangeSearchEntry> offers) const
    {
        for (const ExchangeSearchEntry& offer : offers)
            CItemExchangeManager::GetInstance().AddSearchResult(&offer);
    }

    // The tables must exist before the player, and the object manager before the player made in
    // it. Members are built from top to bottom, so this order has to stay.
    const Testing::CharacterTables tables{ExchangeMarketRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
};

TEST_F(ExchangeDialogTest, EveryOpeningAsksForTheFirstPageWithAResetConditionWhateverTheTab)
{
    // Tab 0 stands for no reserved tab. The list tab is the interesting case, because the search
    // goes out even though the search tab is not the one shown.
    for (const int32_t tab : {0, ExchangeDialog_cl::kMyListTab})
    {
        SCOPED_TRACE(tab);
        (void)Sent();
        // The reserved tab is set while the window is closed, and the next opening picks it up.
        Dialog()->SetReservedTab(tab);
        ExchangeDialog_cl* market = Open();
        ASSERT_NE(market, nullptr);
        ASSERT_TRUE(market->IsOpen());
        EXPECT_EQ(market->GetTab(), tab == 0 ? ExchangeDialog_cl::kSearchTab : ExchangeDialog_cl::kMyListTab)
            << "tab 0 counts as the search tab";
        EXPECT_EQ(LastCall("RegisterBitmapResToDialog"), (std::vector<std::string>{"64", "cashshop_preview", "1200", "1080"}))
            << "the preview's texture, told when the frame loaded";
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Main(), 43);
        EXPECT_EQ(sent[0].Sub(), 1);
        // A reset condition has class 0 and maximum level 55, with -1 for the other filters. The
        // search button's empty form differs from it in one place: it sends the class as -1.
        EXPECT_EQ(sent[0].Fields(), SearchFields(1, 0, -1, -1, 0, -1, 55, -1, -1, -1, 0).Data());
        // The window is closed again so that the second round is a real opening too.
        panel->Toggle(ExchangeDialog_cl::kDialogType, nullptr);
        ASSERT_FALSE(market->IsOpen());
    }
}

TEST_F(ExchangeDialogTest, TheSearchButtonSendsTheFormAndRefusesAFilterWithoutCategoryOrItem)
{
    // The button's values are the text, the class row, the lowest and highest level, the grade
    // row, the price and the step row. The zeros of an untouched form become "not set": -1 for the
    // lowest level and the price, 55 for the highest level.
    ExchangeDialog_cl* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    // The empty form asks for everything.
    ASSERT_TRUE(Click("onClickExchangeSearchBtn", {"", 0, 0, 0, 0, 0, 0}));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Fields(), SearchFields(1, 0, -1, -1, -1, -1, 55, -1, -1, -1, 0).Data())
        << "the first class row is \"all\", sent as -1";
    // A class alone is a filter without a category.
    ASSERT_TRUE(Click("onClickExchangeSearchBtn", {"", 1, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Box(), 16851);
    // The box is answered so that it no longer stands as the current one when a later step looks.
    GetMessageBox()->AnswerCurrent(true);
    // Category 2205: accessories, grade set 1 (positions sent from grade 1, highest 6).
    ASSERT_TRUE(Click("onClickExchangeCategory", {2205}));
    // The category code holds both parts: 2205 / 100 is main 22, and 2205 % 100 is sub 5.
    EXPECT_EQ(market->GetSearchCondition().mainCategory, 22);
    EXPECT_EQ(market->GetSearchCondition().subCategory, 5);
    EXPECT_EQ(ExchangeDialog_cl::GetGradeSet(22, 5), 1);
    EXPECT_EQ(LastCall("SetDropdownMenuGradeEnabled"), std::vector<std::string>{"true"});
    EXPECT_TRUE(Sent().empty()) << "choosing a category sends nothing";
    ASSERT_TRUE(Click("onClickExchangeSearchBtn", {"", 1, 10, 20, 2, 5000, 3}));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    // Traced from the click: class row 1 is class 1, the levels are 10 and 20, grade row 2 is
    // grade 3 because this set begins at grade 1, and 6 is the set's highest grade. The price and
    // step go out as given.
    EXPECT_EQ(sent[0].Fields(), SearchFields(1, 0, 22, 5, 1, 10, 20, 3, 6, 5000, 3).Data());
    EXPECT_EQ(ExchangeDialog_cl::GetGradeSet(16, 2), 2);
    EXPECT_EQ(ExchangeDialog_cl::GetGradeSet(20, 1), 3);
    EXPECT_EQ(ExchangeDialog_cl::GetGradeSet(16, 3), 4);
    ASSERT_TRUE(Click("onClickExchangeCategory", {0}));
    EXPECT_EQ(LastCall("SetDropdownMenuGradeEnabled"), std::vector<std::string>{"false"}) << "code 0 clears the category";
}

// The grade rows are those of the list the category shows (six for code 2205, three for code 2005), the step rows
// the ten steps; a row the movie sends beyond them is ignored with a log line and no search goes out.
TEST_F(ExchangeDialogTest, GradeAndStepRowsOutsideTheirListsAreIgnored)
{
    // The same two lists are reached in two ways: by changing a dropdown, which only edits the
    // condition, and by the search button, which brings the row along and searches at once.
    enum Source { kGradeList, kStepList, kSearchGrade, kSearchStep };
    // Rows count from 0, so six grades end at row 5, three at row 2 and ten steps at row 9. The
    // grade sent depends on the category: row 5 of code 2205 is grade 6, and row 2 of code 2005 is
    // grade 4. Without a category there is no grade row 1 at all.
    const struct
    {
        int32_t category;
        Source source;
        int32_t row;
        bool taken;
        int32_t grade;  // sent by a search that is taken
        int32_t highest;
    } cases[] = {{2205, kGradeList, 5, true, 0, 0},      {2205, kGradeList, 6, false, 0, 0},
                 {2205, kGradeList, -1, false, 0, 0},    {2205, kGradeList, 40, false, 0, 0},
                 {2005, kGradeList, 2, true, 0, 0},      {2005, kGradeList, 3, false, 0, 0},
                 {0, kGradeList, 1, false, 0, 0},        {2205, kStepList, 9, true, 0, 0},
                 {2205, kStepList, 10, false, 0, 0},     {2205, kStepList, -3, false, 0, 0},
                 {2205, kSearchGrade, 5, true, 6, 6},    {2005, kSearchGrade, 2, true, 4, 4},
                 {2205, kSearchGrade, 6, false, 0, 0},   {2005, kSearchGrade, 3, false, 0, 0},
                 {2205, kSearchGrade, -2, false, 0, 0},  {2205, kSearchStep, 9, true, 1, 6},
                 {2205, kSearchStep, 10, false, 0, 0},   {2205, kSearchStep, 99, false, 0, 0},
                 {2205, kSearchStep, -3, false, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.category << " source " << c.source << " row " << c.row);
        // The market is opened anew for each case, which resets the condition. A row that is
        // refused must therefore leave the grade index or the step at 0.
        ExchangeDialog_cl* market = OpenMarket();
        ASSERT_NE(market, nullptr);
        ASSERT_TRUE(Click("onClickExchangeCategory", {c.category}));
        // Decides which value of the search call carries the tested row. The other one is sent as
        // 0, which is a valid row in both lists.
        const bool grade = c.source == kGradeList || c.source == kSearchGrade;
        Testing::LogCapture& log = CaptureLog();
        if (c.source == kGradeList)
            ASSERT_TRUE(Click("onDropdownMenuExchangeSearchGradeChange", {c.row}));
        else if (c.source == kStepList)
            ASSERT_TRUE(Click("onDropdownMenuExchangeSearchStepChange", {c.row}));
        else
            ASSERT_TRUE(Click("onClickExchangeSearchBtn", {"", 0, 0, 0, grade ? c.row : 0, 0, grade ? 0 : c.row}));
        const bool search = c.source == kSearchGrade || c.source == kSearchStep;
        // The log line names the handler that refused the row, so the expected text depends on the
        // way the row came in.
        const std::string function = search ? "OnClickExchangeSearchBtn" : grade ? "OnDropdownGradeChange" : "OnDropdownStepChange";
        const std::string line = "ExchangeDialog_cl::" + function + (grade ? ": no grade row " : ": no step row ") +
                                 std::to_string(c.row);
        // The log is checked in both directions: a refused row has its line, and an accepted one
        // must not have it.
        EXPECT_EQ(log.Contains(line), !c.taken);
        const auto sent = Sent();
        if (search)
        {
            ASSERT_EQ(sent.size(), c.taken ? 1u : 0u);
            if (c.taken)
            {
                // The expected main and sub category are split out of the code, as in 2005 / 100 =
                // 20 and 2005 % 100 = 5. The step is 0 when the grade is what is tested.
                EXPECT_EQ(sent[0].Fields(), SearchFields(1, 0, c.category / 100, c.category % 100, -1, -1, 55, c.grade,
                                                         c.highest, -1, grade ? 0 : c.row).Data());
            }
        }
        else
        {
            EXPECT_TRUE(sent.empty());
            // The dropdown cases send nothing, so the stored condition is read instead. It holds
            // the new row if the row was taken and otherwise the 0 from the opening.
            EXPECT_EQ(grade ? market->GetSearchCondition().gradeIndex : market->GetSearchCondition().step,
                      c.taken ? c.row : 0);
        }
        panel->Toggle(ExchangeDialog_cl::kDialogType, nullptr);
        ASSERT_FALSE(market->IsOpen());
    }
}

TEST_F(ExchangeDialogTest, PagingAfterAnUnsentEditAsksAndTheSecondAnswerFetchesThePageWithTheOldFilters)
{
    ExchangeDialog_cl* market = OpenMarket();
    ASSERT_TRUE(Click("onClickExchangeCategory", {2205}));
    // The search that is really sent, with lowest level 10. Its filters are the ones that paging
    // has to keep.
    ASSERT_TRUE(Click("onClickExchangeSearchBtn", {"", 0, 10, 0, 0, 0, 0}));
    (void)Sent();
    // Three pages with the first one shown, so 1 is no change and 4 is outside.
    market->SetSearchPage(1, 3);
    ASSERT_TRUE(Click("onClickExchangeSearchPageBtn", {1}));
    ASSERT_TRUE(Click("onClickExchangeSearchPageBtn", {4}));
    EXPECT_TRUE(Sent().empty()) << "the current page and one past the count are ignored";
    // The step is edited but not searched for, so the form now differs from the condition behind
    // the shown rows. That difference is what makes the next page click ask first.
    ASSERT_TRUE(Click("onDropdownMenuExchangeSearchStepChange", {5}));
    ASSERT_TRUE(Click("onClickExchangeSearchPageBtn", {2}));
    EXPECT_TRUE(Sent().empty());
    ASSERT_EQ(Box(), 16855);
    // Buttons count from 0, so 1 is the second answer. It drops the edit and fetches the page,
    // while the lowest level 10 of the sent search stays.
    ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {16855, 1}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Fields(), SearchFields(2, 0, 22, 5, -1, 10, 55, 1, 6, -1, 0).Data())
        << "page 2 with the step edit dropped";
    EXPECT_EQ(market->GetSearchCondition().step, 0);
}

TEST_F(ExchangeDialogTest, RemainingTimeTexts)
{
    // A text has at most two units and leaves out those that are zero. 1441 minutes are one day
    // and one minute, with no hours shown. 1501 are one day, one hour and one minute, and the last
    // minute is dropped. One minute or less, negative values included, reads "Under a minute", and
    // an ended time ignores its minutes.
    const struct
    {
        bool expired;
        int32_t minutes;
        std::u16string text;
    } cases[] = {{false, 1, u"Under a minute"},      {false, 0, u"Under a minute"},
                 {false, -5, u"Under a minute"},     {false, 2, u"2 minutes"},
                 {false, 60, u"1 hours"},            {false, 1440, u"1 days"},
                 {false, 1441, u"1 days 1 minutes"}, {false, 1501, u"1 days 1 hours"},
                 {false, 125, u"2 hours 5 minutes"}, {true, 300, u"Ended"}};
    for (const auto& c : cases)
    {
        ExchangeRemainTime time;
        time.SetTime(c.expired, c.minutes);
        EXPECT_EQ(time.text, c.text) << c.minutes;
    }
    // With the text gone and the table loaded again, the ended time still needs something to show
    // in its column.
    uiStrings.erase(18038);
    uiText.Load();
    ExchangeRemainTime ended;
    ended.SetTime(true, 0);
    EXPECT_EQ(ended.text, u"-") << "the end-of-period text falls back";
}

TEST_F(ExchangeDialogTest, TheRowsAreRedrawnOnlyWhenTheirMinuteOrPhaseChanges)
{
    ExchangeDialog_cl* market = OpenMarket();
    // The ends are 150 and 3600 seconds ahead, so the two rows change their minute at different
    // seconds and the order of the updates can be checked.
    AddOffers({MarketOffer(11, 10, 2, kMarketNow + 150), MarketOffer(12, 10, 2, kMarketNow + 3600)});
    market->ShowSearchResults();
    const auto rows = Calls(ExchangeDialog_cl::kSearchClip, "AddExchangeSearchContents");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][2], "Reed Bow");
    EXPECT_EQ(rows[0][4], "20") << "the total of two pieces at 10";
    EXPECT_EQ(rows[0][12], "2 minutes");
    // The calls made so far drew the rows. The difference taken after the loop covers the ticking
    // alone.
    const size_t before = CallCount(ExchangeDialog_cl::kSearchClip);
    // The clock moves on by single seconds for two minutes. That makes 240 looks at a row, of
    // which four may reach the movie.
    for (int64_t second = 1; second <= 120; ++second)
        market->UpdateRemainTimes(kMarketNow + second);
    const auto updates = Calls(ExchangeDialog_cl::kSearchClip, "UpdateSearchContentsRemainTime", 0);
    // Row 11: 2 minutes left, 1 from second 31, 0 from second 91; row 12: 59 minutes from second 1, 58 from 61.
    const std::vector<std::vector<std::string>> expected = {{"12", "59 minutes"}, {"11", "Under a minute"},
                                                            {"12", "58 minutes"}, {"11", "Under a minute"}};
    EXPECT_EQ(updates, expected);
    // Counts all calls on the clip, so a redraw through some other function would be noticed as
    // well.
    EXPECT_EQ(CallCount(ExchangeDialog_cl::kSearchClip) - before, expected.size());
}

TEST_F(ExchangeDialogTest, ARegistrationWithoutAnEndStaysOnSale)
{
    ExchangeDialog_cl* market = OpenMarket();
    market->SetTab(ExchangeDialog_cl::kMyListTab);
    // An end time of 0 means that the registration has no end. Taken as a time it would lie far in
    // the past and mark the row as ended at once.
    const ExchangeMyEntry noEnd = MarketRegistration(21, 0, kMarketNow - 60, 500);
    // Listed 90 seconds from now, so the loop below passes the moment at which it goes on sale.
    const ExchangeMyEntry standby = MarketRegistration(22, kMarketNow + 7200, kMarketNow + 90, 501);
    CItemExchangeManager::GetInstance().UpdateMyList(&noEnd);
    CItemExchangeManager::GetInstance().UpdateMyList(&standby);
    market->ShowMyList();
    const auto rows = Calls(ExchangeDialog_cl::kEntryClip, "AddExchangeEntryContents");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][8], "1") << "on sale";
    EXPECT_EQ(rows[1][8], "0") << "standby until its listing time";
    // 180 seconds are enough to carry row 22 past its listing time and still far from its end at
    // 7200.
    for (int64_t second = 1; second <= 180; ++second)
        market->UpdateRemainTimes(kMarketNow + second);
    EXPECT_FALSE(market->GetRemainTimes(ExchangeDialog_cl::kMyListTimes).at(21)->expired)
        << "no end is not an ended sale";
    EXPECT_EQ(market->GetRemainTimes(ExchangeDialog_cl::kMyListTimes).at(22)->state, ExchangeRemainTime::kOnSale)
        << "the standby row goes on with the minutes to its end";
    // Row 21 has no remaining time that could change, so the movie must get no update for it.
    for (const auto& update : Calls(ExchangeDialog_cl::kEntryClip, "UpdateExchangeEntryContentsRemainTime"))
        EXPECT_NE(update[0], "21");
}

// End times come from the server unchecked: however far off, the minutes left keep their sign, and no end time
// overflows the difference with the clock.
TEST_F(ExchangeDialogTest, RemainingMinutesKeepTheirSignForEveryServerEndTime)
{
    // 2^31 minutes ahead is one more than a 32-bit number can hold, and a plain cast would make it
    // negative. The minutes stop at the largest 32-bit value instead, so a sale far ahead does not
    // look ended.
    constexpr int64_t kFarAhead = kMarketNow + 60 * (int64_t{1} << 31);
    // The last two rows are the ends of the 64-bit range. Subtracting the clock from the smallest
    // value would overflow, so that row counts as expired with 0 minutes.
    const struct
    {
        int64_t endTime;
        bool expired;
        int32_t minutes;
    } cases[] = {{kMarketNow + 120, false, 2},
                 {kFarAhead, false, std::numeric_limits<int32_t>::max()},
                 {std::numeric_limits<int64_t>::max(), false, std::numeric_limits<int32_t>::max()},
                 {std::numeric_limits<int64_t>::min(), true, 0}};
    ExchangeDialog_cl* market = OpenMarket();
    // Counted up before use, so the cases get the ids 61 to 64 and each reads its own row among
    // those added earlier.
    int32_t id = 60;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.endTime);
        ++id;
        AddOffers({MarketOffer(id, 10, 1, c.endTime)});
        // Listed a minute ago, so the row is past its waiting phase and its end alone decides
        // between on sale and ended.
        const ExchangeMyEntry registration = MarketRegistration(id, c.endTime, kMarketNow - 60, 700 + id);
        CItemExchangeManager::GetInstance().UpdateMyList(&registration);
        market->ShowSearchResults();
        market->SetTab(ExchangeDialog_cl::kMyListTab);
        market->ShowMyList();
        // The same second again: the refresh has to reach the same result as the first drawing.
        market->UpdateRemainTimes(kMarketNow);
        const ExchangeRemainTime& search = *market->GetRemainTimes(ExchangeDialog_cl::kSearchTimes).at(id);
        EXPECT_EQ(search.expired, c.expired);
        EXPECT_EQ(search.minutes, c.minutes);
        // Leaves out the smallest time, the one case here that has ended.
        if (c.endTime > 0)
        {
            EXPECT_EQ(market->GetRemainTimes(ExchangeDialog_cl::kMyListTimes).at(id)->state, ExchangeRemainTime::kOnSale)
                << "a sale ending ahead is still on sale";
        }
        // The next case shows search results first, so the search tab has to be the current one
        // again.
        market->SetTab(ExchangeDialog_cl::kSearchTab);
    }
}

TEST_F(ExchangeDialogTest, MyListPages)
{
    ExchangeDialog_cl* market = OpenMarket();
    market->SetTab(ExchangeDialog_cl::kMyListTab);
    const struct
    {
        // Ten rows fill a page. 10 entries still need one page and 11 need two, and an empty list
        // counts as one page, not as none.
        int32_t entries;
        int32_t pages;
    } cases[] = {{0, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
    for (const auto& c : cases)
    {
        // The list is emptied first, since the cases use the same ids from 100 upwards.
        CItemExchangeManager::GetInstance().ClearMyList();
        for (int32_t i = 0; i < c.entries; ++i)
        {
            const ExchangeMyEntry entry = MarketRegistration(100 + i, kMarketNow + 3600, kMarketNow - 60, 1000 + i);
            CItemExchangeManager::GetInstance().UpdateMyList(&entry);
        }
        market->ShowMyList();
        EXPECT_EQ(market->GetEntryPageCount(), c.pages) << c.entries;
    }
}

TEST_F(ExchangeDialogTest, BuyingChecksTheOwnItemTheStockAndTheMoneyIn64Bits)
{
    std::array<uint8_t, CServerOptionManager::kOptionCount> options{};
    // Turns on the server's trade password, which makes the inventory's password state count when
    // something is bought.
    options[CServerOptionManager::kPasswordOption] = 1;
    CServerOptionManager::GetInstance().ApplyServerOptions(options);
    FindDialog<InventoryDialog_cl>()->SetTradePasswordState(2);
    ExchangeDialog_cl* market = OpenMarket();
    // The registration and offer 31 hold the same item server id, 8800. That is how the dialog
    // knows the offer as the player's own; the registration ids 30 and 31 differ.
    const ExchangeMyEntry own = MarketRegistration(30, kMarketNow + 3600, kMarketNow - 60, 8800);
    CItemExchangeManager::GetInstance().UpdateMyList(&own);
    AddOffers({MarketOffer(31, 10, 5, kMarketNow + 3600, 8800), MarketOffer(32, 300, 5, kMarketNow + 3600),
               MarketOffer(33, 3'000'000'000, 5, kMarketNow + 3600)});
    // In this state the password would stand in the way, so the own-item box shows that this check
    // comes before it. The state is set back to 2 for the purchases that follow.
    FindDialog<InventoryDialog_cl>()->SetTradePasswordState(0);
    ASSERT_TRUE(Click("onClickExchangeSearchContents", {31}));
    EXPECT_EQ(Box(), ExchangeDialog_cl::kPopupOwnItem) << "one's own registered item, before any password";
    EXPECT_FALSE(market->IsBuyPopupOpen());
    EXPECT_EQ(market->GetSelectedSearchEntry(), 0);
    GetMessageBox()->AnswerCurrent(true);
    FindDialog<InventoryDialog_cl>()->SetTradePasswordState(2);

    ASSERT_TRUE(Click("onClickExchangeSearchContents", {32}));
    ASSERT_TRUE(market->IsBuyPopupOpen());
    // Counts below 1 are refused first. Six pieces are more than the stock of 5 and would also
    // cost 1800, yet the stock box appears, so stock is checked before money. Four pieces are in
    // stock but cost 1200 of 1000.
    const struct
    {
        int32_t count;
        int32_t box;
    } refusals[] = {{0, 16856}, {-2, 16856}, {6, 16859}, {4, 52288}};
    for (const auto& r : refusals)
    {
        ASSERT_TRUE(Click("onClickExchangeBuyPopupConfirm", {r.count}));
        EXPECT_EQ(Box(), r.box) << r.count;
        GetMessageBox()->AnswerCurrent(true);
        EXPECT_TRUE(market->IsBuyPopupOpen()) << "a refusal keeps the pop-up";
    }
    EXPECT_TRUE(Sent().empty());
    ASSERT_TRUE(Click("onClickExchangeBuyPopupConfirm", {3}));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "900 of 1000";
    EXPECT_EQ(sent[0].Sub(), 6);
    // The registration id, the item and the count of 3 in 16 bits, followed by one byte.
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U32(32).U32(kMarketBow).U16(3).U8(2).Data());
    EXPECT_FALSE(market->IsBuyPopupOpen());

    // The unit price of 3,000,000,000 is already above the largest signed 32-bit number, so price,
    // total and gold all have to be held in 64 bits.
    player.ScriptValues().SetGold(5'000'000'000);
    ASSERT_TRUE(Click("onClickExchangeSearchContents", {33}));
    ASSERT_TRUE(Click("onClickExchangeBuyPopupConfirm", {2}));
    EXPECT_EQ(Box(), 52288) << "six billion is above five billion, though both overflow 32 bits";
    GetMessageBox()->AnswerCurrent(true);
    // One piece costs three of the five billion, so the pop-up that the refusal left open can go
    // through.
    ASSERT_TRUE(Click("onClickExchangeBuyPopupConfirm", {1}));
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(ExchangeDialogTest, TheRegistrationPopUpShowsTheLeagueFeeAsksThePricesOnceAndRegisters)
{
    // The league value lowers the fee and has to be set before the pop-up opens, since the fee is
    // drawn then. A value of 3 gives 6 percent.
    CLeagueManager::GetInstance().SetLeagueSkillValue(7, 3);
    ExchangeDialog_cl* market = OpenMarket();
    VUserInterfaceItem slot;
    // The bow lies in slot 4 of the bag with a stack of 6. The container and the slot come back in
    // the registration request.
    slot.Init(0, 4, 4, MarketBow(6), InventoryDialog_cl::kBagContainer, false);
    market->ShowEntryPopup(true, &slot);
    ASSERT_TRUE(market->IsEntryPopupOpen());
    VScaleformValue fee;
    // Reads the text field of the movie itself, so the fee is checked where the player sees it and
    // not just in the call that set it.
    ASSERT_TRUE(market->GetMovieValue(ExchangeDialog_cl::kRootClip).GetMember("entryPopup.txtFee.text", fee));
    EXPECT_EQ(fee.GetStringW(), u"6%");
    EXPECT_EQ(LastCall("SetEntryPopupFeeText"), (std::vector<std::string>{"Fee 6%", "6"}));
    // Both clicks come before an answer and both ask. The third click comes after OnPriceHistory
    // and asks no more, which makes two requests in all.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(Click("onChangeEntryPopupRecentTab", {1}));
    market->OnPriceHistory(0);
    ASSERT_TRUE(Click("onChangeEntryPopupRecentTab", {1}));
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u) << "asked until the history arrived";
    EXPECT_EQ(sent[0].Sub(), 2);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U32(7).U32(kMarketBow).Data());
    // A count of 0 is refused with a box, and the pop-up stays open for the next try.
    ASSERT_TRUE(Click("onClickExchangeEntryPopupConfirm", {0, 50, false, false, false}));
    EXPECT_EQ(Box(), 16856);
    GetMessageBox()->AnswerCurrent(true);
    ASSERT_TRUE(Click("onClickExchangeEntryPopupConfirm", {4, 125, true, false, true}));
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 5);
    // The item, a count of 4, the bag, slot 4, the price in 64 bits, and the three check marks in
    // the order they were clicked: on, off, on.
    EXPECT_EQ(sent[0].Fields(),
              Testing::PeerFields().U32(kMarketBow).U16(4).U8(static_cast<uint8_t>(InventoryDialog_cl::kBagContainer)).U16(4).U64(125).U8(1).U8(0).U8(1).Data());
    EXPECT_FALSE(market->IsEntryPopupOpen());

    // 12 is more than the whole fee. The rate stops at 0, so the league value cannot turn the fee
    // into a gain.
    CLeagueManager::GetInstance().SetLeagueSkillValue(7, 12);
    EXPECT_EQ(ExchangeDialog_cl::GetFeeRate(), 0) << "never below 0";
}

// The registration sends its count in 16 bits: a count past them is refused, not cut to another count.
TEST_F(ExchangeDialogTest, ARegistrationCountPastSixteenBitsIsRefused)
{
    ExchangeDialog_cl* market = OpenMarket();
    VUserInterfaceItem slot;
    slot.Init(0, 4, 4, MarketBow(6), InventoryDialog_cl::kBagContainer, false);
    // 65535 is the largest count 16 bits can hold. Cut to 16 bits, 65536 would be sent as 0 and
    // 65537 as 1, so a wrong but plausible count would go out.
    const struct
    {
        int32_t count;
        bool sent;
    } cases[] = {{1, true}, {65535, true}, {65536, false}, {65537, false}, {2'000'000'000, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.count);
        // Opened for each case, because a sent registration closes the pop-up.
        market->ShowEntryPopup(true, &slot);
        ASSERT_TRUE(market->IsEntryPopupOpen());
        (void)Sent();
        Testing::LogCapture& log = CaptureLog();
        ASSERT_TRUE(Click("onClickExchangeEntryPopupConfirm", {c.count, 10, false, false, false}));
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent)
        {
            EXPECT_EQ(sent[0].Fields(), Testing::PeerFields()
                                            .U32(kMarketBow)
                                            .U16(static_cast<uint16_t>(c.count))
                                            .U8(static_cast<uint8_t>(InventoryDialog_cl::kBagContainer))
                                            .U16(4)
                                            .U64(10)
                                            .U8(0)
                                            .U8(0)
                                            .U8(0)
                                            .Data());
            EXPECT_FALSE(market->IsEntryPopupOpen());
        }
        else
        {
            EXPECT_TRUE(log.Contains("ExchangeDialog_cl::OnClickExchangeEntryPopupConfirm: count " +
                                     std::to_string(c.count) + " too big"));
            EXPECT_TRUE(market->IsEntryPopupOpen()) << "a refusal keeps the pop-up";
            // After a refusal the pop-up is still open and is closed by hand, so the next case
            // starts from the same state.
            market->ShowEntryPopup(false, nullptr);
        }
    }
}

TEST_F(ExchangeDialogTest, RecallAsksByThePhaseAndItsFirstButtonSendsTheServerId)
{
    ExchangeDialog_cl* market = OpenMarket();
    market->SetTab(ExchangeDialog_cl::kMyListTab);
    // One row for each phase: listed in 10 minutes, on sale since 10 minutes, and ended a minute
    // ago. They make up rows 0, 1 and 2 of the list.
    for (const ExchangeMyEntry& entry : {MarketRegistration(41, kMarketNow + 3600, kMarketNow + 600, 601),
                                         MarketRegistration(42, kMarketNow + 3600, kMarketNow - 600, 602),
                                         MarketRegistration(43, kMarketNow - 60, kMarketNow - 6000, 603)})
        CItemExchangeManager::GetInstance().UpdateMyList(&entry);
    market->ShowMyList();
    // The box depends on the phase: 16853 while waiting, 16852 on sale and 16854 after the end.
    const struct
    {
        int32_t row;
        int32_t box;
        int64_t serverId;
    } cases[] = {{0, 16853, 601}, {1, 16852, 602}, {2, 16854, 603}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Click("onClickExchangeEntryCancle", {c.row}));
        EXPECT_EQ(Box(), c.box) << c.row;
        // Button 1 is the second one. The row is clicked again afterwards because this answer has
        // used up the box.
        ASSERT_TRUE(Container()->CallExternal("onMessageBoxClick", {c.box, 1}));
        EXPECT_TRUE(Sent().empty()) << "the second button sends nothing";
        ASSERT_TRUE(Click("onClickExchangeEntryCancle", {c.row}));
        GetMessageBox()->AnswerCurrent(true);
        const auto sent = Sent();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].Sub(), 7);
        // The request names the item's server id, such as 601 for row 0, and not the registration
        // id 41.
        EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U64(static_cast<uint64_t>(c.serverId)).Data());
    }
    Testing::LogCapture& log = CaptureLog();
    // A page has the rows 0 to 9, so 10 is the first one that cannot exist.
    ASSERT_TRUE(Click("onClickExchangeEntryCancle", {10}));
    EXPECT_TRUE(log.Contains("ExchangeDialog_cl::OnClickExchangeEntryCancle: no row 10"));
}

// A tooltip row or a page the movie names outside its list is ignored with one log line; the current page is
// simply no change.
TEST_F(ExchangeDialogTest, TooltipRowsAndPagesOutsideTheirListsAreIgnoredWithALogLine)
{
    ExchangeDialog_cl* market = OpenMarket();
    // The lists get different page counts, 3 and 2, so the log lines also show that each button
    // checks its own list.
    market->SetSearchPage(1, 3);
    market->SetEntryPage(1, 2);
    // One bookmark makes row 0 valid and row 1 the first outside the list.
    CItemExchangeManager::GetInstance().AddInterest(kMarketBow);
    const struct
    {
        const char* callback;
        int32_t row;
        std::string line;  // empty: no log line
    } cases[] = {
        {"onOverExchangeEntryListIcon", 10, "ExchangeDialog_cl::OnOverExchangeEntryListIcon: no row 10"},
        {"onOverExchangeEntryListIcon", -1, "ExchangeDialog_cl::OnOverExchangeEntryListIcon: no row -1"},
        {"onOverExchangeBookmarkPopupList", 1, "ExchangeDialog_cl::OnOverExchangeBookmarkPopupList: no bookmark row 1"},
        {"onOverExchangeBookmarkPopupList", -1, "ExchangeDialog_cl::OnOverExchangeBookmarkPopupList: no bookmark row -1"},
        {"onOverExchangeSellListIcon", 0, "ExchangeDialog_cl::OnOverExchangeSellListIcon: no price row 0"},
        {"onOverExchangeEntryPopupUserItem", 3, "ExchangeDialog_cl::OnOverExchangeEntryPopupUserItem: no use-item row 3"},
        {"onOverExchangeEntryPopupUserItem", -1, "ExchangeDialog_cl::OnOverExchangeEntryPopupUserItem: no use-item row -1"},
        {"onClickExchangeSearchPageBtn", 0, "ExchangeDialog_cl::OnClickExchangeSearchPageBtn: no page 0 of 3"},
        {"onClickExchangeSearchPageBtn", 4, "ExchangeDialog_cl::OnClickExchangeSearchPageBtn: no page 4 of 3"},
        {"onClickExchangeSearchPageBtn", 1, ""},
        {"onClickExchangeEntryPageBtn", 0, "ExchangeDialog_cl::OnClickExchangeEntryPageBtn: no page 0 of 2"},
        {"onClickExchangeEntryPageBtn", 3, "ExchangeDialog_cl::OnClickExchangeEntryPageBtn: no page 3 of 2"},
        {"onClickExchangeEntryPageBtn", 1, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.callback << " " << c.row);
        // A new capture for each case, because the lines are compared as a whole and one left from
        // the case before would fail it.
        Testing::LogCapture& log = CaptureLog();
        const size_t before = CallCount(ExchangeDialog_cl::kEntryClip);
        ASSERT_TRUE(Click(c.callback, {c.row}));
        // The current page is no mistake of the movie, so it is passed over without a log line.
        if (c.line.empty())
            EXPECT_TRUE(log.Lines().empty());
        else
            EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(CallCount(ExchangeDialog_cl::kEntryClip), before) << "the list is left as it is";
    }
    EXPECT_EQ(market->GetSearchCondition().page, 1);
    EXPECT_EQ(market->GetEntryPage(), 1);
}

TEST_F(ExchangeDialogTest, FourteenBookmarksListTenAndMarkedRowsAreRemovedOnConfirm)
{
    ExchangeDialog_cl* market = OpenMarket();
    // The same item is added fourteen times and takes fourteen places; the pop-up draws the first
    // ten.
    for (int32_t i = 0; i < 14; ++i)
        CItemExchangeManager::GetInstance().AddInterest(kMarketBow);
    ASSERT_TRUE(Click("onClickExchangeBookmarkBtn", {}));
    ASSERT_TRUE(market->IsBookmarkPopupOpen());
    EXPECT_EQ(Calls("AddBookmarkContents").size(), 10u);
    // Marking the same row a second time adds a second mark and does not remove the first, so the
    // confirm sends two requests.
    ASSERT_TRUE(Click("onClickExchangeBookmarkPopupMackBtn", {3, false}));
    ASSERT_TRUE(Click("onClickExchangeBookmarkPopupMackBtn", {3, false}));
    ASSERT_TRUE(Click("onClickExchangeBookmarkPopupConfirm", {}));
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u) << "marked twice, removed twice";
    // The last byte is 0 in a request that removes a bookmark.
    EXPECT_EQ(sent[1].Fields(), Testing::PeerFields().U32(7).U32(kMarketBow).U8(0).Data());
    EXPECT_FALSE(market->IsBookmarkPopupOpen());

    AddOffers({MarketOffer(51, 10, 1, kMarketNow + 3600)});
    // Adding goes through the same list: the bow is still in it, so no request is needed.
    ASSERT_TRUE(Click("onClickExchangeSearchBookmack", {51, true}));
    EXPECT_TRUE(Sent().empty()) << "already bookmarked";
    // Starts from the other tab, so that the click on a bookmark has to bring the search tab to
    // the front by itself.
    market->SetTab(ExchangeDialog_cl::kMyListTab);
    ASSERT_TRUE(Click("onClickExchangeBookmarkBtn", {}));
    ASSERT_TRUE(Click("onClickExchangeBookmarkPopupList", {0}));
    EXPECT_EQ(market->GetTab(), ExchangeDialog_cl::kSearchTab);
    const auto search = Sent();
    ASSERT_EQ(search.size(), 1u);
    // Takes the reset condition of an opening, class 0 included, and adds the item. Filters from
    // an earlier search do not limit a bookmark search.
    EXPECT_EQ(search[0].Fields(), SearchFields(1, kMarketBow, -1, -1, 0, -1, 55, -1, -1, -1, 0).Data());
}

TEST_F(ExchangeDialogTest, EscapeClosesThePopUpsFirstAndEnterFollowsTheSearchFieldAndTheCompletionList)
{
    ExchangeDialog_cl* market = OpenMarket();
    ASSERT_TRUE(Click("onClickExchangeBookmarkBtn", {}));
    EXPECT_TRUE(market->OnEscapeEvent());
    EXPECT_TRUE(market->IsOpen()) << "the first Escape closes the pop-up";
    EXPECT_FALSE(market->IsBookmarkPopupOpen());
    // With no pop-up left, the second Escape reaches the window itself. Both calls return true, so
    // the key goes no further.
    EXPECT_TRUE(market->OnEscapeEvent());
    EXPECT_FALSE(market->IsOpen());

    market = OpenMarket();
    // The completion names are built from the item table, and without this step the typed text
    // would find nothing.
    CItemNameAutoCompleteManager::GetInstance().Build();
    // "Re" matches both "Reed Bow" and "Relic"; the grade sorts out the second.
    ASSERT_TRUE(Click("onChangeExchangeSearchInputText", {"Re"}));
    EXPECT_TRUE(market->IsSearchListVisible());
    const auto list = Calls(ExchangeDialog_cl::kSearchClip, "AddInputSearchListContentsAll");
    ASSERT_EQ(list.size(), 1u) << "the relic of grade 7 has no colour and no row";
    ASSERT_TRUE(Click("onClickExchangeBookmarkBtn", {}));
    // The pop-up is open under the list from here on. Enter returns true either way, so the calls
    // on the pop-up's clip are what tell whether the key was swallowed or passed on.
    const size_t dispatched = Container()->InvocationsOn("ExchangeDialog.bookmarkPopup").size();
    EXPECT_TRUE(market->OnEnterEvent()) << "swallowed while the list is shown";
    EXPECT_EQ(Container()->InvocationsOn("ExchangeDialog.bookmarkPopup").size(), dispatched);
    // Choosing a name puts it into the search field and hides the list, which clears the way for
    // the next Enter.
    ASSERT_TRUE(Click("onClickExchangeInputSearchList", {kMarketBow}));
    EXPECT_FALSE(market->IsSearchListVisible());
    EXPECT_EQ(market->GetSearchText(), u"Reed Bow");
    EXPECT_TRUE(market->OnEnterEvent()) << "the bookmark pop-up confirms";
    EXPECT_EQ(Container()->InvocationsOn("ExchangeDialog.bookmarkPopup").size(), dispatched + 1);

    // The focus is asked of the movie, so the test gives the movie's function an answer instead of
    // moving a real cursor.
    Container()->Script().Define(ExchangeDialog_cl::kSearchClip, "IsSearchTextFocus").Returns(true);
    ASSERT_TRUE(market->IsSearchTextFocus());
    // No text is being composed in the input method. The Enter below is then a real Enter and not
    // the end of a composition.
    ASSERT_EQ(UIManager::GetInstance().GetInputHandler().GetImeState(), VUserInterfaceHandler::kImeNone);
    EXPECT_TRUE(market->OnEnterEvent());
    EXPECT_EQ(Calls(ExchangeDialog_cl::kSearchClip, "onEnterSearchInputText").size(), 1u);
}
} // namespace

namespace
{
using ExchangeRegistrationFromBagTest = ExchangeDialogTest;

// The inventory's registration before the market's movie ever loaded: the request waits for the movie, which opens
// the market on its registrations tab with the pop-up for the bag's slot, marked while the pop-up holds it.
TEST_F(ExchangeRegistrationFromBagTest, ARegistrationFromTheBagOpensTheMarketOnItsRegistrationsTabOnceTheMovieIsThere)
{
    InventoryDialog_cl* inventory = FindDialog<InventoryDialog_cl>();
    // State 2 is the one the buying test also uses to get past the trade password.
    inventory->SetTradePasswordState(2);
    ASSERT_TRUE(inventory->UpdateSlotItem(InventoryDialog_cl::kBagContainer, 2, MarketBow(4)));
    VUserInterfaceItem* slot = inventory->FindByServerId(kMarketBowServerId);
    ASSERT_NE(slot, nullptr);
    // Makes sure the test starts where it should: with the movie already loaded, the request would
    // not have to wait.
    ASSERT_FALSE(Dialog()->IsMovieLoaded());
    // The menu is opened for slot 2 before its entry is used, in the order a player would do it.
    ASSERT_TRUE(inventory->OpenRightMenu(2));
    EXPECT_TRUE(inventory->RightMenuAction(2, 19)) << "the menu's market entry";
    EXPECT_FALSE(Dialog()->IsEntryPopupOpen()) << "kept until the movie is there";
    PumpAndUpdate();
    PumpAndUpdate();
    ExchangeDialog_cl* market = Dialog();
    ASSERT_TRUE(market->IsOpen());
    EXPECT_EQ(market->GetTab(), ExchangeDialog_cl::kMyListTab);
    EXPECT_EQ(LastCall("SetSelectedTab"), std::vector<std::string>{"2"});
    ASSERT_TRUE(market->IsEntryPopupOpen());
    EXPECT_EQ(LastCall("ToggleEntryPopup"), std::vector<std::string>{"true"});
    // The mark sits on the bag's slot and is looked up again by server id, so the inventory is
    // read and not an earlier copy.
    EXPECT_EQ(inventory->FindByServerId(kMarketBowServerId)->GetInUseMark(), 1) << "the registering mark";
    // Cancelling has to take the mark off again, or the bag item would go on counting as being
    // registered.
    ASSERT_TRUE(Click("onClickExchangeEntryPopupCancle"));
    EXPECT_FALSE(market->IsEntryPopupOpen());
    EXPECT_EQ(inventory->FindByServerId(kMarketBowServerId)->GetInUseMark(), 0);
    inventory->ClearKind(InventoryDialog_cl::kBagContainer);
}
} // namespace

namespace
{
// A typed text that names more items than the list can show fills the list with the first ones only.
TEST_F(ExchangeDialogTest, TheCompletionListShowsAtMostItsRowsOfMatches)
{
    ExchangeDialog_cl* market = OpenMarket();
    std::vector<tb_Item> items;
    CItemNameAutoCompleteManager::NameMap matches;
    // 50 more than the list can show. With 100 rows this makes 150 matches, the numbers in the log
    // line.
    for (uint32_t id = 1; id <= ExchangeDialog_cl::kMaxCompletionRows + 50; ++id)
    {
        tb_Item item{};
        item.id = 94000 + id;
        // A grade with a colour. An item without one gets no row, and the list would come out
        // shorter for another reason than the limit.
        item.grade = 1;
        items.push_back(item);
        matches[static_cast<int32_t>(item.id)] = u"Reed";
    }
    // The matches carry ids and names, and the grade comes from the item table, so the new items
    // must be there before the list is built.
    tables.ReplaceTable<tb_Item>("tb_Item", items);
    Testing::LogCapture& log = CaptureLog();
    market->ShowNameCompletionList(matches);
    const auto calls = Container()->InvocationsOn(ExchangeDialog_cl::kSearchClip);
    ASSERT_FALSE(calls.empty());
    ASSERT_EQ(calls.back().function, "AddInputSearchListContentsAll");
    ASSERT_EQ(calls.back().args.size(), 4u);
    // The rows are sent as four lists side by side, one value of a row in each. All four must stop
    // at the same length or the columns would no longer belong together.
    for (const VScaleformValue& list : calls.back().args)
        EXPECT_EQ(list.GetArraySize(), ExchangeDialog_cl::kMaxCompletionRows);
    EXPECT_TRUE(log.Contains("ExchangeDialog_cl::ShowNameCompletionList: 150 matches, 100 shown"));
}
} // namespace

namespace
{
// The same offer with another item put in. The id is the key by which the icon click names the
// result.
ExchangeSearchEntry MarketOfferOf(int32_t id, uint32_t itemId)
{
    ExchangeSearchEntry entry = MarketOffer(id, 5, 1, kMarketNow + 3600);
    entry.item.itemId = static_cast<int32_t>(itemId);
    return entry;
}

// Gives the player a class, looks of their own and worn equipment, so the preview has something to
// copy and something to leave out.
class ExchangePreviewTest : public ExchangeDialogTest
{
protected:
    void SetUp() override
    {
        ExchangeDialogTest::SetUp();
        player.SetClassId(1);
        // The second set lies over the first, where 0 means no change. Piece 1 shows 22 in place
        // of 12 and the others keep 11, 13 and 14.
        player.Customize().SetAppearance({11, 12, 13, 14}, {0, 22, 0, 0});
        CEquipItem& equip = player.CreateEquip();
        // Slot 0 is the weapon, and the hat and the coat take model slots 3 and 4. The coat is of
        // class 2 while the player is class 1, which is why the preview has to skip it.
        equip.SetEquipItem(0, CItem(0, kMarketSword));
        equip.SetEquipItem(kMarketHatSlot, CItem(kMarketHatSlot, kMarketWornHat));
        equip.SetEquipItem(kMarketCoatSlot, CItem(kMarketCoatSlot, kMarketWornCoat));
    }
    void TearDown() override
    {
        // The window is closed before the base teardown deletes the objects, because the preview's
        // scene uses a model that the object manager owns.
        if (Dialog() && Dialog()->IsOpen()) panel->Toggle(ExchangeDialog_cl::kDialogType, nullptr);
        ExchangeDialogTest::TearDown();
    }
    void Mouse(VisCallback_cl& sender, int32_t button) const
    {
        // The event goes straight to the dialog's handler with the chosen sender and button, so a
        // test decides both without going through the input system.
        VInputMouseButtonDataObject data(&sender, button);
        Dialog()->OnHandleCallback(&data);
    }
};

TEST_F(ExchangePreviewTest, TheOpeningDressesALookalikeOfThePlayerAndTheClosingHidesItAndGivesTheInputBack)
{
    ExchangeDialog_cl* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    CPlayer* model = market->PreviewPlayer();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetID(), 0xABCD01u) << "class 1's preview id";
    ASSERT_NE(market->Preview().GetComponent(), nullptr);
    EXPECT_TRUE(market->Preview().GetComponent()->IsReady()) << "drawn into the panel's \"cashshop_preview\"";
    EXPECT_EQ(market->Preview().GetComponent()->GetMover(), model);
    // The slots are collected in the container's order and compared as a whole, so an extra piece
    // would fail as well as a missing one.
    std::vector<int32_t> copied;
    for (const auto& [slot, item] : market->GetPreviewEquip())
        copied.push_back(slot);
    EXPECT_EQ(copied, (std::vector<int32_t>{0, kMarketHatSlot})) << "the sword is copied; class 2's coat is not";
    EXPECT_EQ(model->GetEquippedItem(kMarketHatSlot), static_cast<int32_t>(kMarketWornHat));
    // The sword is in the copied equipment but is not put on the model, so the two are checked
    // separately.
    EXPECT_EQ(model->GetEquippedItem(0), -1) << "the weapons stay off the model";
    EXPECT_EQ(model->GetEquippedItem(kMarketCoatSlot), -1);
    EXPECT_EQ(market->GetPreviewAppearance(), (std::array<int16_t, 4>{11, 22, 13, 14})) << "the looks the player shows";
    EXPECT_FALSE(player.InputLock().IsInputEnabled()) << "the open window takes the player's game input";

    panel->Toggle(ExchangeDialog_cl::kDialogType, nullptr);
    EXPECT_FALSE(market->Preview().HasScene()) << "the close deletes the scene";
    EXPECT_EQ(market->PreviewPlayer(), nullptr);
    const CPlayer* kept = objects.GetPlayer(0xABCD01u);
    ASSERT_EQ(kept, model) << "the object manager keeps the model";
    // The bit 0x2000 is set while the preview is closed and is cleared by the next opening. The
    // model is hidden by it and not deleted.
    EXPECT_TRUE(kept->GetStatus() & 0x2000);
    EXPECT_TRUE(market->GetPreviewEquip().empty());
    // Looks at the one bit the window sets. Other reasons for a lock may remain and are not the
    // market's to remove.
    EXPECT_EQ(player.InputLock().GetInputLockBits() & LocalPlayerInputLock::kInputLockLogic, 0u)
        << "the input is given back";
    panel->Toggle(ExchangeDialog_cl::kDialogType, nullptr);
    EXPECT_EQ(market->PreviewPlayer(), model) << "the next opening finds the same model";
    EXPECT_FALSE(model->GetStatus() & 0x2000);
}

// Each click of a result's icon, in order, and what the model shows after it.
TEST_F(ExchangePreviewTest, AResultClickedTwiceGoesOnAndComesOffAndOnlyItemsOfThePlayersClassAreTried)
{
    // The keys are the registration ids 1 to 4. The bow comes last, as an item the preview can do
    // nothing with.
    const std::array offers = {MarketOfferOf(1, kMarketHat), MarketOfferOf(2, kMarketOtherClassHat),
                               MarketOfferOf(3, kMarketHairLook), MarketOfferOf(4, kMarketBow)};
    ExchangeDialog_cl* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    for (const ExchangeSearchEntry& offer : offers)
        CItemExchangeManager::GetInstance().AddSearchResult(&offer);
    CPlayer* model = market->PreviewPlayer();
    ASSERT_NE(model, nullptr);
    struct Case
    {
        const char* what;
        int32_t key;
        int32_t hat;
        int16_t hair;
    };
    // The cases build on each other and cannot be reordered. After the second click the slot is
    // empty, -1, and the player's own hat does not come back; the hair, in contrast, returns to
    // the player's look 11.
    const Case cases[] = {
        {"a hat for all classes replaces the worn one", 1, static_cast<int32_t>(kMarketHat), 11},
        {"the same hat again leaves the slot empty", 1, -1, 11},
        {"class 2's hat is not tried", 2, -1, 11},
        {"a hair look", 3, -1, kMarketHairLookId},
        {"the same look again is the player's own", 3, -1, 11},
        {"an item that is neither equipment nor a look", 4, -1, 11},
        {"a key without a result", 99, -1, 11},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The click returns true for key 99 too, so the unchanged hat and hair are what show that
        // it was ignored.
        ASSERT_TRUE(Click("onClickExchangeSearchIcon", {c.key}));
        EXPECT_EQ(model->GetEquippedItem(kMarketHatSlot), c.hat);
        EXPECT_EQ(market->GetPreviewAppearance()[0], c.hair);
    }
    EXPECT_EQ(market->GetPreviewAppearance()[1], 22) << "the other pieces keep the player's looks";
}

TEST_F(ExchangePreviewTest, OnlyALeftPressOverThePreviewTurnsItByAtMostEighteenAFrameAndTheArrowsHoldTheirKeys)
{
    ExchangeDialog_cl* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    CPlayer* model = market->PreviewPlayer();
    ASSERT_NE(model, nullptr);
    VMousePC& mouse = VInputManagerPC::GetMouse();
    // The starting point is set before the press, because the turn is measured from where the
    // mouse was at that moment.
    mouse.SetPosition(100, 100);
    Mouse(VInputCallbacks::OnMouseButtonDown, 0);
    EXPECT_FALSE(market->Preview().IsTurning()) << "a press outside the preview";
    // The movie tells the dialog when the mouse is over the preview. The same left press that did
    // nothing before starts a turn after this.
    ASSERT_TRUE(Click("onOverExchangePreviewArea", {true}));
    Mouse(VInputCallbacks::OnMouseButtonDown, 1);
    EXPECT_FALSE(market->Preview().IsTurning()) << "the right button does not turn";
    Mouse(VInputCallbacks::OnMouseButtonDown, 0);
    ASSERT_TRUE(market->Preview().IsTurning());
    const float yaw = model->GetYaw();
    mouse.SetPosition(200, 100);
    // A frame without elapsed time: the turn comes from the mouse's path alone.
    market->Update(0.0f);
    EXPECT_NEAR(model->GetYaw() - yaw, 18.0f, 1e-3f) << "a 100-unit jump turns by 18";
    mouse.SetPosition(205, 100);
    // The press at 205 moves the reference point there. The next frame counts from 205 to 210 and
    // adds 5, which makes 18 + 5 = 23. Counted from 200, it would add 10 and reach 28.
    Mouse(VInputCallbacks::OnMouseButtonDown, 1);
    mouse.SetPosition(210, 100);
    market->Update(0.0f);
    EXPECT_NEAR(model->GetYaw() - yaw, 23.0f, 1e-3f) << "the right press marked where the drag goes on from";
    // The turn was started with the left button, so releasing another one must not stop it.
    Mouse(VInputCallbacks::OnMouseButtonUp, 1);
    EXPECT_TRUE(market->Preview().IsTurning()) << "only the left button's release ends the turn";
    Mouse(VInputCallbacks::OnMouseButtonUp, 0);
    EXPECT_FALSE(market->Preview().IsTurning());
    Mouse(VInputCallbacks::OnMouseButtonUp, 0);
    EXPECT_FALSE(market->Preview().IsTurning()) << "a release without a press only clears";

    const MoverPreviewComponent* component = market->Preview().GetComponent();
    ASSERT_NE(component, nullptr);
    struct Arrow
    {
        const char* down;
        const char* up;
        int32_t key;
    };
    // Key 1 belongs to the right arrow and key 0 to the left. A key is held from press to release,
    // so a missed release would leave the model turning.
    for (const Arrow arrow : {Arrow{"onMouseDownExchangeArrowRightBtn", "onMouseUPExchangeArrowRightBtn", 1},
                              Arrow{"onMouseDownExchangeArrowLeftBtn", "onMouseUPExchangeArrowLeftBtn", 0}})
    {
        SCOPED_TRACE(arrow.down);
        ASSERT_TRUE(Click(arrow.down));
        EXPECT_TRUE(component->IsKeyHeld(arrow.key));
        ASSERT_TRUE(Click(arrow.up));
        EXPECT_FALSE(component->IsKeyHeld(arrow.key));
    }
}
} // namespace

namespace
{
// The registrations tab names each market booster by the first text of its script row (its display name) and
// joins the descriptions of its market effects; a rate shows in percent.
TEST_F(ExchangeDialogTest, TheBoosterLinesNameEachBoosterByItsDisplayNameAndJoinItsMarketEffects)
{
    tb_Booster fee{};
    fee.id = 821;
    fee.effectTypes = {15};
    fee.f11_18 = {1};
    // The effect's value is 0.5 and its line reads 50, since f11_18 is 1 here. The other booster
    // leaves that field at 0 and shows its values as they are.
    fee.effectValues = {0.5f};
    fee.f27_34 = {18101};
    fee.scriptId = 31;
    tb_Booster places{};
    places.id = 822;
    // Effect 3 lies between the two market effects. Its text "Speed {0}" must not appear, and the
    // lines before and after it must still be joined.
    places.effectTypes = {14, 3, 16};
    places.effectValues = {5.0f, 9.0f, 2.0f};
    places.f27_34 = {18102, 18103, 18104};
    places.scriptId = 32;
    tables.ReplaceTable("tb_Booster", std::vector<tb_Booster>{fee, places});
    tb_Booster_Script feeName{};
    feeName.id = 31;
    // The three texts are the display name, a description and an icon name. The row of the tab
    // uses the first.
    feeName.texts = {u"Free Stall", u"Trades without a fee", u"icon_fee"};
    tb_Booster_Script placesName{};
    placesName.id = 32;
    placesName.texts = {u"Big Stall", u"More places", u"icon_places"};
    tables.ReplaceTable("tb_Booster_Script", std::vector<tb_Booster_Script>{feeName, placesName});
    uiStrings[18101] = u"Fee -{0}%";
    uiStrings[18102] = u"+{0} places";
    uiStrings[18103] = u"Speed {0}";
    uiStrings[18104] = u"+{0} days";
    uiText.Load();
    CBoosterEffectManager& boosters = CBoosterEffectManager::GetInstance();
    // The fee booster is added first but expected second, so the order comes from the groups of
    // effects and not from the adding.
    for (const uint16_t id : {fee.id, places.id})
    {
        BoosterInfo entry;
        entry.boosterId = id;
        entry.remainingSeconds = 600;
        boosters.AddBooster(&entry, 0);
    }
    ExchangeDialog_cl* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    ASSERT_TRUE(Click("onChangeExchangeTab", {ExchangeDialog_cl::kMyListTab}));
    // The rows have been drawn and recorded by now, so emptying the manager does not change what
    // is compared. It keeps these boosters out of the tests that follow.
    boosters.Clear();
    EXPECT_EQ(Calls(ExchangeDialog_cl::kEntryClip, "AddVIPInfo"),
              (std::vector<std::vector<std::string>>{{"Big Stall", "+5 places\n+2 days"}, {"Free Stall", "Fee -50%"}}))
        << "the group of effect 14 first, then 15; each booster once";
}
} // namespace
