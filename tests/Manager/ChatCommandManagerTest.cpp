// The chat's slash commands in the play scene: the table's words (any case) pick the command, a channel command
// selects its channel and sends its words, a whisper to a blocked name is refused, and what no command takes is
// an operator command for an operator and ordinary chat for anyone else.
#include "GameClient/Manager/CChatCommandManager.h"
#include "GameClient/Manager/CCommunityManager.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Manager/PreviewObjectHolder.h"
#include "GameClient/System/ChatCommandView.h"
#include "GameClient/UI/Character/StatusDialog_cl.h"
#include "GameClient/Table/Records/ChatToCustomizeRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "tests/Camera/CurrentPlayScene.h"
#include "tests/Scene/PlaySceneFixture.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/UITextRows.h"
#include "Platform/GamePlugin/Testing.h"
#include "Platform/UIRuntime/Testing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The command ids appear both in the table rows and in the checks, so a constant here ties a row
// to the request or pop-up expected from it.
constexpr uint32_t kChatGmNotice = 10003;
constexpr uint32_t kChatPartyInviteCommand = 100;
constexpr uint16_t kChatBlockedWhisperPopup = 55116;
constexpr uint16_t kChatDeleteFriendPopup = 2126;
constexpr uint32_t kChatFriendId = 92;

// Word slots beyond the given list are filled with "-", the table's mark for no word. Words beyond
// the row's slots are dropped.
tb_ChattingCommand ChatCommandRow(uint32_t id, int8_t level, std::vector<std::u16string> words)
{
    tb_ChattingCommand row;
    row.id = id;
    row.f2 = level;
    for (size_t slot = 0; slot < row.texts.size(); ++slot)
        row.texts[slot] = slot < words.size() ? words[slot] : u"-";
    return row;
}

// One chat request as the server received it, compared as a whole so that a wrong channel and a
// wrong text both fail the same check.
struct SentChatLine
{
    uint8_t channel = 0;
    std::u16string text;
    bool operator==(const SentChatLine&) const = default;
};

class ChatCommandManagerTest : public Testing::PlaySceneFixture
{
protected:
    void SetUp() override
    {
        PlaySceneFixture::SetUp();
        SetCurrentPanel(panel.GetPtr());
        // The rows decide which words the tests may type. "stop" and "Dance" are missing on
        // purpose of the tests that need a word no row has, and the notice row has "-" as its
        // first word, so its usable name is the second.
        characterTables->ReplaceTable("tb_ChattingCommand",
                                      std::vector<tb_ChattingCommand>{
                                          ChatCommandRow(1, 0, {u"all", u"normal"}),
                                          ChatCommandRow(3, 0, {u"p", u"party"}),
                                          ChatCommandRow(5, 0, {u"w", u"whisper"}),
                                          ChatCommandRow(101, 0, {u"leave"}),
                                          ChatCommandRow(kChatPartyInviteCommand, 0, {u"invite"}),
                                          ChatCommandRow(kChatGmNotice, 1, {u"-", u"notice", u"nt"}),
                                          ChatCommandRow(103, 0, {u"delfriend"}),
                                          ChatCommandRow(106, 0, {u"pnotice"}),
                                          ChatCommandRow(107, 0, {u"pmemo"}),
                                          ChatCommandRow(108, 0, {u"pkind"}),
                                          ChatCommandRow(2003, 0, {u"ss"}),
                                      });
        // Both pop-ups use text 901 as their message and 900 as their title, and the rows must be
        // filled in before uiText.Load hands them over.
        uiText.texts = {{900, u"Title"}, {901, u"You blocked {0}"}};
        uiText.popups[kChatBlockedWhisperPopup] = Testing::PopUpRow(kChatBlockedWhisperPopup, 1, 901, 900);
        uiText.popups[kChatDeleteFriendPopup] = Testing::PopUpRow(kChatDeleteFriendPopup, 2, 901, 900);
        UIRuntime::Testing::Reset();
        uiText.Load();
        UIManager& ui = UIManager::GetInstance();
        ui.CreateUI();
        ui.Init();
        manager.SetView(&view);
    }
    // The manager is a singleton while the view is a member of this fixture, so the view is
    // detached before it is destroyed. The player's level is reset while the base fixture still
    // has the player; its own TearDown therefore comes last.
    void TearDown() override
    {
        manager.SetView(nullptr);
        CCommunityManager::GetInstance().Clear();
        player->Permission().SetLevel(0);
        UIManager::GetInstance().Deinit();
        PlaySceneFixture::TearDown();
    }
    std::vector<SentChatLine> NormalLines()
    {
        std::vector<SentChatLine> lines;
        // The comma runs CountRequests first and drops its count; the loop goes over what
        // ReceivedOf returns. The same pattern is used for the other request kinds below.
        for (const auto& message : (CountRequests(7, 1), Peer().ReceivedOf(7, 1)))
        {
            Testing::PeerReader reader = message.Reader();
            SentChatLine line;
            // The reads must follow the order of the message: the channel byte, then the text.
            line.channel = reader.U8();
            line.text = reader.WStr();
            lines.push_back(line);
        }
        return lines;
    }
    // An operator command carries its whole text, slash included, as one string.
    std::vector<std::u16string> OperatorCommands()
    {
        std::vector<std::u16string> texts;
        for (const auto& message : (CountRequests(7, 10), Peer().ReceivedOf(7, 10)))
            texts.push_back(message.Reader().WStr());
        return texts;
    }
    // The dialog is dereferenced unchecked, so this may be called only after SetUp has created the
    // UI.
    ChattingDialog_cl& Chat() { return *FindDialog<ChattingDialog_cl>(); }
    // The three fields stand in the order in which Profiles reads them from the message: the kind
    // byte, then the notice, then the memo.
    struct SentProfile
    {
        uint8_t kind = 0;
        std::u16string notice;
        std::u16string memo;
        bool operator==(const SentProfile&) const = default;
    };
    std::vector<SentProfile> Profiles()
    {
        std::vector<SentProfile> profiles;
        for (const auto& message : (CountRequests(3, 119), Peer().ReceivedOf(3, 119)))
        {
            Testing::PeerReader reader = message.Reader();
            SentProfile profile;
            profile.kind = reader.U8();
            profile.notice = reader.WStr();
            profile.memo = reader.WStr();
            profiles.push_back(profile);
        }
        return profiles;
    }

    CChatCommandManager& manager = CChatCommandManager::GetInstance();
    ChatCommandView view;
    Testing::UITextRows uiText;
};

TEST_F(ChatCommandManagerTest, AnUpperCasePartyWordSendsItsSpacedWordsJoinedOnThePartyChannel)
{
    // The party channel needs a party, which the play scene fixture is expected to provide;
    // without one the test stops here.
    ASSERT_TRUE(CParty::GetInstance().IsParty());
    EXPECT_TRUE(manager.ExecuteCommand(u"/PARTY   w1    w2"));
    EXPECT_EQ(Chat().GetInputChannel(), 1) << "without the chat movie the selection changes nothing";
    // The upper-case word matches the table's "party", row 3 sends on channel 3, and the runs of
    // spaces between the words shrink to one.
    EXPECT_EQ(NormalLines(), (std::vector<SentChatLine>{{3, u"w1 w2"}}));
}

TEST_F(ChatCommandManagerTest, AChannelWordAloneSelectsTheChannelAndSendsNothing)
{
    EXPECT_TRUE(manager.ExecuteCommand(u"/all"));
    EXPECT_EQ(Chat().GetInputChannel(), 1);
    EXPECT_TRUE(NormalLines().empty());
}

TEST_F(ChatCommandManagerTest, OnlyTheFirstLineIsRead)
{
    // The text after the line break is a valid command itself, so a second line sent by mistake
    // would show up as another message on channel 1.
    EXPECT_TRUE(manager.ExecuteCommand(u"/all hello\r\n/all again"));
    EXPECT_EQ(NormalLines(), (std::vector<SentChatLine>{{1, u"hello"}}));
}

TEST_F(ChatCommandManagerTest, AnUnknownSlashWordIsChatForAPlayerAndAnOperatorCommandForAnOperator)
{
    player->Permission().SetLevel(0);
    // False tells the caller that nothing took the text, so it may go out as chat. For an operator
    // the same text returns true because it was sent to the server, with its capital letter and
    // both spaces kept.
    EXPECT_FALSE(manager.ExecuteCommand(u"/Dance  now"));
    EXPECT_TRUE(OperatorCommands().empty());
    player->Permission().SetLevel(1);
    EXPECT_TRUE(manager.ExecuteCommand(u"/Dance  now"));
    EXPECT_EQ(OperatorCommands(), (std::vector<std::u16string>{u"/Dance  now"})) << "the text as typed";
}

TEST_F(ChatCommandManagerTest, AnOperatorAliasGoesOutUnderTheWordTheServerKnows)
{
    player->Permission().SetLevel(1);
    // "/NT" matches the row's third word in any case. The alias is replaced by the row's first
    // real word, "notice", since the slot before it holds only "-"; the arguments follow
    // unchanged.
    EXPECT_TRUE(manager.ExecuteCommand(u"/NT hello all"));
    EXPECT_TRUE(manager.ExecuteCommand(u"/notice hello"));
    EXPECT_EQ(OperatorCommands(), (std::vector<std::u16string>{u"/notice hello all", u"/notice hello"}));
}

TEST_F(ChatCommandManagerTest, ACommandAboveThePlayersLevelIsLeftToTheServer)
{
    // The new table holds just this row, with level 2. Level 0 gets false, and level 1 is still
    // too low for the client to run the command but is enough to pass it on as an operator
    // command, so the text goes out and no invitation does.
    characterTables->ReplaceTable("tb_ChattingCommand",
                                  std::vector<tb_ChattingCommand>{ChatCommandRow(kChatPartyInviteCommand, 2, {u"invite"})});
    player->Permission().SetLevel(0);
    EXPECT_FALSE(manager.ExecuteCommand(u"/invite Wren"));
    player->Permission().SetLevel(1);
    EXPECT_TRUE(manager.ExecuteCommand(u"/invite Wren"));
    EXPECT_EQ(CountRequests(18, 1), 0u) << "no invitation from the client";
    EXPECT_EQ(OperatorCommands(), (std::vector<std::u16string>{u"/invite Wren"}));
}

TEST_F(ChatCommandManagerTest, StopIsAGestureOutsideMazesAndLeftToTheFallbackInAMazeOfAnotherType)
{
    // No table row has this word, so the first true comes from the gesture. Inside the maze the
    // gesture no longer takes it, and the result depends on the operator level as for any unknown
    // word.
    EXPECT_TRUE(manager.ExecuteCommand(u"/stop"));
    EnterMaze(10001, 5);
    EXPECT_FALSE(manager.ExecuteCommand(u"/stop")) << "not a gesture here: chat for a player";
    player->Permission().SetLevel(1);
    EXPECT_TRUE(manager.ExecuteCommand(u"/stop"));
    EXPECT_EQ(OperatorCommands(), (std::vector<std::u16string>{u"/stop"}));
}

TEST_F(ChatCommandManagerTest, AWhisperToABlockedNameOpensItsPopUpAndLeavesTheChannel)
{
    // The block is entered under the name that the command types, as the whisper knows its target
    // only by name.
    STBlockInfo wren;
    wren.characterId = 91;
    wren.name = u"Wren";
    CCommunityManager::GetInstance().AddBlock(wren);
    // The channel is put to 1 beforehand so that the check after the command has a known value to
    // compare with.
    Chat().SetDropdownSelected(1, {});
    EXPECT_TRUE(manager.ExecuteCommand(u"/w Wren hi there"));
    EXPECT_EQ(GetMessageBox()->GetCurrentBoxId(), kChatBlockedWhisperPopup);
    EXPECT_EQ(Chat().GetInputChannel(), 1);
    // Refused does not mean unhandled: the command returns true, so the text is not sent as chat
    // either, and no whisper request leaves the client.
    EXPECT_EQ(CountRequests(7, 2), 0u);
    CCommunityManager::GetInstance().Clear();
}

TEST_F(ChatCommandManagerTest, AWhisperSelectsItsTargetAndSendsTheRestOfTheWords)
{
    EXPECT_TRUE(manager.ExecuteCommand(u"/whisper Wren hi  there"));
    EXPECT_EQ(Chat().GetInputChannel(), 1) << "without the chat movie the selection changes nothing";
    const auto whispers = (CountRequests(7, 2), Peer().ReceivedOf(7, 2));
    // Stops the test before whispers[0] is read if nothing was sent.
    ASSERT_EQ(whispers.size(), 1u);
    Testing::PeerReader reader = whispers[0].Reader();
    // The message holds three strings: an empty one, the target's name and the text. The first
    // word after the command becomes the target, and the double space between the others becomes a
    // single one.
    EXPECT_EQ(reader.WStr(), u"");
    EXPECT_EQ(reader.WStr(), u"Wren");
    EXPECT_EQ(reader.WStr(), u"hi there");
}

TEST_F(ChatCommandManagerTest, LeavingThePartyTakesNoArgument)
{
    // With an argument the command is still consumed, so the text does not turn into chat, but the
    // party is not left. The count of 1 afterwards therefore belongs to the bare command alone.
    EXPECT_TRUE(manager.ExecuteCommand(u"/leave now"));
    EXPECT_EQ(CountRequests(18, 5), 0u);
    EXPECT_TRUE(manager.ExecuteCommand(u"/leave"));
    EXPECT_EQ(CountRequests(18, 5), 1u);
}

TEST_F(ChatCommandManagerTest, DeletingAFriendAsksFirstAndTheConfirmationAsksTheServer)
{
    ShowMessageBoxes();
    uiText.Load();
    CommunityFriendInfo ash{.characterId = kChatFriendId, .name = u"Ash", .relationState = CommunityFriendInfo::kFriend};
    CCommunityManager::GetInstance().AddFriend(ash);
    // The name is looked up among the friends, where only Ash was added, so no pop-up opens for
    // Cai.
    EXPECT_TRUE(manager.ExecuteCommand(u"/delfriend Cai")) << "not a friend: nothing asked";
    EXPECT_NE(GetMessageBox()->GetCurrentBoxId(), kChatDeleteFriendPopup);
    EXPECT_TRUE(manager.ExecuteCommand(u"/delfriend Ash"));
    ASSERT_EQ(GetMessageBox()->GetCurrentBoxId(), kChatDeleteFriendPopup);
    EXPECT_EQ(CountRequests(25, 21), 0u) << "nothing before the answer";
    // The answer is what triggers the request: the pop-up has to be the current box, which the
    // assert above makes certain, before it can be confirmed.
    GetMessageBox()->AnswerCurrent(true);
    const auto removals = (CountRequests(25, 21), Peer().ReceivedOf(25, 21));
    ASSERT_EQ(removals.size(), 1u);
    Testing::PeerReader reader = removals[0].Reader();
    // The name typed in the command goes out as the friend's character id, followed by a zero
    // byte.
    EXPECT_EQ(reader.U32(), kChatFriendId);
    EXPECT_EQ(reader.U8(), 0u);
    ASSERT_NE(CCommunityManager::GetInstance().FindFriend(kChatFriendId), nullptr) << "until the server answers";
}

TEST_F(ChatCommandManagerTest, ADeclinedFriendRemovalSendsNothing)
{
    ShowMessageBoxes();
    uiText.Load();
    CommunityFriendInfo ash{.characterId = kChatFriendId, .name = u"Ash", .relationState = CommunityFriendInfo::kFriend};
    CCommunityManager::GetInstance().AddFriend(ash);
    EXPECT_TRUE(manager.ExecuteCommand(u"/delfriend Ash"));
    // Declining must drop the pending removal, so the request count stays at 0 even though the
    // command itself returned true.
    GetMessageBox()->AnswerCurrent(false);
    EXPECT_EQ(CountRequests(25, 21), 0u);
}

TEST_F(ChatCommandManagerTest, EachProfileCommandSendsTheWholeProfile)
{
    ASSERT_NE(FindDialog<StatusDialog_cl>(), nullptr);
    // Each command changes one field and sends it with the others as they stand: the memo goes out
    // with the notice set before it, and the kind with both. Four commands give three messages, as
    // the last has no argument.
    EXPECT_TRUE(manager.ExecuteCommand(u"/pnotice hello"));
    EXPECT_TRUE(manager.ExecuteCommand(u"/pmemo fishing"));
    EXPECT_TRUE(manager.ExecuteCommand(u"/pkind 3"));
    EXPECT_TRUE(manager.ExecuteCommand(u"/pkind")) << "no argument: consumed, nothing sent";
    // A kind never chosen goes out as 255.
    EXPECT_EQ(Profiles(), (std::vector<SentProfile>{{255, u"hello", u""}, {255, u"hello", u"fishing"},
                                                    {3, u"hello", u"fishing"}}));
}

TEST_F(ChatCommandManagerTest, ATargetScreenShotPicturesThePlayerInTheCaptureFolderAndIsChatForAPlayer)
{
    // The result is dropped; taking the list here keeps earlier pictures out of the count of one
    // below.
    Platform::Testing::TakeSavedMoverPictures();
    EXPECT_FALSE(manager.ExecuteCommand(u"/ss")) << "never handled: a player's text goes on as chat";
    const std::vector<std::string> pictures = Platform::Testing::TakeSavedMoverPictures();
    ASSERT_EQ(pictures.size(), 1u);
    const std::string name = pictures[0].substr(pictures[0].find_last_of('/') + 1);
    EXPECT_EQ(name.rfind("QMTargetScreenShot_", 0), 0u) << name;
    // The time in the name differs on each run, so only its length is compared: 19 characters of
    // prefix, 17 of date and time and 4 of extension make 40. The date in the sample has no
    // meaning of its own.
    EXPECT_EQ(name.size(), std::string("QMTargetScreenShot_20261220-15-37-21.png").size()) << name;
    EXPECT_NE(pictures[0].find("/Capture/"), std::string::npos) << pictures[0];
    player->Permission().SetLevel(1);
    EXPECT_TRUE(manager.ExecuteCommand(u"/ss"));
    EXPECT_EQ(OperatorCommands(), (std::vector<std::u16string>{u"/ss"})) << "an operator's goes to the server too";
}

TEST_F(ChatCommandManagerTest, ATargetScreenShotOfAllFramesRunsThePlayersCaptureUntilStop)
{
    // The capture is tried with the test client setting on and an operator's level. The setting
    // belongs to the fixture's general object and is put back at the end.
    general.m_iTestClient = 1;
    player->Permission().SetLevel(1);
    EXPECT_TRUE(manager.ExecuteCommand(u"/ss all 10"));
    // Frame 0 means the capture has begun, and -1 that none is running, which is what "stop" must
    // bring back.
    EXPECT_EQ(player->AnimationCapture().GetFrame(), 0);
    EXPECT_TRUE(manager.ExecuteCommand(u"/ss stop"));
    EXPECT_EQ(player->AnimationCapture().GetFrame(), -1);
    general.m_iTestClient = 0;
}

// A target screenshot of a furniture item places the piece where the player stands, hides the player and arms the
// shot with the picture's file name; another piece takes the place of the first; an item that names no furniture
// brings the player back and hides the preview. Without an active game scene there is no preview to fill.
TEST_F(ChatCommandManagerTest, ATargetScreenShotOfAFurnitureItemPlacesThePieceWhereThePlayerStandsAndHidesThePlayer)
{
    constexpr uint32_t kStoolItem = 75101;
    constexpr uint32_t kLampItem = 75102;
    constexpr uint32_t kPlainItem = 75103;
    // The two boxes differ in height, 20 against 60, so the height alone later tells which model
    // the preview shows.
    root.Write("Preview/Stool.model", "bbox -10 -10 0 10 10 20\n");
    root.Write("Preview/Lamp.model", "bbox -5 -5 0 5 5 60\n");
    // ReplaceTable swaps the whole table, so the weapon rows are taken along before the furniture
    // items are added to them.
    std::vector<tb_Item> items = Testing::WeaponItemRows(kWeaponItem).items;
    // Each pair is an item id and the furniture it names; 0 means none, which makes the third item
    // the plain one.
    for (const auto& [id, furniture] : {std::pair{kStoolItem, 1u}, std::pair{kLampItem, 2u}, std::pair{kPlainItem, 0u}})
    {
        tb_Item item;
        item.id = id;
        item.furnitureId = furniture;
        items.push_back(item);
    }
    characterTables->ReplaceTable("tb_Item", items);
    tb_Myroom_Furniture stool;
    stool.id = 1;
    stool.modelName = u"Preview/Stool";
    tb_Myroom_Furniture lamp = stool;
    lamp.id = 2;
    lamp.modelName = u"Preview/Lamp";
    characterTables->ReplaceTable("tb_Myroom_Furniture", std::vector<tb_Myroom_Furniture>{stool, lamp});
    // A position away from the origin, so that a preview left at its default place would fail the
    // check below.
    player->SetPosition(hkvVec3(120, -40, 5));

    EXPECT_FALSE(manager.ExecuteCommand(u"/ss 75101")) << "never handled";
    EXPECT_NE(player->GetVisibleBitmask(), 0u) << "no active scene: no preview, the player stays";

    // From here on there is an active scene, and the command that had no effect above is run
    // again. It still returns false, because the screenshot does its work without claiming the
    // text.
    Testing::CurrentPlayScene& current = Testing::CurrentPlayScene::MakeCurrent();
    current.ActivateCommonScene();
    PreviewObjectHolder* holder = current.GetPreviewObjectHolder();
    ASSERT_NE(holder, nullptr) << "the common scene holds a preview while it is active";
    EXPECT_FALSE(manager.ExecuteCommand(u"/ss 75101"));
    // Both asserts guard the reads that follow: the preview object must exist and its model must
    // be loaded before position and visibility can be asked for.
    ASSERT_NE(holder->GetPreviewObject(), nullptr);
    ASSERT_TRUE(holder->GetPreviewObject()->HasVisual());
    EXPECT_EQ(holder->GetPreviewObject()->GetPosition(), hkvVec3(120, -40, 5)) << "where the player stands";
    EXPECT_NE(holder->GetPreviewObject()->GetMainEntity()->GetVisibleBitmask(), 0u) << "shown";
    EXPECT_EQ(player->GetVisibleBitmask(), 0u) << "the player is hidden for the picture";
    // The shot is copied, so these checks keep the stool's data; the later check asks the holder
    // anew to see the lamp's.
    const PreviewObjectHolder::PendingShot shot = holder->GetPendingShot();
    EXPECT_EQ(shot.itemId, static_cast<int32_t>(kStoolItem));
    const std::string file = shot.fileName.substr(shot.fileName.find_last_of('/') + 1);
    EXPECT_EQ(file.rfind("QMTargetScreenShot_", 0), 0u) << shot.fileName;
    EXPECT_TRUE(file.ends_with(".png")) << shot.fileName;
    EXPECT_NE(shot.fileName.find("/Capture/"), std::string::npos) << shot.fileName;

    // The player is already hidden and a preview is already placed at this point, so this tests
    // the exchange of one piece for another rather than a first placement.
    EXPECT_FALSE(manager.ExecuteCommand(u"/ss 75102"));
    EXPECT_EQ(holder->GetPendingShot().itemId, static_cast<int32_t>(kLampItem));
    EXPECT_NEAR(holder->GetPreviewObject()->GetHeight(), 60.0f, 0.01f) << "the lamp took the stool's place";

    // Item 75103 exists but names furniture 0. The two visibility masks must swap: the player's
    // becomes non-zero again and the preview's goes to zero.
    EXPECT_FALSE(manager.ExecuteCommand(u"/ss 75103"));
    EXPECT_NE(player->GetVisibleBitmask(), 0u) << "an item without furniture shows the player again";
    EXPECT_EQ(holder->GetPreviewObject()->GetMainEntity()->GetVisibleBitmask(), 0u) << "and hides the preview";
    // The holder is freed with the scene, so the pointer taken above must not be used after this
    // line; the check asks the scene for it again.
    current.DeactivateCommonScene();
    EXPECT_EQ(current.GetPreviewObjectHolder(), nullptr) << "freed when the scene ends";
    Testing::CurrentPlayScene::End();
}

TEST_F(ChatCommandManagerTest, AChatMacroRunsItsCommandOrGoesOutAsNormalChat)
{
    CChattingOption& options = COptionManager::GetInstance().GetChatOption();
    // Slots 0 to 2 cover the three outcomes, and slot 3 is left unset to be the empty macro.
    options.SetMacroMessage(0, u"/p heading  out");
    options.SetMacroMessage(1, u"hello all");
    options.SetMacroMessage(2, u"/unknown word");
    // Macro 0 runs as a party command on channel 3 with its double space reduced. Macro 2 starts
    // with a slash, but no row knows the word and the player is no operator, so it goes out on
    // channel 1 with the slash still there.
    Chat().SendMacro(0);
    Chat().SendMacro(1);
    Chat().SendMacro(2);
    Chat().SendMacro(3);
    EXPECT_EQ(NormalLines(), (std::vector<SentChatLine>{{3, u"heading out"}, {1, u"hello all"}, {1, u"/unknown word"}}))
        << "a command, a plain line, a slash text no command takes; an empty macro sends nothing";
    // The options are held by a singleton and would carry these macros into later tests.
    for (int32_t macro = 0; macro < 3; ++macro)
        options.SetMacroMessage(macro, u"");
}
} // namespace
