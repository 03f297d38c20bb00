// The NPC talk over the shipped "NPC_conv" movie, opened for an NPC of the test tables: the speech chain (an
// unavailable speech passed over, the history, loops in the table data stopped, the main script told of the
// chain's last speech), the released keys in every talk state, the quest list's talk order, accepting with its
// 5-second guard, the talk event, the room checks, the choice reward of the source slot, the function buttons by
// type and the league founding's level check.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "GameClient/Camera/CutSceneManager_cl.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/World/CNpc.h"
#include "GameClient/Manager/CCustomerGradeMgr.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/System/ProcessObjects.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkDialog_cl.h"
#include "GameClient/UI/Quest/NPCTalkQuestOrder.h"
#include "Platform/Engine/IVScriptManager.h"
#include "Platform/Engine/VScriptInstance.h"
#include "Platform/OS/Testing.h"
#include "tests/Support/CharacterTables.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PeerSocket.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Runs one NPC talk dialog against small hand-made tables and checks it from three sides: its own
// state, the calls recorded for its movie and the messages that reach a test peer. The fixture
// builds the tables, texts, connection, player, NPC and quests in that order, since the later ones
// look up or keep rows of the earlier ones. A test then opens the talk through Talk(), drives it
// by direct calls, keys or movie callbacks, and reads the results through Last(), Calls() and
// Sent(). The quest and credit managers and the process object outlive a test, so TearDown empties
// what was put into them.
constexpr uint32_t kTalkNpcRow = 301;
// The world object's id, separate from the table row 301: the dialog reports 3001 as its NPC,
// while episodes, conditions and the talk event's packet name the NPC by 301.
constexpr uint32_t kTalkNpcId = 3001;
constexpr uint32_t kTalkNpcName = 311;
// The greeting chain 1 -> 2 -> 3, whose second speech has no speaker; a loop 20 -> 21 -> 20; a chain 501 -> 503.
constexpr uint32_t kTalkGreeting = 1;
constexpr uint32_t kTalkLoopStart = 20;
constexpr uint32_t kTalkScriptChain = 501;
// A loop 22 -> 23 -> 22 of speeches without a speaker.
constexpr uint32_t kTalkSilentLoop = 22;
// Episodes of the talk NPC: to accept, with a talk condition here, in progress given here, to complete.
constexpr uint32_t kTalkAcceptable = 9101;
constexpr uint32_t kTalking = 9102;
constexpr uint32_t kTalkGiven = 9104;
constexpr uint32_t kTalkCompletable = 9103;
constexpr uint32_t kTalkCondition = 801;
// Items: a common sword and a costume coat.
constexpr uint32_t kTalkSword = 71001;
constexpr uint32_t kTalkCoat = 71002;
constexpr uint32_t kTalkScript = 71900;
// The NPC rows of the function table: row 400 + type holds the type in its first slot.
constexpr uint32_t kTalkFunctionRowBase = 400;
// The talk NPC's credit: grades 0 to 5, grade g needing 100 x g points.
constexpr uint16_t kTalkCreditKey = 9;

// Grade 3, for example, gets id 9 * 10 + 3 = 93 and needs 300 points. The ids stay distinct as
// long as the grade has one digit.
tb_Customer_Grade TalkGradeRow(uint8_t grade)
{
    tb_Customer_Grade row;
    row.id = static_cast<uint16_t>(kTalkCreditKey * 10 + grade);
    row.f2 = kTalkCreditKey;
    row.f3 = grade;
    row.f4 = static_cast<uint16_t>(100 * grade);
    row.f5 = 5;
    return row;
}

// A next id of 0 ends the chain, and a speaker of 0 makes the dialog pass over the speech. The
// text is not stored here but named by its id in the speech string table.
tb_Speech TalkSpeechRow(uint32_t id, uint32_t next, uint32_t speaker, uint32_t text)
{
    tb_Speech row;
    row.id = id;
    row.f5_7[1] = next;
    row.f12_14[0] = speaker;
    row.f12_14[2] = text;
    row.f15 = u"0";
    return row;
}

tb_Speech_String TalkSpeechText(uint32_t id, const std::u16string& text)
{
    tb_Speech_String row;
    row.id = id;
    row.text = text;
    return row;
}

// The function type goes into index 1 of exchangeGroups, the first place the dialog makes a button
// from; index 0 keeps its default. The parameter comes back as the third value of the button's
// entry, so a row made with type 1 and parameter 33 yields a shop entry holding 33.
tb_NPC TalkNpcRow(uint32_t id, uint8_t firstFunction, uint16_t parameter = 0)
{
    tb_NPC row = Testing::NpcRow(id, kTalkNpcName);
    row.f11 = 1;
    row.creditKey = kTalkCreditKey;
    row.exchangeGroups[1] = firstFunction;
    row.serviceValues[0] = parameter;
    row.f33_34[0] = kTalkGreeting;
    row.f35 = u"0";
    row.f52_56[0] = u"npc_marta";
    return row;
}

// Giver and reporter are both the talk NPC's row, so the episode belongs to this NPC at its start
// and at its end. All five speech entries begin the greeting chain, which gives each stage
// something to say; tests that need another chain overwrite one entry, index 0 for the accept talk
// and index 4 for the speech after accepting.
tb_Quest_Episode TalkEpisodeRow(uint32_t id, uint8_t type, uint8_t level = 0)
{
    tb_Quest_Episode row;
    row.id = id;
    row.episodeType = type;
    row.requiredLevel = level;
    row.giverNpcId = kTalkNpcRow;
    row.reporterNpcId = kTalkNpcRow;
    for (size_t i = 0; i < 5; ++i)
        row.f40_50[i] = kTalkGreeting;
    return row;
}

tb_Item TalkItemRow(uint32_t id, uint32_t classify)
{
    tb_Item row;
    row.id = id;
    row.Item_Classify = classify;
    row.Item_Script_ID = kTalkScript;
    // With a stack of one, two swords need two slots. The room check depends on this: with a
    // larger stack both could share the one free slot.
    row.maxStack = 1;
    return row;
}

Testing::CharacterTableRows TalkRows()
{
    Testing::CharacterTableRows rows;
    rows.npcs = {TalkNpcRow(kTalkNpcRow, 1, 7)};
    // Types 7 and 15 are left out because their rows are made separately below. The parameter 33
    // differs from the 7 of the main talk NPC, so the entries show which row they were read from.
    for (const uint8_t type : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19})
        rows.npcs.push_back(TalkNpcRow(kTalkFunctionRowBase + type, type, 33));
    // Row 415 holds the shop in its first place and type 15 in its second, to show that the list
    // stops there and keeps what came before. No parameter is passed, hence the 0 in the expected
    // shop entry.
    tb_NPC stops = TalkNpcRow(kTalkFunctionRowBase + 15, 1);
    stops.exchangeGroups[2] = 15;
    stops.f27 = 2;
    // The league row also has no parameter. The 1 and 5 in its two expected entries therefore come
    // from the dialog and not from the row.
    tb_NPC league = TalkNpcRow(kTalkFunctionRowBase + 7, 7);
    rows.npcs.push_back(stops);
    rows.npcs.push_back(league);
    tb_NPC_Script name;
    name.id = kTalkNpcName;
    name.name = u"Marta";
    rows.npcNames = {name};
    // The link to the talk condition is what lifts this episode to the head of the quest list; by
    // its type 2 and its progress status alone it would rank last of the four.
    tb_Quest_Episode talking = TalkEpisodeRow(kTalking, 2);
    talking.questIds[0] = kTalkCondition;
    tb_Quest_Episode accept = TalkEpisodeRow(kTalkAcceptable, 0);
    // Two swords given on accepting.
    accept.f58_59 = {1, 1};
    accept.f60_61 = {kTalkSword, kTalkSword};
    tb_Quest_Episode complete = TalkEpisodeRow(kTalkCompletable, 1);
    // Class rewards 71, 72 (no row) and 73.
    complete.rewardChoiceFlag = 2;
    complete.rewardChoiceIds = {71, 72, 73, 0, 0};
    rows.questEpisodes = {accept, talking, complete, TalkEpisodeRow(kTalkGiven, 3)};
    tb_Item_Classify common;
    common.id = 1;
    common.inventoryKind = 0;
    tb_Item_Classify costume;
    costume.id = 2;
    costume.inventoryKind = 2;
    rows.classifications = {common, costume};
    rows.items = {TalkItemRow(kTalkSword, 1), TalkItemRow(kTalkCoat, 2)};
    tb_item_script script;
    script.id = kTalkScript;
    script.iconName = u"sword";
    script.itemName = u"Sword";
    rows.itemScripts = {script};
    return rows;
}

// The same item is set for every class, so the reward resolves whatever class the player has.
tb_Quest_Reward TalkClassReward(uint16_t id, uint32_t item)
{
    tb_Quest_Reward row;
    row.id = id;
    row.classItemIds.fill(item);
    return row;
}

// Holds the world around the dialog. Members are built in the order they are declared and
// destroyed in reverse: the tables come first, so they exist before the objects and the player and
// are still there when those go. The player reference needs the object manager declared above it.
// Each test gets a new fixture and thus new tables, so a row changed by one test does not carry
// over to the next.
class NPCTalkDialogTest : public Testing::DialogFixture<NPCTalkDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        // Speeches 2, 22 and 23 have speaker 0. From speech 1 the dialog therefore shows only 1
        // and 3, and the loop of 22 and 23 has nothing to show at all, while 20 and 21 form a loop
        // that can be shown.
        tables.ReplaceTable<tb_Speech>(
            "tb_Speech", {TalkSpeechRow(1, 2, kTalkNpcRow, 101), TalkSpeechRow(2, 3, 0, 102), TalkSpeechRow(3, 0, kTalkNpcRow, 103),
                          TalkSpeechRow(20, 21, kTalkNpcRow, 101), TalkSpeechRow(21, 20, kTalkNpcRow, 103), TalkSpeechRow(22, 23, 0, 101),
                          TalkSpeechRow(23, 22, 0, 101),
                          TalkSpeechRow(501, 502, kTalkNpcRow, 101), TalkSpeechRow(502, 503, kTalkNpcRow, 101),
                          TalkSpeechRow(503, 0, kTalkNpcRow, 103)});
        tables.ReplaceTable<tb_Speech_String>(
            "tb_Speech_String", {TalkSpeechText(101, u"Welcome"), TalkSpeechText(102, u"(the wind)"), TalkSpeechText(103, u"Farewell")});
        tb_Quest_Condition talk;
        talk.id = kTalkCondition;
        talk.questKind = 0;
        // The target is matched by table row, 301, and not by the object id 3001.
        talk.targetId = kTalkNpcRow;
        talk.f9 = kTalkGreeting;
        tables.ReplaceTable<tb_Quest_Condition>("tb_Quest_Condition", {talk});
        tables.ReplaceTable<tb_Customer_Grade>("tb_Customer_Grade", {TalkGradeRow(0), TalkGradeRow(1), TalkGradeRow(2),
                                                                     TalkGradeRow(3), TalkGradeRow(4), TalkGradeRow(5)});
        tables.ReplaceTable<tb_Quest_Reward>("tb_Quest_Reward", {TalkClassReward(71, kTalkSword), TalkClassReward(73, kTalkSword)});
        // The message box tests read the open box back by id, so the ids need popup rows: 52264 is
        // the one expected for the missing bag room and 21000 the one for the league's level.
        for (const uint16_t id : {52264, 52294, 21000, 21001})
        {
            popups[id].id = id;
            popups[id].buttonCount = 1;
        }
        uiStrings[701] = u"Shop";
        uiStrings[21002] = u"Grade {0}";
        uiStrings[21027] = u"Reached";
        uiStrings[21028] = u"Ahead";
        // Loaded only after the strings above are entered, so that the captions and grade texts
        // the tests compare are among them.
        uiText.Load();
        ASSERT_TRUE(ConnectPeer());
        // As start-up binds it: the talk asks the process's cut-scene manager.
        GetUIEnvironment().isCutScenePlaying = [] { return g_Process.IsCutScenePlaying(); };
        // Level 30 is above the league's limit of twenty, so only the test that lowers the level
        // meets that refusal.
        player.SetClassId(1);
        player.SetLevel(30);
        // The quests hold table rows: taken again after the last reload (the texts' too), before the NPC asks for
        // its quest mark.
        quests.ClearQuestData();
        npc = objects.CreateNpc(hkvVec3(0, 100, 0), kTalkNpcId, kTalkNpcRow, "");
        ASSERT_NE(npc, nullptr);
        inventory = FindDialog<InventoryDialog_cl>();
        ASSERT_NE(inventory, nullptr);
        // Cleared once more after the NPC is made, so the four episodes added next are the whole
        // quest data and the order test can compare the list exactly.
        quests.ClearQuestData();
        // The four are added in an order that differs from the talk order, so a list left unsorted
        // would fail the order test.
        quests.AddEpisode(kTalkAcceptable, CQuestMgr::kEpisodeIssue);
        quests.AddEpisode(kTalking, CQuestMgr::kEpisodeProgress);
        quests.AddEpisode(kTalkGiven, CQuestMgr::kEpisodeProgress);
        // Added as in progress and then set to done by hand, which makes it ready to complete
        // without playing through its conditions.
        quests.AddEpisode(kTalkCompletable, CQuestMgr::kEpisodeProgress)->status = CQuestMgr::kEpisodeDone;
    }
    void TearDown() override
    {
        // The talk is closed while its NPC still exists, because closing clears the flag that
        // opening set on that object. The dialog may be missing or already closed, depending on
        // how the test ended.
        if (Dialog() && Dialog()->IsOpen()) Dialog()->CloseTalk();
        for (const int32_t kind : {InventoryDialog_cl::kBagContainer, InventoryDialog_cl::kCostumeContainer})
            inventory->ClearKind(kind);
        // A failed ASSERT leaves a test at once, possibly with a cut-scene still running, so the
        // process-wide manager is dropped here as well.
        g_Process.cutSceneManager.reset();
        // The episodes point into the table rows, so they are let go while the fixture's tables
        // still exist.
        quests.ClearQuestData();
        CCustomerGradeMgr::GetInstance().Clear();
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        DialogFixture::TearDown();
    }

    // Hands the NPC to the dialog as its opening data and runs the pending work before returning.
    // The result can be a dialog that is closed again, as with a null NPC, so callers check
    // IsOpen() as well as the pointer. The call toggles: tests that open the talk more than once
    // close it in between.
    NPCTalkDialog_cl* Talk(CNpc* with)
    {
        panel->Toggle(NPCTalkDialog_cl::kDialogType, with);
        PumpAndUpdate();
        return Dialog();
    }
    NPCTalkDialog_cl* Talk() { return Talk(npc); }
    // Gives the arguments of the latest call only. If the movie function was never called, the
    // single text "(not called)" comes back, so a comparison fails with a readable message instead
    // of reading an empty list.
    std::vector<std::string> Last(const std::string& function) const
    {
        const auto calls = Calls(NPCTalkDialog_cl::kRootClip, function);
        return calls.empty() ? std::vector<std::string>{"(not called)"} : calls.back();
    }
    // Takes what has arrived since the previous call. A second use therefore counts only newer
    // messages: the accept test reads one message, then one again, and not two.
    std::vector<Testing::PeerMessage> Sent() { return Testing::SentBeforeMarker(socket, Peer()); }
    // Fills every slot of a kind but the last `free` with swords.
    void Fill(int32_t kind, int32_t free)
    {
        // With N slots and one to stay free, slots 0 to N - 2 are filled. An ASSERT in here ends
        // only this helper, not the test that called it, though the failure is still recorded.
        const ItemSlotArray* slots = inventory->GetSlotArray(kind);
        ASSERT_NE(slots, nullptr);
        STItemInfo sword;
        sword.itemId = static_cast<int32_t>(kTalkSword);
        sword.count = 1;
        for (int32_t slot = 0; slot < slots->GetSize() - free; ++slot)
            ASSERT_TRUE(inventory->UpdateSlotItem(kind, slot, sword));
    }
    int32_t OpenBox() const { return GetMessageBox()->GetCurrentBoxId(); }

    const Testing::CharacterTables tables{TalkRows()};
    CObjectMng objects;
    CMyPlayer& player = Testing::MakeLocalPlayer(objects, 7, "Rowan");
    CNpc* npc = nullptr;
    InventoryDialog_cl* inventory = nullptr;
    CQuestMgr& quests = CQuestMgr::GetInstance();
    Testing::LogCapture& log = CaptureLog();
};

// Opening leaves two traces, the flag on the NPC and the object id in the dialog, and closing must
// undo both: the flag is cleared and the id returns to 0. The portrait name comes from the row,
// with ".gfx" added before it reaches the movie.
TEST_F(NPCTalkDialogTest, OpeningForTheNpcGreetsLocksTheInputAndMarksTheNpcAsTalking)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    ASSERT_TRUE(talk->IsOpen());
    EXPECT_EQ(talk->GetNpcObjectId(), kTalkNpcId);
    EXPECT_EQ(talk->GetTalkState(), NPCTalkDialog_cl::eNPCTalkState_Default);
    EXPECT_EQ(Last("SetSpeechText"), (std::vector<std::string>{"Welcome"}));
    EXPECT_EQ(Last("SetNpcName"), (std::vector<std::string>{"Marta", ""}));
    EXPECT_EQ(Last("OpenNpcImg"), (std::vector<std::string>{"npc_marta.gfx", "0", "false"}));
    EXPECT_TRUE(npc->HasServiceFlag(CNpc::kTalkDialogOpened));
    talk->CloseTalk();
    EXPECT_FALSE(talk->IsOpen());
    EXPECT_FALSE(npc->HasServiceFlag(CNpc::kTalkDialogOpened));
    EXPECT_EQ(talk->GetNpcObjectId(), 0u);
}

TEST_F(NPCTalkDialogTest, WithoutAnNpcTheTalkLogsAndClosesAtOnce)
{
    NPCTalkDialog_cl* talk = Talk(nullptr);
    ASSERT_NE(talk, nullptr);
    EXPECT_FALSE(talk->IsOpen());
    // The log text is matched as written, and it names RenewalNPCTalkDialog_cl, which is not the
    // name of the class under test.
    EXPECT_TRUE(log.Contains("RenewalNPCTalkDialog_cl::OpenDialog(void* pDataA) => pNpc data is Null !!"));
}

// An NPC without his row: the talk of the NPC before him must not stay open with his buttons and quests.
TEST_F(NPCTalkDialogTest, AnNpcWithoutHisRowEndsTheTalkAndForgetsTheLastNpcsListsAndButtons)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    // Both lists must be filled by the first talk; otherwise finding them empty after the second
    // would prove nothing.
    ASSERT_FALSE(talk->GetFunctionEntries().empty());
    ASSERT_FALSE(talk->GetQuestList().empty());
    talk->CloseTalk();
    npc->SetNpcRow(nullptr);
    talk = Talk();
    EXPECT_FALSE(talk->IsOpen());
    EXPECT_TRUE(talk->GetFunctionEntries().empty());
    EXPECT_TRUE(talk->GetQuestList().empty());
    EXPECT_TRUE(log.Contains("RenewalNPCTalkDialog_cl::OpenDialog(void* pDataA) => pNpcTB data is Null !!"));
}

// Chain 1 -> 2 -> 3: speech 2 has no speaker, so Next goes from 1 to 3; Prev right after the first does nothing.
TEST_F(NPCTalkDialogTest, NextPassesOverASpeechWithoutSpeakerAndPrevNeedsTwoSpeeches)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    talk->ShowQuestListLayer();
    talk->SelectEpisode(kTalkAcceptable);
    ASSERT_EQ(talk->GetTalkState(), NPCTalkDialog_cl::eNPCTalkState_AcceptTalk);
    ASSERT_EQ(talk->GetSpeechHistory().size(), 1u);
    // The function name is compared letter for letter with the recorded call, so its spelling here
    // must stay the one the dialog sends to the movie.
    EXPECT_EQ(Last("SetVisbleQuestConvButton"), (std::vector<std::string>{"true", "false", "true"}));
    talk->PrevSpeech();
    EXPECT_EQ(talk->GetCurrentSpeech()->id, 1u) << "a history of one keeps the speech";
    talk->NextSpeech();
    ASSERT_NE(talk->GetCurrentSpeech(), nullptr);
    EXPECT_EQ(talk->GetCurrentSpeech()->id, 3u);
    EXPECT_EQ(Last("SetSpeechText"), (std::vector<std::string>{"Farewell"}));
    // Going back from 3 lands on 1 and not on 2: the speech that was passed over is not a step for
    // Prev either.
    talk->PrevSpeech();
    EXPECT_EQ(talk->GetCurrentSpeech()->id, 1u);
    // The first Next shows speech 3 again; the second finds its next id 0, and the accept talk
    // turns into the wait for the player's answer.
    talk->NextSpeech();
    talk->NextSpeech();
    EXPECT_EQ(talk->GetTalkState(), NPCTalkDialog_cl::eNPCTalkState_AcceptWait) << "the chain's end offers the accept";
}

TEST_F(NPCTalkDialogTest, AChainThatRunsIntoItselfIsStoppedWithALogLine)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    talk->SelectEpisode(kTalking);
    ASSERT_EQ(talk->GetTalkState(), NPCTalkDialog_cl::eNPCTalkState_ConditionTalk);
    // Next of a loop without any speech to show ends at the repeated speech.
    EXPECT_EQ(NPCTalkDialog_cl::_FindNextSpeech(kTalkSilentLoop), nullptr);
    // Both speeches lack a speaker, so the search passes from one to the other until it meets 22
    // again. Without the check for repeats it would never return.
    EXPECT_TRUE(log.Contains("NPCTalkDialog_cl speech chain loops at speech 22"));
    // Emptied so that the next log check sees only what the skip below writes.
    log.Clear();
    // The skip of a loop passes over each of its speeches once.
    const_cast<tb_Quest_Episode*>(quests.FindEpisode(kTalkGiven)->record)->f40_50[4] = kTalkLoopStart;
    // Called directly in place of a server's answer; the speech it starts is the entry at index 4,
    // just pointed at the loop.
    talk->OnQuestAccepted(kTalkGiven);
    ASSERT_EQ(talk->GetCurrentSpeech()->id, kTalkLoopStart);
    // From 20 the skip goes to 21, then to 20, and the next step would be 21 for a second time,
    // which is where it stops and what the log names. The history grows from one entry to three.
    talk->SkipSpeech();
    EXPECT_TRUE(log.Contains("NPCTalkDialog_cl speech chain loops at speech 21"));
    EXPECT_EQ(talk->GetSpeechHistory().size(), 3u) << "21 and 20 passed over once, 20 shown again";
}

TEST_F(NPCTalkDialogTest, ClosingAfterAChainTellsTheMainScriptTheChainsLastSpeech)
{
    // The script joins every id it hears, each followed by a semicolon. Comparing the whole text
    // with "503;" thus proves a single call as well as the right id.
    VSmartPtr<VScriptInstance> main = Vision::GetScriptManager()->CreateScriptInstanceFromText(
        "Scripts/Main.lua", "heard = ''\nfunction OnCompleteNPCSpeech(id) heard = heard .. id .. ';' end\n"
                            "function Heard() return heard end\n");
    Vision::GetScriptManager()->SetMainScript(main.GetPtr());
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    const_cast<tb_Quest_Episode*>(quests.FindEpisode(kTalkAcceptable)->record)->f40_50[0] = kTalkScriptChain;
    talk->SelectEpisode(kTalkAcceptable);
    // Only speech 501 has been shown at this point. The close still reports 503, so the dialog
    // follows the chain 501, 502, 503 to its end by itself.
    talk->CloseTalk();
    std::string heard;
    main->ExecuteFunctionArg("Heard", ">s", {&heard});
    // The script manager is shared beyond this test, so the main script is unset before the local
    // instance goes out of scope.
    Vision::GetScriptManager()->SetMainScript(nullptr);
    EXPECT_EQ(heard, "503;");
}

// Every released key is the talk's while it is open, in every talk state; none is during a cut-scene.
TEST_F(NPCTalkDialogTest, TheReleasedKeysAreConsumedInEveryTalkStateAndNoneDuringACutScene)
{
    struct StateCase
    {
        int32_t state;
        std::function<void(NPCTalkDialog_cl&)> reach;
    };
    // Each entry takes a freshly opened talk to one state, given by its number. Where a state is a
    // wait, the matching talk is selected and its speeches skipped; states 4 and 9 are reached by
    // calling the handlers for an accepted and a completed quest directly.
    const StateCase kStates[] = {
        {0, [](NPCTalkDialog_cl&) {}},
        {1, [](NPCTalkDialog_cl& t) { t.ShowQuestListLayer(); }},
        {2, [](NPCTalkDialog_cl& t) { t.SelectEpisode(kTalkAcceptable); }},
        {3, [](NPCTalkDialog_cl& t) { t.SelectEpisode(kTalkAcceptable), t.SkipSpeech(); }},
        {4, [](NPCTalkDialog_cl& t) { t.OnQuestAccepted(kTalkAcceptable); }},
        {5, [](NPCTalkDialog_cl& t) { t.SelectEpisode(kTalkGiven); }},
        {6, [](NPCTalkDialog_cl& t) { t.SelectEpisode(kTalking); }},
        {7, [](NPCTalkDialog_cl& t) { t.SelectEpisode(kTalkCompletable); }},
        {8, [](NPCTalkDialog_cl& t) { t.SelectEpisode(kTalkCompletable), t.SkipSpeech(); }},
        {9, [](NPCTalkDialog_cl& t) { t.OnEpisodeCompleted(kTalkCompletable); }},
    };
    const int32_t kKeys[] = {NPCTalkDialog_cl::kSpaceKey, NPCTalkDialog_cl::kBackspaceKey, NPCTalkDialog_cl::kEscapeKey};
    // Two cut-scene settings, ten states and three keys make 60 rounds. Each opens the talk anew,
    // because a key may change the state or close the talk.
    for (const bool cutScene : {false, true})
        for (const StateCase& c : kStates)
            for (const int32_t key : kKeys)
            {
                SCOPED_TRACE("state " + std::to_string(c.state) + ", key " + std::to_string(key) +
                             (cutScene ? ", cut-scene" : ""));
                NPCTalkDialog_cl* talk = Talk();
                ASSERT_NE(talk, nullptr);
                ASSERT_TRUE(talk->IsOpen());
                c.reach(*talk);
                ASSERT_EQ(talk->GetTalkState(), c.state);
                // The cut-scene starts only after the state is reached, so both passes meet the
                // key in the same state and differ in nothing but the cut-scene.
                if (cutScene)
                {
                    g_Process.cutSceneManager = std::make_unique<CutSceneManager_cl>();
                    tables.Root().Write("Cut/Long.cut", "duration 10\n");
                    g_Process.cutSceneManager->Start("Cut/Long.cut");
                    ASSERT_TRUE(g_Process.IsCutScenePlaying());
                }
                // The return value tells whether the talk consumed the key: true without a
                // cut-scene, false with one.
                EXPECT_EQ(talk->OnKeyUp(key), !cutScene);
                g_Process.cutSceneManager.reset();
                if (talk->IsOpen()) talk->CloseTalk();
                // A key in a waiting state may send a request. Its message is drained here, and
                // the pending replies for accepting (21, 3) and completing (21, 5) are dropped, so
                // no round starts with what an earlier one left.
                Sent();
                socket.ClearPendingReply(21, 3);
                socket.ClearPendingReply(21, 5);
            }
    NPCTalkDialog_cl* talk = Dialog();
    EXPECT_FALSE(talk->OnKeyUp(NPCTalkDialog_cl::kSpaceKey)) << "a closed talk takes no key";
}

// The talk order: talk conditions here, then to complete, to accept and in progress, each by type 0, 3, 1, 2;
// a type outside 0..3 and any other status last; within a rank the higher required level first.
TEST_F(NPCTalkDialogTest, TheQuestListsOrderRanksStatusAndTypeAndPrefersTheHigherLevel)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    struct Case
    {
        int32_t status;
        uint8_t type;
        int32_t rank;
    };
    // The rank is four times the group plus the type's place in the order 0, 3, 1, 2. Groups count
    // from 0 for talk conditions, then 1 for done, 2 for to accept and 3 for in progress. To
    // accept with type 3 gives 2 * 4 + 1 = 9. What fits no group or type gets 100, behind the
    // highest regular rank of 15.
    const Case kCases[] = {
        {CQuestMgr::kEpisodeDone, 0, 4},     {CQuestMgr::kEpisodeDone, 3, 5},     {CQuestMgr::kEpisodeDone, 1, 6},
        {CQuestMgr::kEpisodeDone, 2, 7},     {CQuestMgr::kEpisodeIssue, 0, 8},    {CQuestMgr::kEpisodeIssue, 3, 9},
        {CQuestMgr::kEpisodeIssue, 1, 10},   {CQuestMgr::kEpisodeIssue, 2, 11},   {CQuestMgr::kEpisodeProgress, 0, 12},
        {CQuestMgr::kEpisodeProgress, 3, 13}, {CQuestMgr::kEpisodeProgress, 1, 14}, {CQuestMgr::kEpisodeProgress, 2, 15},
        {CQuestMgr::kEpisodeIssue, 4, 100},  {CQuestMgr::kEpisodeDone, 9, 100},   {CQuestMgr::kEpisodePreIssue, 0, 100},
    };
    const NPCTalkQuestOrder order(*talk);
    for (const Case& c : kCases)
    {
        SCOPED_TRACE("status " + std::to_string(c.status) + ", type " + std::to_string(c.type));
        // The row lives for one pass of the loop, which is enough because the episode that points
        // to it does too. It names no condition, so it cannot fall into the ranks 0 to 3.
        const tb_Quest_Episode row = TalkEpisodeRow(1, c.type);
        EpisodeInfo episode;
        episode.record = &row;
        episode.status = c.status;
        EXPECT_EQ(order.Rank(&episode), c.rank);
    }
    // Group 0 and type 2 in the fourth place give 0 * 4 + 3 = 3, although the status is in
    // progress, which alone would give 15.
    EXPECT_EQ(order.Rank(quests.FindEpisode(kTalking)), 3) << "a type-2 episode with a talk condition here";
    EXPECT_EQ(order.Rank(nullptr), 100);
    // Both rows are of type 0 and to accept, so both rank 8 and only the levels 30 and 20 decide.
    const tb_Quest_Episode high = TalkEpisodeRow(1, 0, 30);
    const tb_Quest_Episode low = TalkEpisodeRow(2, 0, 20);
    EpisodeInfo a;
    a.record = &high;
    a.status = CQuestMgr::kEpisodeIssue;
    EpisodeInfo b;
    b.record = &low;
    b.status = CQuestMgr::kEpisodeIssue;
    EXPECT_TRUE(order(&a, &b));
    EXPECT_FALSE(order(&b, &a));
    // An element must not come before itself: the standard sorting functions demand a strict order
    // and have undefined behaviour without one.
    EXPECT_FALSE(order(&a, &a)) << "equal levels: neither first";
    // The NPC's own list: the talk condition (type 2) first, then the completable, the acceptable, the given one.
    std::vector<int32_t> listed;
    for (const EpisodeInfo* episode : talk->GetQuestList())
        listed.push_back(episode->id);
    // By the formula above these four have the ranks 3, 6, 8 and 13.
    EXPECT_EQ(listed, (std::vector<int32_t>{kTalking, kTalkCompletable, kTalkAcceptable, kTalkGiven}));
    // Opening the talk selects the head of the sorted list without a click.
    EXPECT_EQ(talk->GetSelectedEpisodeId(), static_cast<int32_t>(kTalking));
}

TEST_F(NPCTalkDialogTest, ASecondAcceptWithinFiveSecondsSendsNothingAndOneAfterThemSendsAgain)
{
    // The clock is set by hand, so the guard is tested to the millisecond: accepts come at 100000,
    // 104999 and 105000. The second is held back at 4999 ms, the third goes out at exactly 5000
    // ms, so the limit itself already counts as past.
    OS::Testing::SetTickCount(100000);
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    talk->SelectEpisode(kTalkAcceptable);
    talk->SkipSpeech();
    ASSERT_EQ(talk->GetTalkState(), NPCTalkDialog_cl::eNPCTalkState_AcceptWait);
    talk->_DoQuestAction();
    OS::Testing::AdvanceTickCount(4999);
    talk->_DoQuestAction();
    auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Main(), 21);
    EXPECT_EQ(sent[0].Sub(), 3);
    EXPECT_EQ(sent[0].Reader().U32(), kTalkAcceptable);
    OS::Testing::AdvanceTickCount(1);
    talk->_DoQuestAction();
    sent = Sent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Sub(), 3);
}

TEST_F(NPCTalkDialogTest, TheTalkEventSendsTheEpisodeTheConditionTheNpcsRowAndZero)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    talk->SelectEpisode(kTalking);
    // The first Next goes from speech 1 to 3 and the second runs off the end of the chain, which
    // is what sends the event.
    talk->NextSpeech();
    talk->NextSpeech();
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << "the talk chain's end reports the talk";
    EXPECT_EQ(sent[0].Main(), 21);
    EXPECT_EQ(sent[0].Sub(), 8);
    // One reader is kept for all fields, since each read moves on to the next one.
    Testing::PeerReader fields = sent[0].Reader();
    // The reads may share one expression because a braced list is evaluated from left to right, so
    // they follow the packet's order. As arguments of an ordinary function call they would have no
    // fixed order.
    EXPECT_EQ((std::vector<uint32_t>{fields.U32(), fields.U32(), fields.U32(), fields.U32()}),
              (std::vector<uint32_t>{kTalking, kTalkCondition, kTalkNpcRow, 0}));
}

TEST_F(NPCTalkDialogTest, AnAcceptThatGivesTwoSwordsWithOneFreeBagSlotOpensTheRoomPopUpAndSendsNothing)
{
    // One slot is left and the two swords need two, so the room is short by one.
    Fill(InventoryDialog_cl::kBagContainer, 1);
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    talk->SelectEpisode(kTalkAcceptable);
    talk->SkipSpeech();
    talk->_DoQuestAction();
    EXPECT_EQ(OpenBox(), 52264);
    EXPECT_TRUE(Sent().empty());
    // The refused accept leaves the talk in its waiting state; it neither closes nor moves on as
    // if the quest had been taken.
    EXPECT_EQ(talk->GetTalkState(), NPCTalkDialog_cl::eNPCTalkState_AcceptWait);
}

// Reward 72 has no row, so the list holds 71 and 73; the second place names the row's third slot, 73.
TEST_F(NPCTalkDialogTest, AChoiceSendsTheIdOfItsOwnSlotAndAnIndexOutsideTheListIsNoChoice)
{
    struct Case
    {
        const char* name;
        int32_t index;
        int32_t sentChoice; // -1: nothing is sent
    };
    // The index counts places in the shown list of two, not in the row of five. Index 1 is
    // therefore reward 73, and 2 is already past the end, although the row does have something at
    // that place.
    const Case kCases[] = {{"the third slot", 1, 73}, {"the first slot", 0, 71}, {"minus five", -5, -1},
                           {"past the list", 2, -1}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        NPCTalkDialog_cl* talk = Talk();
        ASSERT_NE(talk, nullptr);
        talk->SelectEpisode(kTalkCompletable);
        talk->SkipSpeech();
        ASSERT_EQ(talk->GetChoiceRewards().size(), 2u);
        talk->OnClickChoiceRewardSlot(c.index);
        talk->_DoQuestAction();
        const auto sent = Sent();
        if (c.sentChoice < 0)
        {
            // The bad index leaves the selection at -1, and with no selection the quest action
            // sends nothing.
            EXPECT_EQ(talk->GetSelectedChoice(), -1);
            EXPECT_TRUE(sent.empty());
        }
        else
        {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].Sub(), 5);
            Testing::PeerReader fields = sent[0].Reader();
            EXPECT_EQ(fields.U32(), kTalkCompletable);
            EXPECT_EQ(static_cast<int32_t>(fields.U32()), c.sentChoice);
        }
        // The first two cases send a completion that is still waiting for its reply. Dropping it
        // makes the outcome of the next case depend on that case's own choice alone.
        socket.ClearPendingReply(21, 5);
        talk->CloseTalk();
    }
}

TEST_F(NPCTalkDialogTest, EachFunctionTypeMakesItsButtonWithItsDialogAndCaption)
{
    struct Case
    {
        uint8_t type;
        std::vector<NPCFunctionEntry> entries;
    };
    // An entry reads as type, dialog, parameter and caption id: {1, 5, 33, 701} is the shop,
    // opening dialog 5 with the row's parameter 33 under string 701. Types 1 and 16 share a dialog
    // and types 8 and 10 a caption, so neither value alone identifies a type. An empty list means
    // the type makes no button.
    const std::vector<Case> kCases = {
        {1, {{1, 5, 33, 701}}},     {2, {{2, 2, 33, 702}}},     {3, {{3, 7, 33, 703}}},     {4, {{4, 28, 33, 2201}}},
        {6, {{6, 21, 33, 706}}},    {8, {{8, 49, 33, 708}}},    {9, {{9, 89, 33, 723}}},    {10, {{10, 15, 33, 708}}},
        {11, {{11, 50, 33, 6043}}}, {13, {{13, 54, 33, 21516}}}, {16, {{16, 5, 33, 729}}},  {17, {{17, 81, 33, 29066}}},
        {18, {{18, 84, 33, 730}}},  {0, {}},                    {5, {}},                    {12, {}},
        {14, {}},                   {19, {}},
        {7, {{7, 37, 1, 28000}, {7, 56, 5, 28001}}},
        // A first slot of the shop, then the end of the list: the shop alone, and the movie's list not updated.
        {15, {{1, 5, 0, 701}}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE("type " + std::to_string(c.type));
        CNpc* other = objects.CreateNpc(hkvVec3(), 5000 + c.type, kTalkFunctionRowBase + c.type, "");
        ASSERT_NE(other, nullptr);
        // The recorded calls add up over the loop, so each case compares the count with the one
        // before it.
        const size_t before = Calls(NPCTalkDialog_cl::kRootClip, "SetFunctionDialog").size();
        NPCTalkDialog_cl* talk = Talk(other);
        ASSERT_NE(talk, nullptr);
        EXPECT_EQ(talk->GetFunctionEntries(), c.entries);
        // Types without a button still send their empty list to the movie, hence the one further
        // call for them too; type 15 is the exception and sends none.
        EXPECT_EQ(Calls(NPCTalkDialog_cl::kRootClip, "SetFunctionDialog").size(), before + (c.type == 15 ? 0 : 1));
        talk->CloseTalk();
    }
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    // The movie receives the NPC's name first and then the captions, here the one string stored
    // under 701.
    EXPECT_EQ(Last("SetFunctionDialog"), (std::vector<std::string>{"Marta", "Shop"}));
}

TEST_F(NPCTalkDialogTest, FoundingALeagueBelowLevelTwentyClosesTheTalkAndOpensItsPopUp)
{
    // Set to one below the limit, before the talk opens. Both league buttons are still offered at
    // this level, as the entry count shows; the check comes when the function is run.
    player.SetLevel(19);
    CNpc* keeper = objects.CreateNpc(hkvVec3(), 5007, kTalkFunctionRowBase + 7, "");
    NPCTalkDialog_cl* talk = Talk(keeper);
    ASSERT_NE(talk, nullptr);
    ASSERT_EQ(talk->GetFunctionEntries().size(), 2u);
    talk->RunFunction(0);
    EXPECT_FALSE(talk->IsOpen());
    EXPECT_EQ(OpenBox(), 21000);
    EXPECT_EQ(keeper->GetCurrentFunctionKind(), 0) << "a league service records no function on the NPC";
}

TEST_F(NPCTalkDialogTest, AShopButtonRecordsItsTypeAndParameterOnTheNpcAndAFunctionIndexPastTheListDoesNothing)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    // The talk NPC has a single function, so index 0 is the only valid one. Both 3 and -1 must
    // leave the talk open.
    talk->RunFunction(3);
    talk->RunFunction(-1);
    EXPECT_TRUE(talk->IsOpen());
    talk->RunFunction(0);
    EXPECT_FALSE(talk->IsOpen());
    // The row's type 1 and parameter 7 are now on the NPC object, where they remain readable after
    // the talk has closed.
    EXPECT_EQ(npc->GetCurrentFunctionKind(), 1);
    EXPECT_EQ(npc->GetCurrentFunctionParameter(), 7u);
}
// A credit grade of 3 with 250 points: grades 1 to 3 show as reached with their own points, grade 4 with the
// current points (not yet ready: the count is short), grade 5 ahead with none; hovering slot 0 shows grade 1.
TEST_F(NPCTalkDialogTest, TheFeelingBarAndItsTooltipShowEachGradeAgainstTheNpcsCredit)
{
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    grades.Load();
    // The credit is in place before the talk opens, as the bar is drawn during opening.
    grades.OnNpcCredit(kTalkCreditKey, NpcCreditRecord{kTalkCreditKey, 3, 250, 0, 0}, false);
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(Last("SetFeelingBarVisible"), std::vector<std::string>{"true"});
    // The bar measures the 250 points against 400, the need of the next grade 4 (100 * 4), and not
    // against the 300 of grade 3 already held.
    EXPECT_EQ(Last("SetFeelingBar"), (std::vector<std::string>{"0", "Grade 3", "250", "400", "3", "250", "400"}));
    struct Case
    {
        int32_t grade;
        std::vector<std::string> shown; // state, grade text, name, title, benefits, points, required
    };
    // The first value is the display state: 4 for a grade already reached, 3 for the next one and
    // 0 for one further ahead. A reached grade shows its own requirement as its points, so grade 3
    // reads 300 of 300 although the credit stands at 250.
    const Case kCases[] = {
        {1, {"4", "Grade 1", "Marta", "Reached", "", "100", "100"}},
        {3, {"4", "Grade 3", "Marta", "Reached", "", "300", "300"}},
        {4, {"3", "Grade 4", "Marta", "Ahead", "", "250", "400"}},
        {5, {"0", "Grade 5", "Marta", "Ahead", "", "0", "500"}},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE("grade " + std::to_string(c.grade));
        talk->_ShowFeelingToolTip(c.grade);
        std::vector<std::string> shown = Last("SetFeelingToolTip");
        ASSERT_EQ(shown.size(), 8u);
        // The eighth argument is taken off and not compared; the other seven are the values listed
        // in the cases.
        shown.pop_back();
        EXPECT_EQ(shown, c.shown);
    }
    ASSERT_TRUE(Container()->CallExternal("onOverFeelingBar", {0}));
    EXPECT_EQ(Last("SetFeelingToolTip")[1], "Grade 1");
    EXPECT_EQ(Last("SetFeelingToolTipVisible"), std::vector<std::string>{"true"});
}
// The movie's slot names the grade: past the fifth slot the fifth grade, below the first none; the largest slot the
// movie can send does not overflow into a negative grade.
TEST_F(NPCTalkDialogTest, AHoveredSlotOutsideTheFiveGradesShowsTheFifthAboveAndNothingBelow)
{
    CCustomerGradeMgr& grades = CCustomerGradeMgr::GetInstance();
    grades.Load();
    grades.OnNpcCredit(kTalkCreditKey, NpcCreditRecord{kTalkCreditKey, 3, 250, 0, 0}, false);
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    struct Case
    {
        int32_t slot;
        const char* grade; // nullptr: no tooltip drawn
    };
    // The grade is the slot plus one, held to at most 5: slot 4 gives grade 5, and so does slot 9.
    // Slot -1 would give grade 0, which is not among the five that can be hovered.
    const Case kCases[] = {{4, "Grade 5"}, {9, "Grade 5"}, {INT32_MAX, "Grade 5"}, {-1, nullptr}, {-6, nullptr},
                           {INT32_MIN, nullptr}};
    for (const Case& c : kCases)
    {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        // Counting the calls is needed because Last() would still return the tooltip of an earlier
        // case when nothing new is drawn.
        const size_t before = Calls(NPCTalkDialog_cl::kRootClip, "SetFeelingToolTip").size();
        // The movie's callback is accepted even for a slot that draws nothing; only the tooltip is
        // withheld.
        ASSERT_TRUE(Container()->CallExternal("onOverFeelingBar", {c.slot}));
        const size_t after = Calls(NPCTalkDialog_cl::kRootClip, "SetFeelingToolTip").size();
        if (!c.grade)
        {
            EXPECT_EQ(after, before);
            continue;
        }
        ASSERT_EQ(after, before + 1);
        EXPECT_EQ(Last("SetFeelingToolTip")[1], c.grade);
    }
}
TEST_F(NPCTalkDialogTest, AWorldChangeEndsTheTalkAndLetsItsPortraitsGo)
{
    NPCTalkDialog_cl* talk = Talk();
    ASSERT_NE(talk, nullptr);
    // Counted after opening, so clears made up to then are left out and the world change must add
    // exactly one.
    const size_t cleared = Calls(NPCTalkDialog_cl::kRootClip, "ClearNPCImageArr").size();
    // No CloseTalk() is called here: resetting the player's world state has to reach the open
    // dialog and end the talk by itself.
    player.ResetWorldState();
    EXPECT_FALSE(talk->IsOpen());
    EXPECT_EQ(Calls(NPCTalkDialog_cl::kRootClip, "ClearNPCImageArr").size(), cleared + 1);
}
} // namespace
