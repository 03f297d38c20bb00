// The cinematic talk dialog with the plug-in's talk stand-in: the movie-call arguments as the movie receives them,
// a cut-scene that stops a talk of a server operation, the end of a talk and its group, and the spoken lines in
// the chat.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/UI/Cinema/CinemaTalkDialog_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/GamePlugInCallbacks.h"
#include "Platform/GamePlugin/VGroupTalkObject.h"
#include "Platform/GamePlugin/VScaleformCall_cl.h"
#include "tests/Support/LocalPlayer.h"
#include "tests/Support/PeerSocket.h"
#include "tests/Support/TableFiles.h"
#include "tests/Support/TempDir.h"
#include "tests/UI/InGame/DialogFixture.h"

namespace
{
// Drives the cinematic talk dialog and its talk object, and observes them from three sides: the
// calls the movie receives, the requests that reach a connected peer socket, and the lines added
// to the chat dialog. Tests that need table rows write them to a temporary directory and load them
// into the shared table manager before anything is spoken. Since that manager and the file system
// outlive a test, their state has to be put back: TearDown loads empty tables, and the talk file
// test withdraws its own data directory.
class CinemaTalkDialogTest : public Testing::DialogFixture<CinemaTalkDialog_cl>
{
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        ASSERT_TRUE(ConnectPeer());
    }
    void TearDown() override
    {
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        // The loaded rows belong to a singleton, so a full set of empty tables is loaded over
        // them; otherwise the next test would still find this one's speakers and lines.
        Testing::TempDir empty;
        Testing::WriteEmptyTables(empty);
        GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(empty));
        DialogFixture::TearDown();
    }
    // The operation ids of the OPERATION_END_REQ requests sent so far.
    std::vector<int32_t> OperationsEnded()
    {
        std::vector<int32_t> operations;
        // Each call reads on from where the last one ended: the stop test gets operation 7 once
        // and then an empty list. Other messages sent in between are skipped, and the id is the
        // first field of the request.
        for (const Testing::PeerMessage& message : Testing::SentBeforeMarker(socket, Peer()))
            if (message.Main() == 17 && message.Sub() == 98)
                operations.push_back(static_cast<int32_t>(message.Reader().U32()));
        return operations;
    }

    CObjectMng objects;
};

TEST_F(CinemaTalkDialogTest, EachArgumentKindBecomesItsMovieValue)
{
    // Both texts are passed for each kind, so a row also shows which of the two the kind reads.
    struct Case
    {
        int32_t kind;
        const char* text;
        const char16_t* wide;
        const char* shown;
    };
    // Kind 3 alone takes the wide text: its narrow "x" must not appear. Kind 4 is a flag that is
    // true for "1", while "2" gives false and not true as for a nonzero number.
    const Case cases[] = {
        {0, "2.5", u"", "2.5"},   {1, "7", u"", "7"},       {2, "Face", u"", "Face"}, {3, "x", u"Wren", "Wren"},
        {4, "1", u"", "true"},    {4, "2", u"", "false"},   {5, "42", u"", "42"},     {6, "-3", u"", "-3"},
    };
    for (const Case& c : cases)
    {
        const VScaleformValue value = CinemaTalkDialog_cl::MovieArgument(c.kind, c.text, c.wide);
        // The fraction is compared as a number and named by hand, and the other values go through
        // ArgumentTexts. 2.5 has an exact binary form, so == is reliable here.
        const std::string shown = value.IsNumber() && value.GetNumber() == 2.5 ? "2.5" : ArgumentTexts({value})[0];
        EXPECT_EQ(shown, c.shown) << "kind " << c.kind;
    }
    EXPECT_TRUE(CinemaTalkDialog_cl::MovieArgument(7, "1", u"").IsUndefined()) << "an unknown kind";
}

TEST_F(CinemaTalkDialogTest, ACutSceneStopsATalkOfAnOperationOnceAndAGroupEndAloneSendsNothing)
{
    Testing::MakeLocalPlayer(objects, 1, "Ria");
    CinemaTalkDialog_cl* cinema = Dialog();
    // The test writes no such file; it needs only the talk object that the dialog holds after the
    // call.
    cinema->LoadCinemaTalk("Scripts/CinemaTalk/None.xml");
    VGroupTalkObject* talk = cinema->GetTalkObject();
    ASSERT_NE(talk, nullptr);
    // The id set here is the one that the end request must carry back to the server.
    talk->SetPlayingOperationId(7);
    VisCallback_cl& stop = VGamePlugInCallbackManager::GetInstance().GetCallback(GamePlugInCallback::kCinemaTalkStop);
    VCinemaTalkStop_cl data(&stop);
    // Fires the stop through the callback manager instead of calling the dialog, so the test also
    // covers that the dialog is registered for it.
    stop.TriggerCallbacks(&data);
    EXPECT_EQ(OperationsEnded(), std::vector<int32_t>{7});
    EXPECT_FALSE(talk->IsStarted()) << "stopped, not deleted";
    EXPECT_EQ(cinema->GetTalkObject(), talk);

    // -1 marks a talk that belongs to no operation. The list read next holds only what was sent
    // after the first check, so the 7 from above does not show up again.
    talk->SetPlayingOperationId(-1);
    talk->EndTalk(4, true);
    EXPECT_TRUE(OperationsEnded().empty()) << "a talk of no operation tells the server nothing";
}

TEST_F(CinemaTalkDialogTest, ASpokenLineGoesToTheChatOnOneLineAndALineStartingWithZeroIsNotSpoken)
{
    // The player's name starts the chat line, and with class 1 the spoken text is the one in
    // texts[0].
    Testing::MakeLocalPlayer(objects, 1, "Ria").SetClassId(1);
    Testing::TempDir tables;
    Testing::WriteEmptyTables(tables);
    tb_Cinema_String line;
    line.id = 401;
    line.texts[0] = u"Quiet\nnight";
    tb_Cinema_String silent;
    silent.id = 402;
    // The text "0" marks a line without speech, although row 402 exists and is found.
    silent.texts[0] = u"0";
    Testing::WriteTable<tb_Cinema_String>(tables, "tb_Cinema_String", {line, silent});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    const size_t before = chat->GetLines().size();
    // A talk made without its two pointers is enough, because SpeakLine works here from the
    // tables, the player and the chat.
    const VGroupTalkObject talk(nullptr, nullptr);
    // The silent line goes first, so the count in before still holds when the spoken line is
    // checked.
    talk.SpeakLine(402, 1, 0, true, 2.0f);
    EXPECT_EQ(chat->GetLines().size(), before);
    talk.SpeakLine(401, 1, 0, false, 0.0f);
    ASSERT_EQ(chat->GetLines().size(), before + 1);
    // The line break in the table text turns into a space, which keeps the message on one chat
    // line.
    EXPECT_EQ(chat->GetLines().back().text, u"Ria : Quiet night");
}
// A monster's or an NPC's line carries the speaker's shown name from its script row; a speaker without a row
// speaks without a name.
TEST_F(CinemaTalkDialogTest, AMonstersOrAnNpcsLineCarriesItsScriptName)
{
    Testing::MakeLocalPlayer(objects, 1, "Ria").SetClassId(1);
    Testing::TempDir tables;
    Testing::WriteEmptyTables(tables);
    tb_Cinema_String line;
    line.id = 403;
    // Monsters speak from texts[6] and NPCs from texts[7]. The two texts differ, so a mix-up of
    // the columns would show.
    line.texts[6] = u"Grr";
    line.texts[7] = u"Stay close.";
    Testing::WriteTable<tb_Cinema_String>(tables, "tb_Cinema_String", {line});
    // The name takes two steps: monster 7001 points to script row 8, and that row holds "Ember
    // Drake". NPC 201 reaches its name through script row 21 in the same way.
    tb_Monster drake{};
    drake.id = 7001;
    drake.nameScriptId = 8;
    Testing::WriteTable<tb_Monster>(tables, "tb_Monster", {drake});
    tb_Monster_script drakeName{};
    drakeName.id = 8;
    drakeName.name = u"Ember Drake";
    Testing::WriteTable<tb_Monster_script>(tables, "tb_Monster_script", {drakeName});
    tb_NPC ferryman{};
    ferryman.id = 201;
    ferryman.nameScriptId = 21;
    Testing::WriteTable<tb_NPC>(tables, "tb_NPC", {ferryman});
    tb_NPC_Script ferrymanName{};
    ferrymanName.id = 21;
    ferrymanName.name = u"Ferryman Oren";
    Testing::WriteTable<tb_NPC_Script>(tables, "tb_NPC_Script", {ferrymanName});
    ASSERT_TRUE(GameTableManager::GetInstance()->LoadAll(Testing::TableRoot(tables)));
    ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>();
    ASSERT_NE(chat, nullptr);
    // The kind picks the table in which the speaker is looked up: 7001 is a known monster, but as
    // kind 3 it is sought among the NPCs and stays nameless. Kind 5 is silent even with the valid
    // NPC id 201. A null shown text means that no chat line is expected.
    const struct
    {
        int32_t kind;
        int32_t speaker;
        const char16_t* shown;
    } cases[] = {
        {2, 7001, u"Ember Drake : Grr"},          {2, 7002, u" : Grr"},         {2, -1, u" : Grr"},
        {3, 201, u"Ferryman Oren : Stay close."}, {3, 7001, u" : Stay close."}, {5, 201, nullptr},
    };
    const VGroupTalkObject talk(nullptr, nullptr);
    for (const auto& c : cases)
    {
        // Counted again in each round, as the earlier cases have already added their lines.
        const size_t before = chat->GetLines().size();
        talk.SpeakLine(403, c.kind, c.speaker, false, 0.0f);
        if (!c.shown)
        {
            EXPECT_EQ(chat->GetLines().size(), before) << "a speaker of no known kind says nothing";
            continue;
        }
        ASSERT_EQ(chat->GetLines().size(), before + 1) << c.kind << " " << c.speaker;
        EXPECT_EQ(chat->GetLines().back().text, c.shown) << c.kind << " " << c.speaker;
    }
}

// The talk's movie takes the screen's size as it hands over its clip.
TEST_F(CinemaTalkDialogTest, TheTalksMovieIsSizedToTheScreenAsItLoads)
{
    const CGeneral* general = CGeneral::GetInstance();
    // Compares the whole list of calls, so a second SetSize would fail as well as a wrong size;
    // the width comes first.
    EXPECT_EQ(Calls("onLoadCinemaTalk", "SetSize"),
              (std::vector<std::vector<std::string>>{
                  {std::to_string(general->m_iScreenWidth), std::to_string(general->m_iScreenHeight)}}));
}
} // namespace

namespace
{
// The class's own file when the data hold it: "_PC_C" for class 3; another class, no such file or the engine's
// editor takes the name.
TEST_F(CinemaTalkDialogTest, ATalkFileIsTheClassesOwnWhenTheDataHoldIt)
{
    // Only A has a file for one class; B has none, which leaves class 3 with the plain name there.
    Testing::TempDir data;
    data.Write("Talks/A.xml", "<talk/>");
    data.Write("Talks/A_PC_C.xml", "<talk/>");
    data.Write("Talks/B.xml", "<talk/>");
    ASSERT_TRUE(Vision::File.AddDataDirectory(data.Path()));
    struct Case
    {
        uint8_t classId;
        const char* file;
        const char* chosen;
        bool inEditor;
    };
    // A_PC_C.xml serves class 3 alone, so classes 1 and 7 get the plain file although it is there.
    // The last row repeats the first with only the editor flag changed.
    const Case cases[] = {{3, "Talks/A.xml", "Talks/A_PC_C.xml", false},
                          {1, "Talks/A.xml", "Talks/A.xml", false},
                          {3, "Talks/B.xml", "Talks/B.xml", false},
                          {7, "Talks/A.xml", "Talks/A.xml", false},
                          {3, "Talks/A.xml", "Talks/A.xml", true}};
    for (const Case& c : cases)
    {
        Vision::File.SetInEditor(c.inEditor);
        // Every case uses player id 1, so the previous player is removed before one with the next
        // class is made.
        objects.DeleteAll();
        objects.DestroyMyPlayer();
        Testing::MakeLocalPlayer(objects, 1, "Ria").SetClassId(c.classId);
        Dialog()->LoadCinemaTalk(c.file);
        EXPECT_EQ(Dialog()->GetTalkFile(), c.chosen) << static_cast<int>(c.classId) << " " << c.file;
        EXPECT_TRUE(Dialog()->IsTalkStarted());
    }
    // The editor flag and the directory list are global to the process and would otherwise carry
    // over into later tests.
    Vision::File.SetInEditor(false);
    Vision::File.RemoveDataDirectory(data.Path());
}
} // namespace
