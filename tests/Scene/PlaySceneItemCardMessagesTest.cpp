// The record-card lists of the play scene (the skill window's cards, the record-card window's recipes), the
// fashion slots the server lists and the end of the local player's rename.
#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/Records/CommonRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/RecordIO.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/UI/CashShop/CashShopUI_cl.h"
#include "GameClient/UI/Character/AkashicRecordDialog_cl.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "GameClient/UI/System/NameChangeDialog_cl.h"
#include "tests/Scene/DeliverReceived.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/UITextRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
using Testing::Payload;

// Each test feeds hand-made messages of group 8 through the scene's receive path and then looks at
// the windows they should have changed. The fixture supplies what those handlers look up: a
// created UI, one pop-up row and three cards.
class PlaySceneItemCardMessagesTest : public Testing::PlaySceneFixture
{
protected:
    // The base fixture goes first because the tables replaced below are inherited from it. The UI
    // must exist before a test body runs, since the tests dereference the dialogs they find
    // without a null check.
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        UIManager::GetInstance().CreateUI();
        // The row is entered before Load. The rename tests recognise their pop-up by this id.
        uiText.popups[18070] = Testing::PopUpRow(18070, 1, 0, 0, {1});
        uiText.Load();
        std::vector<tb_Akashic_Records> cards;
        // The record cards are items too: a card binds its item row before its record row.
        std::vector<tb_Item> items;
        // Ids 901 to 903 get a row in both tables. 999 is left out on purpose, so a test can use
        // it as a card that cannot be bound.
        for (const uint32_t id : {901u, 902u, 903u})
        {
            tb_Akashic_Records card;
            card.id = id;
            cards.push_back(card);
            tb_Item item{};
            item.id = id;
            items.push_back(item);
        }
        characterTables->ReplaceTable("tb_Akashic_Records", cards);
        characterTables->ReplaceTable("tb_Item", items);
    }
    // Taken down in the reverse order of SetUp, so the UI is gone before the base fixture ends the
    // scene.
    void TearDown() override
    {
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    Testing::UITextRows uiText;
    static SkillDialog_cl& Skills() { return *FindDialog<SkillDialog_cl>(); }
    // Matches any captured line that contains the part, so prefixes and arguments in the log line
    // don't matter. It sees just what was logged up to the call, and an empty log gives false.
    static bool Logged(const Testing::LogCapture& log, const std::string& part)
    {
        const std::vector<std::string> lines = log.Lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&part](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

TEST_F(PlaySceneItemCardMessagesTest, TheCardListReplacesTheSkillWindowsCardsAndSkipsCardsWithoutARow)
{
    // Slot 7 is filled first, and asserted, so that finding it empty after the list message proves
    // a removal.
    ASSERT_NE(Skills().AddCard(7, 903), nullptr);
    // The pairs are card id, then slot: 901 goes to slot 0 and 902 to slot 5, while 999 is dropped
    // without stopping the list. That leaves a count of 2.
    Payload(8, 87, STIntPairListInfo{{{901, 0}, {902, 5}, {999, 6}}}).Deliver();
    EXPECT_EQ(Skills().GetCard(7), nullptr) << "the old cards are gone";
    ASSERT_NE(Skills().GetCard(0), nullptr);
    EXPECT_EQ(Skills().GetCard(5)->GetCardItemId(), 902u);
    EXPECT_EQ(Skills().GetCard(6), nullptr) << "no row for card 999";
    EXPECT_EQ(Skills().GetCardCount(), 2);
    EXPECT_TRUE(Skills().GetCardList().empty()) << "the window is not open on its card tab: its list is not rebuilt";
}

TEST_F(PlaySceneItemCardMessagesTest, ACardUpdatePlacesTheCardAndRedrawsTheOpenCardTabAndRecordCardPage)
{
    // Both windows are opened, and the card tab chosen, before the message arrives, because the
    // redraw depends on what is open at that moment. The previous test covers the tab that isn't
    // open.
    Skills().SetVisible(true);
    Skills().SetCurrentTab(SkillDialog_cl::kTabRecordCards);
    AkashicRecordDialog_cl& cards = *FindDialog<AkashicRecordDialog_cl>();
    cards.SetVisible(true);
    Payload(8, 88, STTwoIntInfo{903, 12}).Deliver();
    EXPECT_EQ(Skills().GetCard(12)->GetCardItemId(), 903u);
    EXPECT_EQ(Skills().GetCardList().size(), 1u) << "the open card tab rebuilt its list";
    // Exactly one refresh is expected, so opening the window must not count as one.
    EXPECT_EQ(cards.GetPageRefreshCount(), 1);
    // The same slot is used again with another card, so the count has to stay at 1 and not reach
    // 2.
    Payload(8, 88, STTwoIntInfo{902, 12}).Deliver();
    EXPECT_EQ(Skills().GetCard(12)->GetCardItemId(), 902u) << "a card replaces the one in its slot";
    EXPECT_EQ(Skills().GetCardCount(), 1);
}

// The recipe groups: the list message empties the list and puts each group's recipes (group x 100 + level, those
// with a recipe row) at its front in falling level order; a new group goes to the front in rising order, also when
// it is listed already.
TEST_F(PlaySceneItemCardMessagesTest, RecipeGroupsFillTheRecordCardWindowsListFrontFirst)
{
    std::vector<tb_Akashic_Make> recipes;
    for (const uint32_t group : {3u, 7u})
        for (uint32_t level = 1; level <= 5; ++level)
        {
            tb_Akashic_Make recipe{};
            recipe.id = group * 100 + level;
            // Leaves a gap inside group 7, giving nine rows: 301 to 305, 701 to 703 and 705. A
            // missing level must be skipped without ending its group.
            if (recipe.id != 704) recipes.push_back(recipe);
        }
    characterTables->ReplaceTable("tb_Akashic_Make", recipes);
    AkashicRecordDialog_cl& cards = *FindDialog<AkashicRecordDialog_cl>();
    // Fills the list beforehand with entries marked new. If the list message failed to empty it,
    // they would show up below as numbers ending in 1.
    cards.AddRecipeGroup(9, true);
    cards.AddRecipeGroup(3, true);
    // Packs recipe id and new mark into one number so that a single comparison checks content,
    // order and mark: 305 marked new reads 3051, 705 not new reads 7050. The list is read again at
    // each call.
    const auto ids = [&cards]
    {
        std::vector<uint32_t> listed;
        for (const AkashicRecordDialog_cl::RecipeEntry& entry : cards.GetRecipes())
            listed.push_back(entry.recipeId * 10 + (entry.isNew ? 1 : 0));
        return listed;
    };
    // Group 3 is put in first as 305 down to 301, then group 7 goes in front of it, so the group
    // named last is listed first.
    Payload(8, 96, STIntListInfo{{3, 7}}).Deliver();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{7050, 7030, 7020, 7010, 3050, 3040, 3030, 3020, 3010}))
        << "emptied first; 704 has no recipe row";
    // The nine old entries stay as they are, so group 3 is now listed twice, with its new copies
    // leading: 14 entries in all.
    Payload(8, 89, STIntResult{3}).Deliver();
    EXPECT_EQ(ids(), (std::vector<uint32_t>{3011, 3021, 3031, 3041, 3051, 7050, 7030, 7020, 7010, 3050, 3040, 3030,
                                            3020, 3010}))
        << "a listed group comes again, new, at the front";
}

TEST_F(PlaySceneItemCardMessagesTest, TheAppearanceListRebuildsBothFashionViews)
{
    Testing::LogCapture& log = CaptureLog();
    const STItemAppearanceInfo list{{{2, 7001}, {5, 7002}}};
    Payload(8, 80, list).Deliver();
    EXPECT_TRUE(Logged(log, "receive_eSUB_CMD_ITEM_APPEARANCE_LOAD"));
    // The equipment window keeps the entries unfiltered and in the order received, unlike the cash
    // shop checked next.
    EXPECT_EQ(FindDialog<EquipmentDialog_cl>()->GetFashionSlots(), list.entries);
    EXPECT_EQ(FindDialog<CashShopUI_cl>()->Catalogue().FindOwnedAppearance(5), nullptr)
        << "the cash shop keeps only looks of the appearance table, which has no row 5 here";
}

TEST_F(PlaySceneItemCardMessagesTest, TheLocalPlayersRenameClosesItsWindowAndSaysSoAnotherCharactersOnlyLogs)
{
    Testing::LogCapture& log = CaptureLog();
    // Adding 1 gives an id that is certain to differ from the player's. The log check shows that
    // the message did arrive, so the missing pop-up is a decision of the handler and not a lost
    // message.
    Payload(8, 83, STNameResult{player->GetObjectId() + 1, u"Other"}).Deliver();
    EXPECT_TRUE(Logged(log, "receive_eSUB_CMD_ITEM_NAME_CHANGE"));
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), 18070);
    Payload(8, 83, STNameResult{player->GetObjectId(), u"Rowena"}).Deliver();
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), 18070) << "the rename pop-up";
}

// The rename pop-up's answer enters the server again, so that the new name is the server's: for either button the
// weekly missions are forgotten and the arena matching ends, and the character change is asked for with the
// player's id.
TEST_F(PlaySceneItemCardMessagesTest, AnsweringTheRenamePopupEntersTheServerAgainWithoutTheWeeklyMissions)
{
    constexpr uint8_t kWeekGroup = 1;
    ShowMessageBoxes();
    // Each round sets up its missions and matching phase afresh, because the answer in the round
    // before has cleared both.
    for (const bool accept : {true, false})
    {
        SCOPED_TRACE(accept);
        MakeWeeklyMissionsDue();
        // Without this check the null expected after the answer would also pass if the group had
        // never been there.
        ASSERT_NE(CWeeklyMissionManager::GetInstance().FindWeekGroupState(kWeekGroup), nullptr);
        BattleArenaMatchState::GetInstance().SetMatchingPhase(BattleArenaMatchState::kPhaseAccepted);
        // Counted anew in each round, as the request from the first round is still among those
        // received in the second.
        const size_t asked = CountRequests(3, 96);
        Payload(8, 83, STNameResult{player->GetObjectId(), u"Rowena"}).Deliver();
        ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), 18070);
        GetMessageBox()->AnswerCurrent(accept);
        EXPECT_EQ(CWeeklyMissionManager::GetInstance().FindWeekGroupState(kWeekGroup), nullptr)
            << "the weekly groups are forgotten";
        EXPECT_EQ(BattleArenaMatchState::GetInstance().GetMatchingPhase(), BattleArenaMatchState::kPhaseNone);
        // Must hold before back() is called below: it guarantees that the list isn't empty and
        // that its last request belongs to this round.
        ASSERT_EQ(CountRequests(3, 96), asked + 1);
        Testing::PeerReader reader = Peer().ReceivedOf(3, 96).back().Reader();
        EXPECT_EQ(reader.U32(), static_cast<uint32_t>(player->GetObjectId()));
    }
}
} // namespace
