// The skill window over the shipped "skill" movie: closing it sends the deck keys it changed, compacted, and the
// deck bonuses every time; a learning click confirms in a box and sends one request until the reply; the class
// tab's walks along the next-level links end on a loop with their log line; the preset lines and a right click
// fill the deck entries; the bonus drop-downs show their values in percent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Script/VGameHelper.h"
#include "GameClient/UI/Character/SkillDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// The slash: two levels in tree entry 0; the guard: one level in entry 1; a loop of two rows for entry 2.
constexpr int32_t kWindowSlash1 = 1001;
constexpr int32_t kWindowSlash2 = 1002;
constexpr int32_t kWindowGuard = 1101;
// Neither loop row has a next of 0, and their levels, 1 and 2, stay below the maximum of 3, so
// nothing in the data itself ends a walk along them.
constexpr int32_t kWindowLoopA = 2001;
constexpr int32_t kWindowLoopB = 2002;
// SetUp gives this group to the player's class row and the preset test gives it to its line; the
// two must agree for the window to list the line.
constexpr uint16_t kWindowPresetGroup = 5;

// Each line's divide row is the line's first skill id divided by 100.
tb_Skill WindowSkillRow(int32_t id, uint8_t level, uint8_t maxLevel, int32_t next, uint8_t cost = 1)
{
    // Fields not set here stay zero. As in the loop rows, next is stored without a check, so a
    // test can build links that a sound table would not have. A next of 0 marks the last level.
    tb_Skill row{};
    row.id = static_cast<uint32_t>(id);
    row.skillGroup = static_cast<uint32_t>(id / 100);
    row.scriptId = static_cast<uint16_t>(id);
    row.rank = level;
    row.maxRank = maxLevel;
    row.pointCost = cost;
    row.nextRankSkillId = static_cast<uint32_t>(next);
    row.slotKind = CMySkillList::kSlotKindTree;
    return row;
}

// Record cards: rank 3 and rank 5 skill cards, a buff card; a card item whose record row is missing.
constexpr int32_t kWindowLowCard = 6501;
constexpr int32_t kWindowHighCard = 6502;
constexpr int32_t kWindowBuffCard = 6503;
constexpr int32_t kWindowRowlessCard = 6504;

// Kind and rank land in the first and third bytes of f6_10, and the card tab's sort test depends
// on both. The name text 9200 is the string SetUp registers.
tb_Akashic_Records WindowCardRow(int32_t id, uint8_t kind, uint8_t rank)
{
    tb_Akashic_Records row{};
    row.id = static_cast<uint32_t>(id);
    row.nameTextId = 9200;
    row.f6_10 = {kind, 0, rank, 1, 0};
    row.coolTimeKey = static_cast<uint32_t>(id);
    row.f11_13[0] = u"card";
    return row;
}

Testing::CharacterTableRows WindowSkillRows()
{
    Testing::CharacterTableRows rows;
    rows.akashicRecords = {WindowCardRow(kWindowLowCard, 1, 3), WindowCardRow(kWindowHighCard, 2, 5),
                           WindowCardRow(kWindowBuffCard, 4, 4)};
    // The item rows cover all four ids while the record rows cover three, so 6504 exists as an
    // item without a record.
    for (const int32_t id : {kWindowLowCard, kWindowHighCard, kWindowBuffCard, kWindowRowlessCard})
    {
        tb_Item item{};
        item.id = static_cast<uint32_t>(id);
        rows.items.push_back(item);
    }
    rows.skills = {WindowSkillRow(kWindowSlash1, 1, 2, kWindowSlash2, 3), WindowSkillRow(kWindowSlash2, 2, 2, 0, 4), WindowSkillRow(kWindowGuard, 1, 1, 0),
                   WindowSkillRow(kWindowLoopA, 1, 3, kWindowLoopB), WindowSkillRow(kWindowLoopB, 2, 3, kWindowLoopA)};
    return rows;
}

tb_Skill_Script WindowScriptRow(int32_t id, const char16_t* name)
{
    tb_Skill_Script row{};
    row.id = static_cast<uint16_t>(id);
    row.name = name;
    row.icon = u"Icon";
    return row;
}

// The value is a fraction: 0.2 stands for 20 percent. Text 9100 is the pattern "+{0}%" from SetUp,
// which takes the number shown.
tb_Deck_Bonus WindowBonusRow(uint16_t id, uint8_t tier, uint8_t minLevel, float value)
{
    tb_Deck_Bonus row{};
    row.id = id;
    row.tier = tier;
    row.textId = 9100;
    row.minLevel = minLevel;
    row.value = value;
    return row;
}

class SkillDialogTest : public Testing::DialogFixture<SkillDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Both levels of a line share one name. WindowScriptRow gives each the icon "Icon", which
        // the script test later expects as "Icon.png".
        tables.ReplaceTable<tb_Skill_Script>(
            "tb_Skill_Script", {WindowScriptRow(kWindowSlash1, u"Slash"), WindowScriptRow(kWindowSlash2, u"Slash"), WindowScriptRow(kWindowGuard, u"Guard"),
                                WindowScriptRow(kWindowLoopA, u"Loop"), WindowScriptRow(kWindowLoopB, u"Loop")});
        // The leading ids follow the id / 100 rule of WindowSkillRow: 1001 gives 10, 1101 gives 11
        // and 2001 gives 20.
        tables.ReplaceTable<tb_Skill_Divide>("tb_Skill_Divide",
                                             {{10, kWindowSlash1, 0, 0}, {11, kWindowGuard, 0, 1}, {20, kWindowLoopA, 0, 2}});
        // The class row's id is derived from the player's own class, so the fixture works for
        // whatever class MakeLocalPlayer chooses.
        tb_Character_Info info{};
        info.id = static_cast<uint16_t>(player.GetClassId() * tb_Character_Info::kClassRowStep);
        info.presetGroup = kWindowPresetGroup;
        tables.ReplaceTable<tb_Character_Info>("tb_Character_Info", {info});
        uiStrings[9100] = u"+{0}%";
        uiStrings[9200] = u"Heron";
        uiStrings[31136] = u"Register";
        uiStrings[31137] = u"Take off";
        // Pop-up 51 is the one that asks before a card is broken. The card menu test expects this
        // id in the message box.
        popups[51].id = 51;
        for (uint16_t popup : {SkillDialog_cl::kLearnPopup, SkillDialog_cl::kRaisePopup})
            popups[popup].id = popup;
        uiText.Load();
        CMySkillList& skills = CMySkillList::GetInstance();
        skills.Reset();
        skills.m_nTotalSkillPoint = 20;
        skills.m_nUsedSkillPoint = 0;
        skills.m_nOpenDeckCount = 4;
        // The change marks are cleared one by one here and again in TearDown. A mark left from an
        // earlier test would make the window send an extra key on closing.
        for (auto& pending : skills.GetPendingSkillSlots())
            pending = {};
        // The slash starts unlearned at level 0 of 2 and the guard fully learned at 1 of 1. Tests
        // that need another state call SetEntry again.
        SetEntry(0, kWindowSlash1, 0, 2);
        SetEntry(1, kWindowGuard, 1, 1);
        // Without a connected peer Sent would have nothing to read from. A failed assertion in
        // SetUp also keeps the test body from running.
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        // The card bar is emptied apart from Reset, because two tests write to m_aQuickCard
        // directly and the skill list outlives them.
        CMySkillList::GetInstance().m_aQuickCard = {};
        CMySkillList::GetInstance().Reset();
        for (auto& pending : CMySkillList::GetInstance().GetPendingSkillSlots())
            pending = {};
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }
    static void SetEntry(int32_t entry, int32_t skillId, uint8_t level, uint8_t maxLevel)
    {
        SkillTreeSlot& slot = CMySkillList::GetInstance().m_aSkillTreeSlot[static_cast<size_t>(entry)];
        slot.m_nSkillId = skillId;
        slot.m_nLevel = level;
        slot.m_nMaxLevel = maxLevel;
    }
    // Toggle closes a window that is already open, so it is called only when the window is closed.
    // The result is null when the panel has no such dialog, which the tests check before they go
    // on.
    SkillDialog_cl* OpenWindow()
    {
        SkillDialog_cl* window = Dialog();
        if (window && !window->IsOpen()) panel->Toggle(SkillDialog_cl::kDialogType, nullptr);
        return window;
    }
    void CloseWindow()
    {
        if (Dialog() && Dialog()->IsOpen()) panel->Toggle(SkillDialog_cl::kDialogType, nullptr);
    }
    // Calls the dialog's handler the way the movie does, by its external name. The arguments are
    // the ones the movie would pass, such as a tree entry or a line and a key.
    bool Click(const char* method, const std::vector<ScaleformScriptArg>& args)
    {
        return DialogMovie()->CallExternal(method, args);
    }
    // Returns the messages that reached the peer since the last call. Tests therefore also call it
    // just to drop earlier traffic, and a second call right after a first gives an empty list.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }

    // The tables must come first: the player below is made while they are already in place, and
    // they are destroyed only after the objects.
    const Testing::CharacterTables tables{WindowSkillRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "me");
};

TEST_F(SkillDialogTest, ClosingSendsOnlyTheChangedKeysCompactedAndTheDeckBonusesEveryTime)
{
    CMySkillList& skills = CMySkillList::GetInstance();
    // Key 1 has gaps and a change mark; key 2 has a gap but no mark. Only the mark may decide what
    // is sent, so key 2 must neither go out nor be compacted.
    skills.QuickRow(1) = {0, kWindowSlash1, 0, kWindowGuard};
    skills.GetPendingSkillSlots()[1].changed = true;
    skills.QuickRow(2) = {0, kWindowGuard, 0, 0};
    ASSERT_NE(OpenWindow(), nullptr);
    CloseWindow();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Main(), 6);
    EXPECT_EQ(sent[0].Sub(), 117);
    // The U16 is the key and the four U32 are its decks: {0, 1001, 0, 1101} becomes {1001, 1101,
    // 0, 0}.
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U8(1).U16(1).U32(kWindowSlash1).U32(kWindowGuard).U32(0).U32(0).Data())
        << "only key 1, its entries moved to the front";
    EXPECT_EQ(sent[1].Sub(), 121);
    EXPECT_EQ(sent[1].Fields(), Testing::PeerFields().U16(1).U16(11).U16(21).U16(0).Data()) << "no bonus chosen";
    EXPECT_EQ(skills.QuickRow(2), (std::array<int32_t, 4>{0, kWindowGuard, 0, 0})) << "an unchanged key stays as it was";

    // The second round changes nothing in between. It shows that closing cleared the mark of key
    // 1, while the bonuses go out again.
    OpenWindow();
    CloseWindow();
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the keys went out once";
    EXPECT_EQ(sent[0].Sub(), 121);
}

TEST_F(SkillDialogTest, ALearningClickConfirmsAndSendsOneRequestUntilTheWindowMaySendAgain)
{
    SkillDialog_cl* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    MessageBoxDialog_cl* box = GetMessageBox();
    // The argument is the tree entry. Entry 0 is at level 0, so the learning box opens rather than
    // the raising one.
    ASSERT_TRUE(Click("onClickPointButton", {0}));
    ASSERT_EQ(box->GetCurrentBoxId(), SkillDialog_cl::kLearnPopup) << "an unlearned skill's first level";
    box->AnswerCurrent(false);
    EXPECT_EQ(window->GetRequestPending(), 0) << "a cancelled box sends nothing";
    EXPECT_TRUE(Sent().empty());

    Click("onClickPointButton", {0});
    box->AnswerCurrent(true);
    EXPECT_EQ(window->GetRequestPending(), 1);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 113);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U32(kWindowSlash1).U32(0).Data());

    // Both buttons can open the learning box, so both have to respect the pending request. Were
    // one of them missed, a quick second click could send the same request twice.
    for (const char* button : {"onClickPointButton", "onInfoBtnClick"})
    {
        SCOPED_TRACE(button);
        Click(button, {0});
        EXPECT_NE(box->GetCurrentBoxId(), SkillDialog_cl::kLearnPopup) << "the pending request blocks the click";
    }
    Click("onSubBtnClick", {0, 0});
    EXPECT_TRUE(Sent().empty());

    // The entry's level is still 0 here, since no reply packet is played. Only the redraw is
    // called, so the learning box may open once more for the same level.
    window->RefreshSkillSlot(0, false);
    EXPECT_EQ(window->GetRequestPending(), 0) << "the reply's redraw lets the window send again";
    Click("onClickPointButton", {0});
    EXPECT_EQ(box->GetCurrentBoxId(), SkillDialog_cl::kLearnPopup);
    box->AnswerCurrent(true);
    ASSERT_EQ(window->GetRequestPending(), 1);
    // If closing left the request pending, a window opened again would refuse learning clicks
    // until some later redraw.
    CloseWindow();
    EXPECT_EQ(window->GetRequestPending(), 0) << "a request still waiting is given up with the window";
}

TEST_F(SkillDialogTest, ThePointButtonNeedsANextLevelWhileTheInformationButtonLearnsASingleLevelSkill)
{
    OpenWindow();
    MessageBoxDialog_cl* box = GetMessageBox();
    // The guard goes back to level 0 of 1 with no next row. That is the case where the two buttons
    // differ: the point button looks for a next level, the information button accepts the skill's
    // only one.
    SetEntry(1, kWindowGuard, 0, 1);
    Click("onClickPointButton", {1});
    EXPECT_NE(box->GetCurrentBoxId(), SkillDialog_cl::kLearnPopup);
    Click("onInfoBtnClick", {1});
    EXPECT_EQ(box->GetCurrentBoxId(), SkillDialog_cl::kLearnPopup);
    box->AnswerCurrent(false);
    // The entry is changed while the window is open; the click reads the skill list as it stands
    // then.
    SetEntry(0, kWindowSlash1, 1, 2);
    Click("onClickPointButton", {0});
    EXPECT_EQ(box->GetCurrentBoxId(), SkillDialog_cl::kRaisePopup) << "a learned skill's next level";
    box->AnswerCurrent(true);
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U32(kWindowSlash2).U32(0).Data()) << "the next level's row";
}

// Rows that name each other as their next level: every walk ends, with its own line.
TEST_F(SkillDialogTest, AWalkAlongALoopOfTwoRowsEndsWithItsLogLine)
{
    SetEntry(2, kWindowLoopA, 1, 3);
    SkillDialog_cl* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    // The third case hovers a branch entry, and that path needs the tooltip dialog.
    window->SetToolTip(panel->Find<ToolTip_cl>());
    struct Case
    {
        const char* name;
        std::function<void()> walk;
        std::string line;
    };
    // Each walk has its own wording, with no number, (3) or (2) after "data". One line can't be
    // found inside another, so a case can't pass on the log of a different walk. The texts stop at
    // the bracket, leaving the ids behind it unchecked.
    const std::vector<Case> cases = {
        {"the list", [&] { window->RefreshClassSkillTab(); },
         "Wrong skill table data. Build_Up_Skill_ID and Skill_Index is same. ("},
        {"the entry's redraw", [&] { window->RefreshSkillSlot(2, false); },
         "Wrong skill table data(3). Build_Up_Skill_ID and Skill_Index is same. ("},
        {"the branch tooltip",
         [&] {
             Click("onSubBtnMouseOver", {2, 1});
         },
         "Wrong skill table data(2). Build_Up_Skill_ID and Skill_Index is same. ("},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The log is captured before the walk and after the window has opened. A walk that failed
        // to end would hang here rather than fail an expectation.
        Testing::LogCapture& log = CaptureLog();
        c.walk();
        bool logged = false;
        for (const std::string& line : log.Lines())
            logged = logged || line.find(c.line) != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

TEST_F(SkillDialogTest, APresetLineFillsTheKeysDecksWithItsLearnedSkillsAndLineZeroClearsTheKey)
{
    tb_PreSet line{};
    line.id = 1;
    line.classGroup = kWindowPresetGroup;
    line.line = 0;
    // The loop skill in the middle has no tree entry in this test, so it counts as unlearned. It
    // sits between two learned skills to show that the guard moves up to deck 1 instead of leaving
    // a gap.
    line.skillIds = {kWindowSlash1, static_cast<uint32_t>(kWindowLoopA), kWindowGuard, 0};
    tables.ReplaceTable<tb_PreSet>("tb_PreSet", {line});
    SetEntry(0, kWindowSlash1, 1, 2);
    CMySkillList& skills = CMySkillList::GetInstance();
    // The nines are a filler that tells a deck left alone from one that was cleared to 0.
    skills.QuickRow(3) = {9, 9, 9, 9};
    SkillDialog_cl* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetPresetLines().size(), 1u);
    Click("onSkillDecLineClick", {1, 3});
    EXPECT_EQ(skills.QuickRow(3), (std::array<int32_t, 4>{kWindowSlash1, kWindowGuard, 9, 9}))
        << "the unlearned loop is passed over; the decks behind the two stay";
    EXPECT_TRUE(skills.GetPendingSkillSlots()[3].changed);

    skills.QuickRow(4) = {0, 0, 0, 0};
    Click("onSkillDecLineClick", {0, 4});
    EXPECT_FALSE(skills.GetPendingSkillSlots()[4].changed) << "clearing an empty key changes nothing";
    Click("onSkillDecLineClick", {0, 3});
    EXPECT_EQ(skills.QuickRow(3), (std::array<int32_t, 4>{}));
    // The keys run from 0 to 5. These two calls lie just outside on either side and have no
    // expectation of their own: the handler has to return without touching a row that doesn't
    // exist.
    Click("onSkillDecLineClick", {1, 6});
    Click("onSkillDecLineClick", {1, -1});
}

TEST_F(SkillDialogTest, ARightClickPutsTheHoveredLearnedSkillInTheFirstFreeDeckEntry)
{
    SetEntry(0, kWindowSlash1, 1, 2);
    CMySkillList& skills = CMySkillList::GetInstance();
    // With deck 0 taken on all six keys, the first free place is deck 1 of key 0.
    for (int32_t key = 0; key < 6; ++key)
        skills.QuickRow(key) = {kWindowGuard, 0, 0, 0};
    SkillDialog_cl* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->OpenRightMenu(0)) << "nothing hovered";
    // Showing the tooltip is what makes entry 0 the hovered one. OpenRightMenu acts on that hover,
    // which is why the same call fails before it and succeeds after it.
    ASSERT_TRUE(window->ShowSlotToolTip(0));
    EXPECT_TRUE(window->OpenRightMenu(0));
    EXPECT_EQ(skills.QuickRow(0), (std::array<int32_t, 4>{kWindowGuard, kWindowSlash1, 0, 0})) << "deck 1, key 0";
    EXPECT_TRUE(skills.GetPendingSkillSlots()[0].changed);
    // The hover stays on entry 0 while its level drops to 0, so the refusal comes from the level
    // check and not from a missing hover.
    SetEntry(0, kWindowSlash1, 0, 2);
    EXPECT_FALSE(window->OpenRightMenu(0)) << "an unlearned entry";
}

TEST_F(SkillDialogTest, TheBonusDropDownsShowTheValuesInPercentAndOpenWithTheirDecks)
{
    player.SetLevel(10);
    // Rows 1, 2 and 3 share tier 0. Row 2 asks for level 50 while the player has 10, yet it keeps
    // its place in the list, so the saved bonus 3 is selected at index 2 and not at 1.
    tables.ReplaceTable<tb_Deck_Bonus>("tb_Deck_Bonus", {WindowBonusRow(1, 0, 1, 0.155f), WindowBonusRow(2, 0, 50, 0.2f),
                                                         WindowBonusRow(3, 0, 1, 0.3f), WindowBonusRow(11, 1, 1, 0.1f)});
    // The first drop-down belongs to the second deck and the next to the third. Two open decks
    // therefore enable drop-down 0 and leave 1 disabled.
    CMySkillList::GetInstance().m_nOpenDeckCount = 2;
    player.DeckBonuses().SetDeckBonusId(0, 3);
    ASSERT_NE(OpenWindow(), nullptr);
    const auto selected = Calls(SkillDialog_cl::kClassClip, "SelectedBonusDropdownMenu");
    ASSERT_GE(selected.size(), 3u);
    EXPECT_EQ(selected[0], (std::vector<std::string>{"0", "2"})) << "the third row of its tier, past one too high";
    const auto enabled = Calls(SkillDialog_cl::kClassClip, "SetBonusDropdownEnabled");
    ASSERT_GE(enabled.size(), 3u);
    EXPECT_EQ(enabled[0], (std::vector<std::string>{"0", "true"}));
    EXPECT_EQ(enabled[1], (std::vector<std::string>{"1", "false"})) << "the third deck is closed";
    Click("onBonusDropdownMenuChange", {1, 0});
    // The choice is checked in the player's bonuses, because the message alone would not show it:
    // 11 is also what the second field holds when no bonus is chosen.
    EXPECT_EQ(player.DeckBonuses().GetDeckBonusIds()[1], 11);
    CloseWindow();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U16(3).U16(11).U16(21).U16(0).Data());
}
tb_Gesture SocialGestureRow(uint16_t id, uint8_t classId)
{
    tb_Gesture row{};
    row.id = id;
    row.classId = classId;
    row.iconName = u"gesture";
    return row;
}

class SkillDialogSocialTest : public SkillDialogTest
{
protected:
    // The gesture places of the (35,3) requests sent, one list of six per request.
    std::vector<std::vector<int32_t>> SentPlaces()
    {
        // Messages other than (35,3) are skipped, since the same connection may carry other
        // requests. A request always holds all six places, so each inner list shows the whole
        // gesture bar.
        std::vector<std::vector<int32_t>> places;
        for (const Testing::PeerMessage& message : Sent())
        {
            if (message.Main() != 35 || message.Sub() != 3) continue;
            Testing::PeerReader fields = message.Reader();
            std::vector<int32_t> six;
            for (int32_t k = 0; k < 6; ++k)
                six.push_back(static_cast<int32_t>(fields.U32()));
            places.push_back(six);
        }
        return places;
    }
    std::vector<std::vector<std::string>> SocialCalls(const std::string& function) const
    {
        return Calls("SkillSocial", function);
    }
};

TEST_F(SkillDialogSocialTest, ANewItemGestureOfTheLocalPlayerIsListedAndTakesAFreePlaceAtOnce)
{
    // The gesture's class 99 is not the player's, so it can be listed only through an item.
    tables.ReplaceTable<tb_Gesture>("tb_Gesture", {SocialGestureRow(41, 99)});
    ASSERT_NE(OpenWindow(), nullptr);
    CMySkillList::GetInstance().m_aGestureSlot = {};
    // Drops whatever opening the window sent, so that the request checked below comes from the
    // item skill.
    Sent();
    player.SetItemSkills().Set({41});
    EXPECT_EQ(SocialCalls("SetSocialNumber").back(), std::vector<std::string>{"1"});
    EXPECT_EQ(SocialCalls("SocialInit").back().at(0), "0");
    EXPECT_EQ(SentPlaces(), (std::vector<std::vector<int32_t>>{{41, 0, 0, 0, 0, 0}}));
    // Taking the set skills out empties the list: the tab lists nothing more.
    player.ClearSetSkills(false);
    // The last call counts, as each redraw of the tab adds one to the log.
    EXPECT_EQ(SocialCalls("SetSocialNumber").back(), std::vector<std::string>{"0"});
}

TEST_F(SkillDialogSocialTest, PastFortyEntriesAnItemGestureIsNotListedYetTakesAFreePlace)
{
    std::vector<tb_Gesture> rows;
    // Forty gestures of the player's own class fill the list. The item gesture 41 would be the
    // next entry, so the shown number stays at 40 while the request still puts it in place 0: the
    // list's limit does not bind the bar.
    for (uint16_t id = 1; id <= 40; ++id)
        rows.push_back(SocialGestureRow(id, static_cast<uint8_t>(player.GetClassId())));
    rows.push_back(SocialGestureRow(41, 99));
    tables.ReplaceTable<tb_Gesture>("tb_Gesture", rows);
    ASSERT_NE(OpenWindow(), nullptr);
    CMySkillList::GetInstance().m_aGestureSlot = {};
    Sent();
    player.SetItemSkills().Set({41});
    EXPECT_EQ(SocialCalls("SetSocialNumber").back(), std::vector<std::string>{"40"});
    EXPECT_EQ(SentPlaces(), (std::vector<std::vector<int32_t>>{{41, 0, 0, 0, 0, 0}}));
}
// A script's deck entry lands in the decks the window reads: it shows at once and goes out when the window closes.
TEST_F(SkillDialogTest, AScriptsDeckEntryIsShownMarkedChangedAndSentWhenTheWindowCloses)
{
    ASSERT_NE(OpenWindow(), nullptr);
    Sent();
    // Opening the window draws icons too. Counting them first lets the scan below begin at the
    // first icon drawn by the script call.
    const size_t before = Calls(InGamePanel_cl::kIconManagerClip, "InsertIcon").size();
    // The program's one helper: a second would take the helper's place from the timers and the screen fades.
    VGameHelper& helper = VGameHelper::Instance();
    // The arguments are deck 1, key 3 and the skill id as text. With six keys to a deck the
    // hot-key index is 1 * 6 + 3 = 9.
    helper.SetSkillDect(1, 3, "1001");
    const auto icons = Calls(InGamePanel_cl::kIconManagerClip, "InsertIcon");
    ASSERT_GT(icons.size(), before);
    bool shown = false;
    for (size_t k = before; k < icons.size(); ++k)
        shown = shown || icons[k] == std::vector<std::string>{"4", "9", "Icon.png", "1"};
    EXPECT_TRUE(shown) << "deck 1 of key 3 is hot-key index 9";
    CloseWindow();
    const auto sent = Sent();
    ASSERT_FALSE(sent.empty());
    // The key message comes first; the deck bonuses may follow it, so only the first message is
    // checked.
    EXPECT_EQ(sent[0].Sub(), 117);
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U8(1).U16(3).U32(kWindowSlash1).U32(0).U32(0).U32(0).Data())
        << "key 3, its entry moved to the front";
}

TEST_F(SkillDialogTest, TheCardInventoryKeepsItsCountOnAReplacedPlaceAndRefusesPlacesOutsideIt)
{
    SkillDialog_cl& window = *Dialog();
    window.ClearCardInventory();
    ASSERT_NE(window.AddCard(4, kWindowLowCard), nullptr);
    // The second card replaces the first on place 4. A count raised on every call would read 2,
    // and the unique id shows that the later card won.
    ASSERT_NE(window.AddCard(4, kWindowHighCard), nullptr);
    EXPECT_EQ(window.GetCardCount(), 1) << "the same place twice";
    EXPECT_EQ(window.GetCard(4)->GetUniqueID(), static_cast<uint64_t>(kWindowHighCard));
    for (const int32_t place : {-1, 600})
    {
        SCOPED_TRACE(place);
        EXPECT_EQ(window.AddCard(place, kWindowLowCard), nullptr);
        EXPECT_EQ(window.GetCard(place), nullptr);
    }
    // A failed add must leave the count alone, which the next check confirms at 1.
    EXPECT_EQ(window.AddCard(5, 9999), nullptr) << "no record row";
    EXPECT_EQ(window.GetCardCount(), 1);
    // The two calls outside the range come first on purpose: the count has to fall from 1 to 0
    // through the removal of place 4 alone.
    window.RemoveCard(-1, true);
    window.RemoveCard(600, true);
    window.RemoveCard(4, true);
    EXPECT_EQ(window.GetCardCount(), 0);
    EXPECT_EQ(window.GetCard(4), nullptr);
}

TEST_F(SkillDialogTest, TheCardTabListsTheCardsSortedAndMarksTheOnesOnTheBar)
{
    SkillDialog_cl& window = *Dialog();
    window.ClearCardInventory();
    window.AddCard(0, kWindowLowCard);
    window.AddCard(1, kWindowHighCard);
    window.AddCard(2, kWindowBuffCard);
    // The bar's entry and the card's mounted mark are kept separately, so the test sets both.
    CMySkillList::GetInstance().m_aQuickCard[3] = {kWindowBuffCard, kWindowBuffCard};
    window.SetCardMountedByUniqueID(true, kWindowBuffCard);
    ASSERT_NE(OpenWindow(), nullptr);
    Click("onSkillChangeTab", {2});
    // One call for each of the five places on the card bar.
    EXPECT_EQ(Calls(SkillDialog_cl::kRecordCardClip, "SetCardDisabled").size(), 5u);
    EXPECT_EQ(Calls(SkillDialog_cl::kRecordCardClip, "SetCardNumber").back(), (std::vector<std::string>{"3"}));
    const auto places = [&]
    {
        std::vector<int32_t> shown;
        for (const VUserInterfaceCard* card : window.GetCardList())
            shown.push_back(card->GetExtraPosition());
        return shown;
    };
    EXPECT_EQ(places(), (std::vector<int32_t>{0, 1, 2})) << "place order";
    struct Case
    {
        int32_t sort;
        std::vector<int32_t> places;
    };
    // The places hold ranks 3, 5 and 4 and kinds 1, 2 and 4. Sort 1 puts the highest rank first
    // (5, 4, 3), sort 2 the lowest, sort 3 follows the kinds upwards and sort 4 brings the buff
    // card to the front. An unknown sort such as 9 falls back to place order.
    for (const Case& c : std::vector<Case>{{1, {1, 2, 0}}, {2, {0, 2, 1}}, {3, {0, 1, 2}}, {4, {2, 0, 1}}, {9, {0, 1, 2}}})
    {
        SCOPED_TRACE(c.sort);
        Click("onSortDropdownMenuChange", {c.sort});
        EXPECT_EQ(places(), c.places);
    }
    VScaleformValue list;
    // Reads the array the movie received, not the window's own list, so the fields handed to the
    // movie are covered as well.
    ASSERT_TRUE(DialogMovie()->GetVariable("SkillAkashic.m_arrAkashicCardData", list));
    ASSERT_EQ(list.GetArraySize(), 3u);
    VScaleformValue first;
    ASSERT_TRUE(list.GetElement(0, first));
    VScaleformValue mounted;
    ASSERT_TRUE(first.GetMember("_bMounted", mounted));
    EXPECT_FALSE(mounted.GetBool()) << "sort 9 keeps place order: the low card first, not on the bar";
    EXPECT_EQ(window.GetCardSlotOfListIndex(2), 2);
    // The fallback 0 is also a real place, so the result doesn't tell a caller that the index was
    // out of range.
    EXPECT_EQ(window.GetCardSlotOfListIndex(3), 0) << "outside the list: place 0";
    EXPECT_EQ(window.GetCardSlotOfListIndex(-1), 0);
}

TEST_F(SkillDialogTest, TheCardMenuBreaksACardAfterItsPopUpAndRegistersOnlyWithAFreePlace)
{
    SkillDialog_cl& window = *Dialog();
    window.ClearCardInventory();
    window.AddCard(0, kWindowLowCard);
    window.AddCard(1, kWindowHighCard);
    ASSERT_NE(OpenWindow(), nullptr);
    Click("onSkillChangeTab", {2});
    // Choosing 407 only opens the box. The request goes out after the answer, so the box is
    // checked before anything is sent.
    window.OnRightMenuSelect(1, 407);
    MessageBoxDialog_cl* box = GetMessageBox();
    ASSERT_EQ(box->GetCurrentBoxId(), 51);
    box->AnswerCurrent(true);
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 8);
    EXPECT_EQ(sent[0].Sub(), 5);
    // The id 6502 fits in the lower 32 bits, so the upper half is 0.
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U8(255).U16(1).U32(kWindowHighCard).U32(0).U32(1).Data())
        << "the card's place, the two halves of its unique id, one card";

    CMySkillList::GetInstance().m_aQuickCard = {{{11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}}};
    // Clearing the log leaves the menu opened next as the only RightMenuOpen call to compare.
    Container()->ClearCallLog();
    EXPECT_TRUE(window.OpenRightMenu(0));
    EXPECT_EQ(Calls(InGamePanel_cl::kIconManagerClip, "RightMenuOpen"),
              (std::vector<std::vector<std::string>>{{"Register", "31136", "false"}}))
        << "every card place is used";
    // The entry is chosen even though the bar is full. The handler has to look for a free place
    // itself and can't rely on how the menu was drawn.
    window.OnRightMenuSelect(0, 31136);
    EXPECT_TRUE(Sent().empty()) << "no free place: nothing";

    CMySkillList::GetInstance().m_aQuickCard[2] = {};
    window.OnRightMenuSelect(0, 31136);
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 39);
    // The request carries all five places, not just the new one. Place 2 was freed, so the low
    // card stands third between the ids that were already there.
    EXPECT_EQ(sent[0].Fields(), Testing::PeerFields().U32(11).U32(12).U32(kWindowLowCard).U32(14).U32(15).Data());
}
} // namespace
