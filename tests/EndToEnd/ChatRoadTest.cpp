// The chat on the online road: what the server says on every channel becomes a line of the chat window's movie
// (normal and party chat, a whisper, a league line, trade and megaphone lines, a notice, a system text, a monster
// notice and the memory report), and what the player types into the chat box goes out as its request, slash
// commands by the chat command table.
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/ItemRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "tests/EndToEnd/OnlineRoad.h"
#include "tests/Support/LoginRoadServer.h"
#include "tests/Support/PeerRecord.h"
#include "tests/Support/ProtocolPeer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using namespace Testing::LoginRoad;

constexpr int16_t kChatDistrict = 2;
constexpr uint32_t kLeagueMateId = 90;
constexpr int32_t kMarshHunter = 140;
// The coat of the sample's test class ("Test Coat"), which the server puts in the bag's first slot.
constexpr int32_t kTestCoat = 131000001;
constexpr int64_t kCoatServerId = 9100;

STItemInfo TheCoat()
{
    STItemInfo coat;
    coat.itemId = kTestCoat;
    coat.serverId = kCoatServerId;
    coat.count = 1;
    return coat;
}

// Wren's answer to the player's linked line: a line of her own that links the same coat.
void SendWrensLinkedLine(Testing::ProtocolPeer& to)
{
    STChatItemLinkInfo link;
    link.linkKind = 5;
    link.linkFlag1 = 11;
    link.linkFlag2 = 1;
    link.itemServerId = kCoatServerId;
    link.itemName = u"[Test Coat]";
    link.item = TheCoat();
    to.Send(7, 1,
            Testing::PeerRecord(STChatNormalInfo{kOtherPlayerId, 1, u"look [Test Coat]"})
                .Raw(Testing::PeerRecord(STChatItemLinkList{{link}}).Data()));
}

STPartyMemberInfo ChatPartyMember(uint32_t id, const std::u16string& name)
{
    STPartyMemberInfo member;
    member.charId = id;
    member.name = name;
    member.level = 7;
    member.classId = kClass;
    member.online = 1;
    member.values = {kChatDistrict, 5, 300, 300};
    member.mapKey = static_cast<int64_t>(kWorldKey);
    return member;
}

// Wren, in sight and in the player's party, and the server, on every channel of main command 7.
void SendTheServersLines(Testing::ProtocolPeer& to)
{
    STPartyUserInfo party;
    party.value1 = 900;
    party.value2 = static_cast<int32_t>(kOtherPlayerId);
    party.value4 = 2;
    party.members = {ChatPartyMember(kCharacterId, kCharacterName), ChatPartyMember(kOtherPlayerId, kOtherPlayerName)};
    to.Send(18, 9, Testing::PeerRecord(party));
    const auto normal = [&to](uint32_t sender, int32_t channel, const std::u16string& text)
    { to.Send(7, 1, Testing::PeerRecord(STChatNormalInfo{sender, channel, text}).U8(0)); };
    normal(kOtherPlayerId, 1, u"hello there");
    normal(kOtherPlayerId, 3, u"party time");
    normal(kLeagueMateId, 4, u"league hi");
    to.Send(7, 2, Testing::PeerRecord(STChatWhisperInfo{kOtherPlayerName, kCharacterName, u"psst", 0}).U8(0));
    to.Send(7, 3, Testing::PeerRecord(STChatTradeInfo{u"Sky", u"selling fish"}).U8(0));
    to.Send(7, 6, Testing::PeerRecord(STChatMegaphoneInfo{0, 0, 91, u"Fen", u"hear ye"}).U8(0));
    to.Send(7, 4, Testing::PeerRecord(STChatSystemLineInfo{1, u"Server;restarts soon", u"FFCC00", 0}));
    to.Send(7, 5, Testing::PeerRecord(STChatSystemStringInfo{0, 55116}));
    to.Send(7, 8, Testing::PeerRecord(STChatNoticeExInfo{1, {static_cast<int32_t>(kOtherPlayerId), kMarshHunter, 0},
                                                         kOtherPlayerName}));
    STChatMemoryInfo memory;
    memory.memorySize = 12.5f;
    memory.counts[0] = 3;
    memory.counts[1] = 4;
    to.Send(7, 7, Testing::PeerRecord(memory));
}

struct SentLine
{
    uint8_t channel;
    std::u16string text;
    bool operator==(const SentLine&) const = default;
};

class ChatRoadTest : public Testing::OnlineRoad
{
protected:
    void SetUp() override { Serve(kChatDistrict); }

    // Wren comes into sight once the district has loaded; the player's first line, once she is there, is the
    // server's cue for everything it has to say.
    void CueTheServersLines()
    {
        peer.OnMessage(4, 6, [](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                       { to.Send(4, 17, Testing::PeerRecord(OtherPlayer())); });
        auto cued = std::make_shared<std::atomic<bool>>(false);
        peer.OnMessage(7, 1,
                       [cued](const Testing::PeerMessage&, Testing::ProtocolPeer& to)
                       {
                           if (!cued->exchange(true)) SendTheServersLines(to);
                       });
    }
};

TEST_F(ChatRoadTest, TheServersLinesReachTheChatMovieAndTheChatBoxSendsTheCommandsRequests)
{
    CueTheServersLines();
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/chat.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    // Each line reaches the movie with its channel type and colour.
    for (const char* line : {"addChattingMessage(u\"Wren : hello there\", 1, ", "addChattingMessage(u\"Wren : party time\", 3, ",
                             "addChattingMessage(u\"UnknownPlayer : league hi\", 4, ",
                             "addChattingMessage(u\"Wren whispers: psst\", 5, ",
                             "addChattingMessage(u\"Sky : selling fish\", 2, ", "addChattingMessage(u\"Fen : hear ye\", 13, ",
                             "addChattingMessage(u\"Serverrestarts soon\", 11, ",
                             "addChattingMessage(u\"[Wren] defeated [Marsh Hunter]!\", 7, ",
                             "addChattingMessage(u\"MemSize : 12.50  /  ResMgrMem : 0.00\", 13, ",
                             "addChattingMessage(u\"Monster : 3 / 4\", 13, ",
                             "addChattingMessage(u\"You have blocked that player.\", 9, "})
        EXPECT_TRUE(Testing::Contains(result, line)) << line;
    EXPECT_TRUE(Testing::Contains(result, "GameContainer: RefreshChattingMessage()")) << "each batch is drawn once";

    std::vector<SentLine> lines;
    for (const Testing::PeerMessage& message : peer.ReceivedOf(7, 1))
    {
        STByteWTextInfo line;
        EXPECT_TRUE(Testing::ReadPeerRecord(message, line));
        lines.push_back({line.kind, line.text});
    }
    EXPECT_EQ(lines, (std::vector<SentLine>{
                         {1, u"ready"}, {3, u"w1 w2"}, {1, u"hello all"}, {1, u"/dance now"}, {1, u"/ss"}}))
        << "party chat by its command, a plain line, an unknown command and the screenshot command as chat; no "
           "league line without a league";
    const auto profiles = peer.ReceivedOf(3, 119);
    ASSERT_EQ(profiles.size(), 1u) << "the profile notice command sends the profile";
    STCharCommunityInfo profile;
    ASSERT_TRUE(Testing::ReadPeerRecord(profiles[0], profile));
    EXPECT_EQ(profile.kind, 0u);
    EXPECT_EQ(profile.text1, u"Fishing");
    // The target screenshot: the player, pictured into the capture folder.
    std::vector<std::string> shots;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(client.DataFile("Capture"), error))
        shots.push_back(entry.path().filename().string());
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].rfind("QMTargetScreenShot_", 0), 0u) << shots[0];
    EXPECT_EQ(shots[0].substr(shots[0].size() - 4), ".png") << shots[0];
    std::vector<std::u16string> whispers;
    for (const Testing::PeerMessage& message : peer.ReceivedOf(7, 2))
    {
        STChatWhisperInfo whisper;
        EXPECT_TRUE(Testing::ReadPeerRecord(message, whisper));
        EXPECT_EQ(whisper.name1, u"");
        EXPECT_EQ(whisper.name2, u"Wren");
        whispers.push_back(whisper.text);
    }
    EXPECT_EQ(whispers, (std::vector<std::u16string>{u"see you soon", u"one more"}));
    const auto invitations = peer.ReceivedOf(18, 1);
    ASSERT_EQ(invitations.size(), 1u) << "the party invitation command";
    EXPECT_TRUE(peer.ReceivedOf(7, 10).empty()) << "the player is no operator";
    Testing::ExpectLog(result, {{"OpenMessageBox", "league chat without a league is refused"},
                                {"SetDropdownSelected(3)", "the party command selects its channel"},
                                {"SetDropdownSelected(5, u\"Wren\")", "the whisper selects Wren"}});
}

// The character record's authority level opens the operator gate: the same unknown command that a player's chat
// box sends as a chat line goes to the server as an operator command when the record carries level 1.
TEST_F(ChatRoadTest, AnOperatorsUnknownCommandGoesToTheServerAsAnOperatorCommand)
{
    server.authorityLevel = 1;
    CueTheServersLines();
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/chat.txt"));
    const Testing::ConsoleOnFailure console{result};
    Testing::ExpectExit(result, 0);

    std::vector<std::u16string> commands;
    for (const Testing::PeerMessage& message : peer.ReceivedOf(7, 10))
        commands.push_back(message.Reader().WStr());
    EXPECT_NE(std::find(commands.begin(), commands.end(), u"/dance now"), commands.end())
        << "the operator's unknown command";
    for (const Testing::PeerMessage& message : peer.ReceivedOf(7, 1))
    {
        STByteWTextInfo line;
        EXPECT_TRUE(Testing::ReadPeerRecord(message, line));
        EXPECT_NE(line.text, u"/dance now") << "no chat line for the operator's command";
    }
}

// The chat window: it opens as the play scene starts; Enter opens its input; the forbidden word of the sample's
// filter is masked once in each line the player sends, on the normal and on the party channel; Wren's answer carries
// markup that the movie gets as plain text; the server's notice keeps its colour; a coat linked from the bag goes
// out with the line as its link, and a click on the link in Wren's answer shows the coat; and a category ticked in
// the first tab is in the tab-filter file and shown from the start when the client runs again.
TEST_F(ChatRoadTest, TheChatInputMasksForbiddenWordsOthersMarkupIsPlainTextAndTheTabsSurviveARestart)
{
    CueTheServersLines();
    peer.OnMessage(7, 1,
                   [](const Testing::PeerMessage& message, Testing::ProtocolPeer& to)
                   {
                       STByteWTextInfo line;
                       Testing::ReadPeerRecord(message, line);
                       const std::u16string& text = line.text;
                       if (text == u"ready")
                       {
                           to.Send(8, 1, Testing::PeerRecord(STItemListInfo{{STItemSlotItemInfo{2, 0, TheCoat()}}, 0}));
                           SendTheServersLines(to);
                       }
                       if (text == u"a *** [Test Coat]") SendWrensLinkedLine(to);
                       if (text != u"a *** Bad line") return;
                       to.Send(7, 1,
                               Testing::PeerRecord(STChatNormalInfo{kOtherPlayerId, 1, u"<font color='#FF0000'>loud</font>"})
                                   .U8(0));
                   });
    const std::string filterFile = client.DataFile("UserData/chattingTabFilter.xml");
    std::filesystem::remove(filterFile);
    const Testing::ProgramResult result = client.Play(client.DataFile("Scripts/Player/chat-window.txt"));
    {
        const Testing::ConsoleOnFailure console{result};
        Testing::ExpectExit(result, 0);
    }
    Testing::ExpectLog(
        result, {{"[player] member GameContainer chatting.visible true", "the play scene opened the chat window"},
                 {"GameContainer: onEnterClick()", "Enter opens the chat input"}});

    std::vector<SentLine> lines;
    for (const Testing::PeerMessage& message : peer.ReceivedOf(7, 1))
    {
        STByteWTextInfo line;
        STChatItemLinkList links;
        EXPECT_TRUE(Testing::ReadPeerRecord(message, line, links));
        lines.push_back({line.kind, line.text});
        if (line.text != u"a *** [Test Coat]")
        {
            EXPECT_EQ(links.links.size(), 0u) << "no item links";
            continue;
        }
        // The coat's link as the shift-click put it into the input and the movie placed it in the text.
        ASSERT_EQ(links.links.size(), 1u);
        const STChatItemLinkInfo& link = links.links[0];
        EXPECT_EQ(link.linkKind, 6u) << "its start";
        EXPECT_EQ(link.linkFlag1, 11u) << "its size";
        EXPECT_EQ(link.linkFlag2, 1u) << "an item link";
        EXPECT_EQ(link.itemServerId, kCoatServerId);
        EXPECT_EQ(link.itemName, u"[Test Coat]") << "its link text";
        EXPECT_EQ(link.item.itemId, kTestCoat) << "the item record";
        EXPECT_EQ(link.item.serverId, kCoatServerId);
    }
    EXPECT_EQ(lines, (std::vector<SentLine>{{1, u"ready"}, {1, u"a *** Bad line"}, {3, u"*** party"},
                                            {1, u"a *** [Test Coat]"}}))
        << "the first occurrence of the word is masked, on each channel, and a link's text stays whole";
    Testing::ExpectLog(
        result,
        {{"GameContainer: addLink(u\"[Test Coat]\", 1, \"9100\", 1)",
          "the shift-click put the coat's link into the input"},
         {"addChattingMessage(u\"Wren : look [Test Coat]\", 1, [array], 0, ", "Wren's line with its link"},
         {"[player] waited GameContainer: SetTooltipComplete(", "a click on the link in Wren's line showed the coat"}});
    EXPECT_TRUE(Testing::Contains(
        result, "addChattingMessage(u\"Wren : &lt;font color='#FF0000'&gt;loud&lt;/font&gt;\", 1, "))
        << "another player's markup reaches the movie as plain text";
    Testing::ExpectLog(result, {{"addChattingMessage(u\"Serverrestarts soon\", 11, [array], 4, u\"FFCC00\")",
                                 "the notice keeps its colour"},
                                {"addChattingMessage(u\"Fen : hear ye\", 13, [array], 0, ", "the megaphone"},
                                {"SetChatTypeString(u\"<font color='#FFFFFF'>[Normal]</font>\", u\"\", "
                                 "u\"<font color='#03A9F4'>[Party]</font>\"",
                                 "the channel prefixes"},
                                {"SetCheckBoxOpen(true, true, true, true, true, false, false, false, false, "
                                 "true, true, true)",
                                 "the first tab's default row"},
                                {"SetChattingOption(0, [array])", "the ticked category goes to the movie"}});

    const auto savedFile = [&filterFile]
    {
        std::ifstream saved(filterFile);
        std::stringstream file;
        file << saved.rdbuf();
        return file.str();
    };
    EXPECT_NE(savedFile().find("<chattingTabFilter0 Type0=\"1\" Type1=\"1\" Type2=\"1\" Type3=\"1\" Type4=\"1\" "
                               "Type5=\"1\" Type6=\"0\""),
              std::string::npos)
        << savedFile();

    const Testing::ProgramResult again = client.Play(client.DataFile("Scripts/Player/chat-window.txt"));
    const Testing::ConsoleOnFailure console{again};
    Testing::ExpectExit(again, 0);
    EXPECT_TRUE(Testing::Contains(again, "SetCheckBoxOpen(true, true, true, true, true, true, false, false, false, "
                                         "true, true, true)"))
        << "after the restart the first tab shows the ticked category from the start";
}
} // namespace
