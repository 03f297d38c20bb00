/*
 * Drives the CQMSocket senders for account, character, chat, party, friend, mail, league, event
 * and room commands, and compares what a recording peer receives with fields written out by hand.
 * Each family function builds a table whose rows pair a call with the command numbers, payload and
 * log line expected of it; AllCases joins the tables, and they are used by the table test here and
 * handed out through Testing::AccountAndSocialSenderCases. The remaining tests cover what a table
 * row can't show: length limits, wiped passwords, the packet lock, remembered selection and
 * pending replies. They share the fixture's socket, peer and log, so the order of calls within a
 * test matters. Absence of a message is checked after a later one has arrived.
 */
#include "tests/Network/SenderCases.h"

#include "GameClient/Network/Records/BattleRecords.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Network/Records/ChatRecords.h"
#include "GameClient/Network/Records/CommunityRecords.h"
#include "GameClient/Network/Records/LeagueRecords.h"
#include "GameClient/Network/Records/PartyRecords.h"
#include "GameClient/Network/Records/WorldRecords.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/Testing.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using Testing::PeerFields;
using Testing::PeerMessage;
using Bytes = std::vector<uint8_t>;

using Testing::SenderCase;

namespace
{

// Fills sixteen option values with 1 to 16, each different, so a value that is dropped, repeated
// or moved changes the payload. OptionBytes is the matching expectation, and the two have to be
// changed together.
STOptionInfo SampleOptions()
{
    STOptionInfo options;
    // Index 0 holds 1 and index 15 holds 16. Starting at 1 keeps a forgotten value, which would
    // likely read as zero, from looking right.
    for (int32_t i = 0; i < 16; ++i)
        options.values[i] = i + 1;
    return options;
}

// Builds the payload expected for SampleOptions by its own loop instead of reading the record, so
// a mistake in the record can't hide itself. Sixteen 32-bit fields make 64 bytes, with no count in
// front. LOGIN_OPTION_UPDATE and OPTION_UPDATE both expect exactly this.
PeerFields OptionBytes()
{
    PeerFields fields;
    for (uint32_t i = 0; i < 16; ++i)
        fields.U32(i + 1);
    return fields;
}

// Gives each member its own value, so the LOGIN_FOR_XQ row can tell any two fields apart by
// content. That row also expects a 16-bit 0xFFFF between "second" and "third", which no member set
// here supplies. Other tests start from this record and overwrite a single text, to test that text
// alone.
STXQLoginInfo SampleXqLogin()
{
    STXQLoginInfo login;
    login.loginToken = u"token";
    login.macAddress = "00-1A";
    login.value1 = 7;
    login.value2 = 8;
    login.flag = 1;
    login.loginText1 = "first";
    login.loginText2 = "second";
    login.loginText3 = "third";
    return login;
}

// Sets just the id and the name; the other members stay as the record's own construction leaves
// them. The name is taken by value and moved in, so a caller can pass a literal or a temporary.
// The selection row expects the id but no name in the message, while the creation test finds both
// there.
STCharInfo SampleCharacter(uint32_t id, std::u16string name)
{
    STCharInfo character;
    character.charId = id;
    character.base.name = std::move(name);
    return character;
}

// The record goes out in the order kind, text1, text2, with the kind as one byte: 2, then "hello",
// then "hi". Two different texts make a swap visible.
STCharCommunityInfo SampleCommunity()
{
    STCharCommunityInfo community;
    community.kind = 2;
    community.text1 = u"hello";
    community.text2 = u"hi";
    return community;
}

// Every row holds a label, the call, the main and sub command numbers, the expected payload and
// the expected log line. The log line can't be built from the label: the cutscene row, for one,
// has no "send_" in front, so a new row must copy the text its sender really logs. Some payload
// values come from the socket and not from the arguments, such as the 0x55 in CHARACTER_REVIVAL.
// CHARATER_CHANGE_SERVER is called with 999 as its second argument, yet the row expects 0x11223344
// in that place.
std::vector<SenderCase> CharacterCases()
{
    return {
        {"DELETE_CHARACTER_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_DELETE_CHARACTER_REQ(0x77); }, 3, 2,
         PeerFields().U32(0x77), "send_eSUB_CMD_DELETE_CHARACTER_REQ"},
        {"CHARACTER_CHANGE_SLOT", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_CHANGE_SLOT(1, 3); }, 3, 6,
         PeerFields().U32(0).U32(0).U32(0).U32(0).U8(1).U8(3), "send_eSUB_CMD_CHARACTER_CHANGE_SLOT : [1] -> [3]"},
        {"CHARACTER_LIST_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_LIST_REQ(); }, 3, 17,
         PeerFields().U64(0x0102030405060708), "send_eSUB_CMD_CHARACTER_LIST_REQ"},
        {"SECOND_PASSWORD", [](CQMSocket& s)
         {
             // The sender wipes the password it sends, so every run fills a buffer of its own.
             char password[] = "\x01"
                               "1234";
             // The first character of the buffer is a number, not text: it goes out as one byte,
             // 1, and the characters after it follow as the string "1234".
             return s.send_eSUB_CMD_SECOND_PASSWORD(password);
         }, 3, 23,
         PeerFields().U8(1).Str("1234"), "send_eSUB_CMD_SECOND_PASSWORD"},
        {"TRADE_PASSWORD", [](CQMSocket& s)
         {
             // The literal is split because a hex escape takes in every hex digit that follows it.
             // Written in one piece, "\x0298" would be a single escape with a value too large for
             // a char; split, it gives the byte 2 followed by the text "98".
             char password[] = "\x02"
                               "98";
             return s.send_eSUB_CMD_TRADE_PASSWORD(password);
         }, 3, 24,
         PeerFields().U8(2).Str("98"), "send_eSUB_CMD_TRADE_PASSWORD"},
        {"CHARACTER_UPDATE_CUTSCENE",
         [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_UPDATE_CUTSCENE(1, "intro"); }, 3, 25,
         PeerFields().U32(0).U8(1).Raw(
             []
             {
                 // The cutscene name travels as a fixed block of 256 bytes with no count of its
                 // own. Zero filling first means the five letters of "intro" are followed by 251
                 // zeros, which also end the text.
                 Bytes name(256, 0);
                 // Copies the five letters without the literal's terminator; the zeros already in
                 // the block take its place.
                 std::copy_n("intro", 5, name.begin());
                 return name;
             }()),
         "eSUB_CMD_CHARACTER_UPDATE_CUTSCENE"},
        {"CHARACTER_LOAD_TITLE", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_LOAD_TITLE(); }, 3, 35,
         PeerFields(), "send_eSUB_CMD_CHARACTER_LOAD_TITLE"},
        {"CHARACTER_UPDATE_TITLE", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_UPDATE_TITLE(1, 2, 3, 4); }, 3,
         37, PeerFields().U32(1).U32(2).U32(3).U32(4), "send_eSUB_CMD_CHARACTER_UPDATE_TITLE"},
        {"CHARACTER_INFO_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_INFO_REQ(); }, 3, 49,
         PeerFields().U32(0x55).U8(1), "send_eSUB_CMD_CHARACTER_INFO_REQ"},
        {"CHARACTER_CHECK_ENTER_MAZE", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE(); }, 3, 64,
         PeerFields(), "send_eSUB_CMD_CHARACTER_CHECK_ENTER_MAZE"},
        {"CHARACTER_REVIVAL", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_REVIVAL(3); }, 3, 66,
         PeerFields().U32(0x55).U8(3), ""},
        {"CHARACTER_ACTION_STATE", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_ACTION_STATE(9, 5); }, 3, 69,
         PeerFields().U16(9).U16(5), ""},
        {"CHARACTER_UPDATE_SPECIAL_OPTION_LIST",
         [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST(0x0F); }, 3, 71,
         PeerFields().U32(0x0F), "send_eSUB_CMD_CHARACTER_UPDATE_SPECIAL_OPTION_LIST"},
        {"CHARACTER_REVIVAL_73", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_REVIVAL_73(); }, 3, 73,
         PeerFields(), ""},
        {"CHARATER_CHANGE_SERVER", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARATER_CHANGE_SERVER(4, 999, 1); }, 3,
         96, PeerFields().U32(4).U32(0x11223344).U8(1), "send_eSUB_CMD_CHARATER_CHANGE_SERVER"},
        {"CHARACTER_GET_REWARD_SHARE_POINT",
         [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT(1, 50); }, 3, 99,
         PeerFields().U32(1).U32(50), "send_eSUB_CMD_CHARACTER_GET_REWARD_SHARE_POINT"},
        {"ACHIEVE_REWARD", [](CQMSocket& s) { return s.send_eSUB_CMD_ACHIEVE_REWARD(321); }, 3, 116,
         PeerFields().U32(321), "send_eSUB_CMD_ACHIEVE_REWARD"},
        {"OTHER_CHARACTER_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_OTHER_CHARACTER_INFO(0x66, 1, 1); }, 3, 117,
         PeerFields().U32(0x66).U8(1).U8(1), "send_eSUB_CMD_OTHER_CHARACTER_INFO"},
        {"CHARACTER_COMMUNITY", [](CQMSocket& s) { return s.send_eSUB_CMD_CHARACTER_COMMUNITY(SampleCommunity()); }, 3,
         119, PeerFields().U8(2).WStr(u"hello").WStr(u"hi"), "send_eSUB_CMD_CHARACTER_COMMUNITY"},
        // Selection last: it replaces the own character that the cases above send.
        {"SELECT_CHARACTER_REQ",
         [](CQMSocket& s) { return s.send_eSUB_CMD_SELECT_CHARACTER_REQ(SampleCharacter(0x99, u"Ria")); }, 3, 19,
         PeerFields().U32(0x99).U32(0).U8(7).U32(0).U32(0), "send_eSUB_CMD_SELECT_CHARACTER_REQ"},
    };
}

// Covers commands of four main numbers: 2, 1, 241 and 3. LOGIN_REQ takes narrow strings but is
// expected to send wide ones, followed by a number that no argument supplies. Values such as
// 0x11223344 and 0x0102030405060708 likewise come from the socket's state. ENTER_GAMESERVER_REQ
// expects 0x55, the same id the character rows expect, so this family has to run before a
// selection changes that id.
std::vector<SenderCase> LoginCases()
{
    return {
        {"LOGIN_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_LOGIN_REQ("alice", "pw-1", "10.0.0.2"); }, 2, 1,
         PeerFields().WStr(u"alice").WStr(u"pw-1").WStr(u"10.0.0.2").U32(10000003), "send_eSUB_CMD_LOGIN_REQ"},
        {"SERVER_LIST_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_SERVER_LIST_REQ(); }, 2, 3,
         PeerFields().U32(0x11223344), "send_eSUB_CMD_SERVER_LIST_REQ"},
        {"SERVER_CONNECT_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_SERVER_CONNECT_REQ(9); }, 2, 5,
         PeerFields().U16(9), "send_eSUB_CMD_SERVER_CONNECT_REQ"},
        {"ENTER_SERVER_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_ENTER_SERVER_REQ(0x21, 4); }, 2, 19,
         PeerFields().U32(0x21).U16(4).U64(0x0102030405060708).U8(0), "send_eSUB_CMD_ENTER_SERVER_REQ - [0]"},
        {"LOGIN_FOR_XQ", [](CQMSocket& s) { return s.send_eSUB_CMD_LOGIN_FOR_XQ(SampleXqLogin()); }, 2, 24,
         PeerFields().WStr(u"token").Str("00-1A").U32(7).U32(8).U8(1).Str("first").Str("second").U16(0xFFFF).Str(
             "third"),
         "send_eSUB_CMD_LOGIN_FOR_XQ"},
        {"LOGIN_OPTION_UPDATE", [](CQMSocket& s) { return s.send_eSUB_CMD_LOGIN_OPTION_UPDATE(SampleOptions()); }, 2,
         50, OptionBytes(), "eSUB_CMD_LOGIN_OPTION_UPDATE"},
        {"MOBILE_AUTH", [](CQMSocket& s) { return s.send_eSUB_CMD_MOBILE_AUTH(); }, 2, 51, PeerFields().U32(0x11223344),
         "send_eSUB_CMD_MOBILE_AUTH"},
        {"ENTER_WAIT_CANCEL", [](CQMSocket& s) { return s.send_eSUB_CMD_ENTER_WAIT_CANCEL(); }, 2, 53,
         PeerFields().U32(0x11223344), "send_eSUB_CMD_ENTER_WAIT_CANCEL"},
        {"OPTION_UPDATE", [](CQMSocket& s) { return s.send_eSUB_CMD_OPTION_UPDATE(SampleOptions()); }, 1, 2,
         OptionBytes(), "eSUB_CMD_OPTION_UPDATE"},
        {"SYSTEM_TUTORIAL_STAGE", [](CQMSocket& s) { return s.send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE(12); }, 1, 20,
         PeerFields().U32(12), "send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE : 12"},
        {"CHANNEL_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_CHANNEL_INFO(); }, 241, 1, PeerFields(),
         "send_eSUB_CMD_CHANNEL_INFO"},
        {"CHANNEL_CHANGE", [](CQMSocket& s) { return s.send_eSUB_CMD_CHANNEL_CHANGE(6); }, 241, 2, PeerFields().U16(6),
         ""},
        {"ENTER_GAMESERVER_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_ENTER_GAMESERVER_REQ(1); }, 3, 33,
         PeerFields().U32(0x11223344).U32(0x55).U64(0x0A0B).U8(1).U64(0x0102030405060708),
         "send_eSUB_CMD_ENTER_GAMESERVER_REQ"},
    };
}

// Makes a link whose server id is the one part a caller chooses, so several links in a single
// message can be told apart by that id. Kind and name are the same for each link.
STChatItemLinkInfo SampleLink(int64_t serverId)
{
    STChatItemLinkInfo link;
    link.linkKind = 1;
    link.itemServerId = serverId;
    link.itemName = u"Sword";
    return link;
}

// The rows for normal, whisper, trade and megaphone chat pass an empty list of links, which still
// puts a count byte of 0 at the end of the payload. CHAT_GM_COMMAND takes no links and therefore
// has no count. Messages with links in them are covered by the chat link test further down.
std::vector<SenderCase> ChatCases()
{
    return {
        {"CHAT_NORMAL",
         [](CQMSocket& s) {
             // The record's number goes out as one byte in front of the text, and the empty braces
             // give the link count of 0 behind it.
             return s.send_eSUB_CMD_CHAT_NORMAL(STByteWTextInfo{1, u"hi"}, {});
         },
         7, 1, PeerFields().U8(1).WStr(u"hi").U8(0), "eSUB_CMD_CHAT_NORMAL"},
        {"CHAT_WHISPER",
         [](CQMSocket& s) {
             // The three texts keep the record's order, "me", "you", "psst", and the 4 follows
             // them as a 32-bit field, ahead of the link count.
             return s.send_eSUB_CMD_CHAT_WHISPER(STChatWhisperInfo{u"me", u"you", u"psst", 4}, {});
         },
         7, 2, PeerFields().WStr(u"me").WStr(u"you").WStr(u"psst").U32(4).U8(0), "eSUB_CMD_CHAT_WHISPER"},
        {"CHAT_TRADE", [](CQMSocket& s) { return s.send_eSUB_CMD_CHAT_TRADE(u"wts", {}); }, 7, 3,
         PeerFields().WStr(u"wts").U8(0), "eSUB_CMD_CHAT_TRADE"},
        {"CHAT_MEGAPHONE",
         [](CQMSocket& s) {
             // The three leading numbers have different widths on the wire: 2 takes one byte, 3
             // takes two and 4 takes four. Distinct values show which number landed in which
             // width.
             return s.send_eSUB_CMD_CHAT_MEGAPHONE(STChatMegaphoneInfo{2, 3, 4, u"me", u"hey"}, {});
         },
         7, 6, PeerFields().U8(2).U16(3).U32(4).WStr(u"me").WStr(u"hey").U8(0), "esUB_CMD_CHAT_MEGAPHONE"},
        {"CHAT_GM_COMMAND", [](CQMSocket& s) { return s.send_eSUB_CMD_CHAT_GM_COMMAND(u"/sector clear"); }, 7, 10,
         PeerFields().WStr(u"/sector clear"), "eSUB_CMD_CHAT_GM_COMMAND"},
    };
}

// Covers main commands 18 and 46, whose rows have similar names but not always the same payload.
// PARTY_ACCEPT drops the name it is given and sends one number, while FORCE_ACCEPT sends the name
// inside the full invitation layout. Both cancel senders take a name as well, and neither row
// expects it in the message.
std::vector<SenderCase> PartyCases()
{
    // Spells out the layout shared by PARTY_INVITE, FORCE_INVITE and FORCE_ACCEPT: name, an empty
    // second text, the number, then three zero words. The name comes first here although the
    // senders take the number first, so (8, "Ria") is expected as "Ria", "", 8, 0, 0, 0. The two
    // invitations add one more byte, which the accept does not have.
    const auto invite = [](std::u16string name, uint32_t value)
    { return PeerFields().WStr(name).WStr(u"").U32(value).U32(0).U32(0).U32(0); };
    // Payload of the many requests that carry a single 32-bit number and nothing else.
    const auto one = [](uint32_t value) { return PeerFields().U32(value); };
    return {
        {"PARTY_INVITE", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_INVITE(8, u"Ria", 1); }, 18, 1,
         invite(u"Ria", 8).U8(1), "eSUB_CMD_PARTY_INVITE"},
        {"PARTY_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_ACCEPT(5, u"Ria"); }, 18, 2, one(5),
         "eSUB_CMD_PARTY_ACCEPT"},
        {"PARTY_CHANGE_MASTER", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_CHANGE_MASTER(6); }, 18, 3, one(6),
         "eSUB_CMD_PARTY_CHANGE_MASTER"},
        {"PARTY_KICK_OUT", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_KICK_OUT(7); }, 18, 4, one(7),
         "eSUB_CMD_PARTY_KICK_OUT"},
        {"PARTY_LEAVE", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_LEAVE(); }, 18, 5, PeerFields(),
         "eSUB_CMD_PARTY_LEAVE"},
        {"PARTY_CANCEL", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_CANCEL(5, u"Ria", 2); }, 18, 8,
         PeerFields().U32(5).U32(2), "eSUB_CMD_PARTY_CANCEL"},
        {"PARTY_UPDATE_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_UPDATE_INFO(); }, 18, 9, PeerFields(),
         "eSUB_CMD_PARTY_UPDATE_INFO"},
        {"PARTY_MATCHING_ENTER", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_MATCHING_ENTER(0xFFFE, 3); }, 18, 48,
         PeerFields().U32(0xFFFE).U32(3), "send_eSUB_CMD_PARTY_MATCHING_ENTER"},
        {"PARTY_MATCHING_EXIT", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_MATCHING_EXIT(); }, 18, 49,
         PeerFields(), "send_eSUB_CMD_PARTY_MATCHING_EXIT"},
        {"PARTY_MATCHING_CHECK", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_MATCHING_CHECK(1); }, 18, 50,
         PeerFields().U8(1), "send_eSUB_CMD_PARTY_MATCHING_CHECK"},
        {"PARTY_RECRUIT_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_RECRUIT_LIST(); }, 18, 54, PeerFields(),
         "send_eSUB_CMD_PARTY_RECRUIT_LIST"},
        {"PARTY_RECRUIT_ADD",
         [](CQMSocket& s)
         {
             // The record is built inside the call, so each run starts from a new one. With just
             // the id, name and title set, the row shows where the untouched members go: two
             // 16-bit zeros and a zero byte between name and title, then a zero byte and four
             // 32-bit zeros after the title.
             STPartyRecruitInfo posting;
             posting.recruitId = 2;
             posting.name = u"Ria";
             posting.title = u"Go";
             return s.send_eSUB_CMD_PARTY_RECRUIT_ADD(posting);
         },
         18, 55, PeerFields().U32(2).WStr(u"Ria").U16(0).U16(0).U8(0).WStr(u"Go").U8(0).U32(0).U32(0).U32(0).U32(0),
         "send_eSUB_CMD_PARTY_RECRUIT_ADD"},
        {"PARTY_RECRUIT_APPLY", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_RECRUIT_APPLY(9); }, 18, 56, one(9),
         "send_eSUB_CMD_PARTY_RECRUIT_APPLY"},
        {"PARTY_RECRUIT_APPLY_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT(10); }, 18,
         57, one(10), "send_eSUB_CMD_PARTY_RECRUIT_APPLY_ACCEPT"},
        {"PARTY_RECRUIT_APPLY_REJECT", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT(11); }, 18,
         58, one(11), "send_eSUB_CMD_PARTY_RECRUIT_APPLY_REJECT"},
        {"PARTY_RECRUIT_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_RECRUIT_DEL(); }, 18, 60, PeerFields(),
         "send_eSUB_CMD_PARTY_RECRUIT_DEL"},
        {"PARTY_RECRUIT_APPLY_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST(); }, 18, 61,
         PeerFields(), "send_eSUB_CMD_PARTY_RECRUIT_APPLY_LIST"},
        {"PARTY_AWAITER_ADD", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_AWAITER_ADD(12); }, 18, 64, one(12),
         "send_eSUB_CMD_PARTY_AWAITER_ADD"},
        {"PARTY_AWAITER_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_AWAITER_DEL(); }, 18, 65, PeerFields(),
         "send_eSUB_CMD_PARTY_AWAITER_DEL"},
        {"PARTY_AWAITER_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_AWAITER_LIST(); }, 18, 66, PeerFields(),
         "send_eSUB_CMD_PARTY_AWAITER_LIST"},
        {"PARTY_RECRUIT_APPLY_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO(13); }, 18, 67,
         one(13), "send_eSUB_CMD_PARTY_RECRUIT_APPLY_INFO"},
        {"PARTY_AWAITER_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_AWAITER_INFO(14, 2); }, 18, 68,
         PeerFields().U32(14).U8(2), "send_eSUB_CMD_PARTY_AWAITER_INFO"},
        {"FORCE_INVITE", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_INVITE(8, u"Ria", 0); }, 46, 1,
         invite(u"Ria", 8).U8(0), "send_eSUB_CMD_FORCE_INVITE"},
        {"FORCE_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_ACCEPT(4, u"Lead"); }, 46, 2,
         invite(u"Lead", 4), "send_eSUB_CMD_FORCE_ACCEPT"},
        {"FORCE_CHANGE_MASTER", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_CHANGE_MASTER(6); }, 46, 3, one(6),
         "send_eSUB_CMD_FORCE_CHANGE_MASTER"},
        {"FORCE_KICK_OUT", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_KICK_OUT(7); }, 46, 4, one(7),
         "send_eSUB_CMD_FORCE_KICK_OUT"},
        {"FORCE_LEAVE", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_LEAVE(); }, 46, 5, PeerFields(),
         "send_eSUB_CMD_FORCE_LEAVE"},
        {"FORCE_CANCEL", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_CANCEL(5, u"Ria", 1); }, 46, 8,
         PeerFields().U32(5).U32(1), "send_eSUB_CMD_FORCE_CANCEL"},
        {"FORCE_MATCHING_ENTER", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_MATCHING_ENTER(3, 4); }, 46, 48,
         PeerFields().U32(3).U32(4), "send_eSUB_CMD_FORCE_MATCHING_ENTER"},
        {"FORCE_MATCHING_EXIT", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_MATCHING_EXIT(); }, 46, 49,
         PeerFields(), "send_eSUB_CMD_FORCE_MATCHING_EXIT"},
        {"FORCE_MATCHING_CHECK", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_MATCHING_CHECK(0); }, 46, 50,
         PeerFields().U8(0), "send_eSUB_CMD_FORCE_MATCHING_CHECK"},
    };
}

// Covers main commands 25 and 32. Several rows in the second group pass 9 as their first argument
// and expect it as a 32-bit field at the front of the payload, with the letter's id after it where
// the request names one letter.
std::vector<SenderCase> FriendCases()
{
    // A request about one letter is a 32-bit number followed by a 64-bit id, twelve bytes in all.
    // POST_RECV_DEL appends one more byte to this.
    const auto mail = [](uint32_t owner, uint64_t id) { return PeerFields().U32(owner).U64(id); };
    return {
        {"FRIEND_INVITE", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_INVITE(u"Ria"); }, 25, 17,
         PeerFields().WStr(u"Ria"), "send_eSUB_CMD_FRIEND_INVITE"},
        {"FRIEND_INVITE_ACCEPT",
         [](CQMSocket& s) {
             // The braces fill the record in member order, and the message keeps that order: two
             // 32-bit numbers, the name, then the last 1 as a single byte.
             return s.send_eSUB_CMD_FRIEND_INVITE_ACCEPT(STInviteAcceptRequest{1, 2, u"Ria", 1});
         },
         25, 19, PeerFields().U32(1).U32(2).WStr(u"Ria").U8(1), "send_eSUB_CMD_FRIEND_INVITE_ACCEPT"},
        {"FRIEND_DELETE", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_DELETE(3, 1); }, 25, 21,
         PeerFields().U32(3).U8(1), "send_eSUB_CMD_FRIEND_DELETE"},
        {"FRIEND_BLOCK_ADD", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_BLOCK_ADD(u"Bad"); }, 25, 33,
         PeerFields().WStr(u"Bad"), "send_eSUB_CMD_FRIEND_BLOCK_ADD"},
        {"FRIEND_BLOCK_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_BLOCK_DEL(u"Bad"); }, 25, 34,
         PeerFields().WStr(u"Bad"), "send_eSUB_CMD_FRIEND_BLOCK_DEL"},
        {"FRIEND_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_INFO(4); }, 25, 50, PeerFields().U32(4),
         "send_eSUB_CMD_FRIEND_INFO"},
        {"FRIEND_FIND", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_FIND(u"Ri"); }, 25, 51,
         PeerFields().WStr(u"Ri"), "send_eSUB_CMD_FRIEND_FIND"},
        {"FRIEND_RECRUIT_LIST",
         [](CQMSocket& s) {
             // The 5 goes out as a 32-bit field and the three inner values as one byte each, seven
             // bytes together.
             return s.send_eSUB_CMD_FRIEND_RECRUIT_LIST(STRecruitListRequest{5, {1, 2, 3}});
         },
         25, 65, PeerFields().U32(5).U8(1).U8(2).U8(3), "send_eSUB_CMD_FRIEND_RECRUIT_LIST"},
        {"FRIEND_RECRUIT_ADD", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_RECRUIT_ADD(); }, 25, 66, PeerFields(),
         "send_eSUB_CMD_FRIEND_RECRUIT_ADD"},
        {"FRIEND_RECRUIT_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_RECRUIT_DEL(); }, 25, 67, PeerFields(),
         "send_eSUB_CMD_FRIEND_RECRUIT_DEL"},
        {"FRIEND_RECRUIT_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_RECRUIT_INFO(); }, 25, 68,
         PeerFields(), "send_eSUB_CMD_FRIEND_RECRUIT_INFO"},
        {"FRIEND_RECOMMAND_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_RECOMMAND_LIST(); }, 25, 81,
         PeerFields(), "send_eSUB_CMD_FRIEND_RECOMMAND_LIST"},
        {"POST_SEND_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_SEND_LIST(9); }, 32, 1, PeerFields().U32(9),
         "send_eSUB_CMD_POST_SEND_LIST"},
        {"POST_RECV_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_RECV_LIST(9); }, 32, 2, PeerFields().U32(9),
         "send_eSUB_CMD_POST_RECV_LIST"},
        {"POST_SEND",
         [](CQMSocket& s)
         {
             // A letter built for this one call; the 9 passed beside it isn't part of the record
             // and comes first in the payload. The texts then follow in the order recipient,
             // title, body.
             STMailSendRequest letter;
             letter.recipient = u"Ria";
             letter.title = u"T";
             letter.body = u"B";
             // The amount is expected as a 64-bit field, so 100 takes eight bytes.
             letter.money = 100;
             // Just the first attachment slot is filled, yet the payload lists five. Each slot is
             // one byte and two 16-bit fields, so the block is always 5 x 5 = 25 bytes here: 1, 2,
             // 3 for the first slot and zeros for the other four. No count precedes it, so an
             // unused slot can't be left out.
             letter.attachments[0] = {1, 2, 3};
             return s.send_eSUB_CMD_POST_SEND(9, letter);
         },
         32, 3,
         PeerFields()
             .U32(9)
             .WStr(u"Ria")
             .WStr(u"T")
             .WStr(u"B")
             .U64(100)
             .U8(1)
             .U16(2)
             .U16(3)
             .U8(0)
             .U16(0)
             .U16(0)
             .U8(0)
             .U16(0)
             .U16(0)
             .U8(0)
             .U16(0)
             .U16(0)
             .U8(0)
             .U16(0)
             .U16(0),
         "send_eSUB_CMD_POST_SEND"},
        {"POST_READ", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_READ(9, 0x1122); }, 32, 4, mail(9, 0x1122),
         "send_eSUB_CMD_POST_READ"},
        {"POST_RECEIPT", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_RECEIPT(9, 1); }, 32, 5, mail(9, 1),
         "send_eSUB_CMD_POST_RECEIPT"},
        {"POST_SEND_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_SEND_DEL(9, 2); }, 32, 6, mail(9, 2),
         "send_eSUB_CMD_POST_SEND_DEL"},
        {"POST_RECV_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_RECV_DEL(9, 3, 1); }, 32, 7, mail(9, 3).U8(1),
         "send_eSUB_CMD_POST_RECV_DEL"},
        {"POST_SENDBACK", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_SENDBACK(9, 4); }, 32, 8, mail(9, 4),
         "send_eSUB_CMD_POST_SENDBACK"},
        {"POST_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_INFO(); }, 32, 16, PeerFields(), ""},
        {"POST_SAVE", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_SAVE(9, 5); }, 32, 18, mail(9, 5),
         "send_eSUB_CMD_POST_SAVE"},
        {"POST_SAVE_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_SAVE_LIST(9); }, 32, 19, PeerFields().U32(9),
         "send_eSUB_CMD_POST_SAVE_LIST"},
        {"POST_ACCOUNT_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_ACCOUNT_LIST(9); }, 32, 20,
         PeerFields().U32(9), "send_eSUB_CMD_POST_ACCOUNT_LIST"},
        {"POST_ACCOUNT_READ", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_ACCOUNT_READ(9, 6); }, 32, 22, mail(9, 6),
         "send_eSUB_CMD_POST_ACCOUNT_READ"},
        {"POST_ACCOUNT_RECEIPT", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_ACCOUNT_RECEIPT(9, 7); }, 32, 23,
         mail(9, 7), "send_eSUB_CMD_POST_ACCOUNT_RECEIPT"},
        {"POST_ACCOUNT_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_ACCOUNT_DEL(9, 8); }, 32, 24, mail(9, 8),
         "send_eSUB_CMD_POST_RECV_DEL"},
        {"POST_DELETE_ALL", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_DELETE_ALL(2); }, 32, 25, PeerFields().U8(2),
         "send_eSUB_CMD_POST_RECV_DEL"},
        {"POST_RECEIPT_ALL",
         [](CQMSocket& s) {
             // The 0x33 is expected as a 64-bit field and the 1 behind it as a single byte.
             return s.send_eSUB_CMD_POST_RECEIPT_ALL(STMailReceiptAllRequest{0x33, 1});
         },
         32, 32, PeerFields().U64(0x33).U8(1), "send_eSUB_CMD_POST_RECEIPT_ALL"},
        {"POST_LIST_REFRESH", [](CQMSocket& s) { return s.send_eSUB_CMD_POST_LIST_REFRESH(3); }, 32, 33,
         PeerFields().U8(3), "send_eSUB_CMD_POST_LIST_REFRESH -[3]"},
    };
}

// Many senders in this family rearrange their arguments, so the expected fields can't be read off
// the call. LEAGUE_INVITE("Me", "Blue", "You", 7, 8) goes out as "Blue", "You", "Me", 7, 8 and two
// zeros; LEAGUE_CARD_CHANGE(1, 2, 3, 4) as 1, 3, a 16-bit 2, then 4. LEAGUE_INVENTORY_INFO is
// passed 0x1234 and sends 0x34, the low byte, in a 16-bit field. The third argument of
// LEAGUE_CREATE is not sent at all: the payload has zeros after the 5.
std::vector<SenderCase> LeagueCases()
{
    // Static, because the row's lambda runs after this function has returned and passes the arrays
    // by pointer. Static storage also lets the lambda name them without capturing them.
    static const int32_t kGrades[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Starts at 11 so that no number occurs in both arrays; a pair sent the wrong way round would
    // then differ from the expected payload.
    static const int32_t kRights[9] = {11, 12, 13, 14, 15, 16, 17, 18, 19};
    // Built ahead of the table because the payload follows a loop. The sender takes two separate
    // arrays, but the message interleaves them: 1, 11, 2, 12 and so on up to 9, 19.
    PeerFields auth;
    for (uint32_t i = 0; i < 9; ++i)
        auth.U32(i + 1).U32(i + 11);
    // One more zero word closes the nine pairs, giving 19 words or 76 bytes.
    auth.U32(0);
    return {
        {"LEAGUE_CREATE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_CREATE(u"Blue", 5, 1); }, 34, 1,
         PeerFields().WStr(u"Blue").U32(5).U32(0).U32(0), "send_eSUB_CMD_LEAGUE_CREATE"},
        {"LEAGUE_DELETE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_DELETE(5); }, 34, 2, PeerFields().U32(5),
         "send_eSUB_CMD_LEAGUE_DELETE"},
        {"LEAGUE_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_LIST(2); }, 34, 3, PeerFields().U8(2),
         "send_eSUB_CMD_LEAGUE_LIST"},
        {"LEAGUE_APPLICANT", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_APPLICANT(3, 4, u"Ria", 30); }, 34, 5,
         PeerFields().U32(3).U32(4).WStr(u"Ria").U16(30).U64(0).U8(0).U8(0).U32(0), "send_eSUB_CMD_LEAGUE_APPLICANT"},
        {"LEAGUE_BOARD", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_BOARD(3, u"T", u"B"); }, 34, 8,
         PeerFields().U32(0).U32(3).WStr(u"T").WStr(u"B").U64(0).U32(0), "send_eSUB_CMD_LEAGUE_BOARD"},
        {"LEAGUE_WITHDRAW", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_WITHDRAW(4); }, 34, 9, PeerFields().U32(4),
         "send_eSUB_CMD_LEAGUE_WITHDRAW"},
        {"LEAGUE_DELEGATE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_DELEGATE(1, 2, 3); }, 34, 10,
         PeerFields().U32(1).U32(2).U32(3), "send_eSUB_CMD_LEAGUE_DELEGATE"},
        {"LEAGUE_KICK", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_KICK(6); }, 34, 15, PeerFields().U32(6),
         "send_eSUB_CMD_LEAGUE_KICK"},
        {"LEAGUE_INVITE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_INVITE(u"Me", u"Blue", u"You", 7, 8); }, 34,
         19, PeerFields().WStr(u"Blue").WStr(u"You").WStr(u"Me").U32(7).U32(8).U32(0).U32(0),
         "send_eSUB_CMD_LEAGUE_INVITE"},
        {"LEAGUE_INVITE_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_INVITE_ACCEPT(1, 2, 3, u"Me"); }, 34,
         20, PeerFields().U32(2).U32(3).WStr(u"Me").U32(1).U32(0), "send_eSUB_CMD_LEAGUE_INVITE_ACCEPT"},
        {"LEAGUE_INVITE_REJECT", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_INVITE_REJECT(u"Me", 1, 2, 900); },
         34, 21, PeerFields().WStr(u"Me").U32(1).U32(2).U32(900), "send_eSUB_CMD_LEAGUE_INVITE_REJECT"},
        {"LEAGUE_APPLICANT_ACCEPT", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_APPLICANT_ACCEPT(4, u"Ria", 3); },
         34, 24, PeerFields().U32(4).WStr(u"Ria").U32(3).U64(0).U32(0), "send_eSUB_CMD_LEAGUE_APPLICANT_ACCEPT"},
        {"LEAGUE_APPLICANT_REJECT", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_APPLICANT_REJECT(4, 5); }, 34, 25,
         PeerFields().U32(4).U32(5).U32(0).U32(0), "send_eSUB_CMD_LEAGUE_APPLICANT_REJECT"},
        {"LEAGUE_SEARCH", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_SEARCH(1, u"Bl"); }, 34, 32,
         PeerFields().U8(1).WStr(u"").WStr(u"Bl"), "send_eSUB_CMD_LEAGUE_SEARCH"},
        {"LEAGUE_OVERLAP_NAME", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_OVERLAP_NAME(u"Blue"); }, 34, 33,
         PeerFields().WStr(u"Blue"), "send_eSUB_CMD_LEAGUE_OVERLAP_NAME"},
        {"LEAGUE_NOTICE_CHANGE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_NOTICE_CHANGE(3, u"N"); }, 34, 41,
         PeerFields().U32(3).WStr(u"N").U64(0).U32(0), "send_eSUB_CMD_LEAGUE_NOTICE_CHANGE"},
        {"LEAGUE_NAME_CHANGE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_NAME_CHANGE(3, 1, 2, u"Red"); }, 34, 48,
         PeerFields().U32(3).U8(1).U16(2).WStr(u"Red"), "send_eSUB_CMD_LEAGUE_NAME_CHANGE"},
        {"LEAGUE_CARD_CHANGE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_CARD_CHANGE(1, 2, 3, 4); }, 34, 49,
         PeerFields().U32(1).U32(3).U16(2).U32(4), "send_eSUB_CMD_LEAGUE_CARD_CHANGE"},
        {"LEAGUE_AUTH_CHANGE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_AUTH_CHANGE(kGrades, kRights); }, 34,
         50, auth, "send_eSUB_CMD_LEAGUE_AUTH_CHANGE"},
        {"LEAGUE_POSITION_NAME_CHANGE",
         [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE(2, u"Chief"); }, 34, 51,
         PeerFields().U32(2).WStr(u"Chief").U32(0).WStr(u""), "send_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE"},
        {"LEAGUE_MEMBER_POSITION_CHANGE",
         [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE(6, 1, 2); }, 34, 57,
         PeerFields().U32(6).U8(1).U8(2).U32(0), "send_eSUB_CMD_LEAGUE_MEMBER_POSITION_CHANGE"},
        {"LEAGUE_OPEN_OR_NOT", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_OPEN_OR_NOT(3, 1); }, 34, 70,
         PeerFields().U32(3).U8(1), "send_eSUB_CMD_LEAGUE_OPEN_OR_NOT"},
        {"LEAGUE_RECRUIT_NOTICE", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_RECRUIT_NOTICE(3, u"Join"); }, 34,
         71, PeerFields().U32(3).WStr(u"Join").U64(0).U32(0), "send_eSUB_CMD_LEAGUE_RECRUIT_NOTICE"},
        {"LEAGUE_SKILL_LEARN", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_SKILL_LEARN(1, 2, 3, 4); }, 34, 83,
         PeerFields().U32(1).U32(2).U8(3).U8(4), "send_eSUB_CMD_LEAGUE_SKILL_LEARN"},
        {"LEAGUE_INVENTORY_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_LEAGUE_INVENTORY_INFO(1, 2, 3, 0x1234); },
         34, 86, PeerFields().U32(1).U32(2).U16(3).U16(0x34), "send_eSUB_CMD_LEAGUE_INVENTORY_INFO"},
    };
}

// Gathers several small groups, main commands 42, 44, 35, 33 and 37. Look at order and width when
// changing a row: EVENT_WORLD_EVENT_REWARD(7, 8, 9) is expected as 7, then 9 in one byte, then 8.
// RANKING_PVP_LIST sends its second argument as one byte, where the other two ranking lists use 32
// bits.
std::vector<SenderCase> EventCases()
{
    return {
        {"EVENT_ATTENDANCE_REWARD", [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_ATTENDANCE_REWARD(3); }, 42, 2,
         PeerFields().U8(3), "send_eSUB_CMD_EVENT_ATTENDANCE_REWARD"},
        {"EVENT_ATTENDANCE_PLAY_TIME_REWARD",
         [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME_REWARD(); }, 42, 5, PeerFields(),
         "send_eSUB_CMD_EVENT_ATTENDANCE_PLAY_TIME_REWARD"},
        {"EVENT_USE_COUPON_CODE", [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_USE_COUPON_CODE("ABCD-1234"); }, 42,
         33, PeerFields().Str("ABCD-1234"), "send_eSUB_CMD_EVENT_USE_COUPON_CODE"},
        {"EVENT_WORLD_EVENT_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_WORLD_EVENT_INFO(5); }, 42, 34,
         PeerFields().U32(5), "send_eSUB_CMD_EVENT_WORLD_EVENT_INFO"},
        {"EVENT_WORLD_EVENT_REGISTER", [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER(6); }, 42,
         35, PeerFields().U32(6), "send_eSUB_CMD_EVENT_WORLD_EVENT_REGISTER"},
        {"EVENT_WORLD_EVENT_REWARD", [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_WORLD_EVENT_REWARD(7, 8, 9); }, 42,
         36, PeerFields().U32(7).U8(9).U32(8), "send_eSUB_CMD_EVENT_WORLD_EVENT_REWARD"},
        {"EVENT_WORLD_EVENT_DAILY_REWARD",
         [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_WORLD_EVENT_DAILY_REWARD(10); }, 42, 37, PeerFields().U32(10),
         "send_eSUB_CMD_EVENT_WORLD_EVENT_DAILY_REWARD"},
        {"RANKING_TIME_ATTACK_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_RANKING_TIME_ATTACK_LIST(1, 2); }, 44, 1,
         PeerFields().U32(1).U32(2), "send_eSUB_CMD_RANKING_TIME_ATTACK_LIST"},
        {"RANKING_PVP_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_RANKING_PVP_LIST(1, 2); }, 44, 2,
         PeerFields().U32(1).U8(2), "send_eSUB_CMD_RANKING_PVP_LIST"},
        {"RANKING_INFINITE_TOWER_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_RANKING_INFINITE_TOWER_LIST(3, 4); },
         44, 3, PeerFields().U32(3).U32(4), "send_eSUB_CMD_RANKING_INFINITE_TOWER_LIST"},
        {"DO_GESTURE", [](CQMSocket& s) { return s.send_eSUB_CMD_DO_GESTURE(12); }, 35, 1, PeerFields().U32(12),
         "eSUB_CMD_DO_GESTURE"},
        {"GESTURE_SLOT_UPDATE",
         [](CQMSocket& s) {
             // The six slots are sent back to back as 32-bit fields with no count, 24 bytes in
             // total, so their position alone says which slot is meant.
             return s.send_eSUB_CMD_GESTURE_SLOT_UPDATE(STGestureSlotInfo{{1, 2, 3, 4, 5, 6}});
         },
         35, 3, PeerFields().U32(1).U32(2).U32(3).U32(4).U32(5).U32(6), "eSUB_CMD_GESTURE_SLOT_UPDATE"},
        {"SOULMETRY_COMPLETE", [](CQMSocket& s) { return s.send_eSUB_CMD_SOULMETRY_COMPLETE(13); }, 33, 5,
         PeerFields().U32(13), "send_eSUB_CMD_SOULMETRY_COMPLETE"},
        {"VACCUM_CLICK_START", [](CQMSocket& s) { return s.send_eSUB_CMD_VACCUM_CLICK_START(14); }, 37, 1,
         PeerFields().U32(14), "send_eSUB_CMD_VACCUM_CLICK_START"},
        {"VACCUM_CLICK_CANCEL", [](CQMSocket& s) { return s.send_eSUB_CMD_VACCUM_CLICK_CANCEL(15); }, 37, 2,
         PeerFields().U32(15), "send_eSUB_CMD_VACCUM_CLICK_CANCEL"},
    };
}

// Covers main commands 38 and 39. Item ids are 64-bit here while the other numbers are 32-bit or
// single bytes; MYROOM_ITEM_DEL uses 0x0102030405, which needs more than 32 bits, so cutting the
// id down to a 32-bit field would be noticed.
std::vector<SenderCase> MyRoomCases()
{
    return {
        {"MYROOM_EDIT_START", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_EDIT_START(); }, 38, 5, PeerFields(),
         "send_eSUB_CMD_MYROOM_EDIT_START"},
        {"MYROOM_CREATE_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_CREATE_REQ(3); }, 38, 16,
         PeerFields().U32(3), "send_eSUB_CMD_MYROOM_CREATE_REQ"},
        {"MYROOM_EXIT_REQ", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_EXIT_REQ(); }, 38, 19, PeerFields(),
         "send_eSUB_CMD_MYROOM_EXIT_REQ"},
        {"MYROOM_KICK_OUT", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_KICK_OUT(4); }, 38, 21,
         PeerFields().U32(4), "send_eSUB_CMD_MYROOM_KICK_OUT"},
        {"MYROOM_ITEM_DEL", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_ITEM_DEL(0x0102030405); }, 38, 33,
         PeerFields().U64(0x0102030405), "eSUB_CMD_MYROOM_ITEM_DEL"},
        {"MYROOM_ITEM_RELEASE_USED", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_ITEM_RELEASE_USED(5, 6); }, 38,
         35, PeerFields().U32(5).U64(6), "eSUB_CMD_MYROOM_ITEM_RELEASE_USED"},
        {"MYROOM_DOOR_STATE", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_DOOR_STATE(5, 1, 2); }, 38, 38,
         PeerFields().U32(5).U8(1).U8(2), "send_eSUB_CMD_MYROOM_DOOR_STATE"},
        {"MYROOM_POLLEN_HARVEST", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_POLLEN_HARVEST(2); }, 38, 51,
         PeerFields().U32(2), "send_eSUB_CMD_MYROOM_POLLEN_HARVEST"},
        {"MYROOM_POLLEN_HELP", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_POLLEN_HELP(2); }, 38, 52,
         PeerFields().U32(2), "send_eSUB_CMD_MYROOM_POLLEN_HELP"},
        {"MYROOM_PLLLEN_CANCEL", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_PLLLEN_CANCEL(2); }, 38, 55,
         PeerFields().U32(2), "send_eSUB_CMD_MYROOM_PLLLEN_CANCEL"},
        {"MYROOM_POLLEN_56", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_POLLEN_56(2, 1); }, 38, 56,
         PeerFields().U32(2).U8(1), "send_eSUB_CMD_MYROOM_PLLLEN_CANCEL"},
        {"MYROOM_RECOMMEND", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_RECOMMEND(7); }, 38, 64,
         PeerFields().U32(7), "send_eSUB_CMD_MYROOM_RECOMMEND"},
        {"MYROOM_FAVORITE", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_FAVORITE(7, 1); }, 38, 65,
         PeerFields().U32(7).U8(1), "send_eSUB_CMD_MYROOM_FAVORITE"},
        {"MYROOM_WRITE_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_WRITE_INFO(); }, 38, 67, PeerFields(),
         "send_eSUB_CMD_MYROOM_WRITE_INFO"},
        {"MYROOM_BOARD_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_BOARD_LIST(7, 2); }, 38, 68,
         PeerFields().U32(7).U8(2), "send_eSUB_CMD_MYROOM_BOARD_LIST"},
        {"MYROOM_RANK_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_RANK_INFO(); }, 38, 70, PeerFields(),
         "send_eSUB_CMD_MYROOM_RANK_INFO"},
        {"MYROOM_FAVORITE_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_FAVORITE_INFO(); }, 38, 71,
         PeerFields(), "send_eSUB_CMD_MYROOM_FAVORITE_INFO"},
        {"MYROOM_RANK_REWARD", [](CQMSocket& s) { return s.send_eSUB_CMD_MYROOM_RANK_REWARD(); }, 38, 72, PeerFields(),
         "send_eSUB_CMD_MYROOM_RANK_REWARD"},
        {"HELPER_SUPPORT_INFO", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_SUPPORT_INFO(); }, 39, 5, PeerFields(),
         "send_eSUB_CMD_HELPER_SUPPORT_INFO"},
        {"HELPER_SUPPORT_REGISTER", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_SUPPORT_REGISTER(1); }, 39, 6,
         PeerFields().U8(1), "send_eSUB_CMD_HELPER_SUPPORT_REGISTER"},
        {"HELPER_SUPPORT_REWARD", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_SUPPORT_REWARD(); }, 39, 7,
         PeerFields(), "send_eSUB_CMD_HELPER_SUPPORT_REWARD"},
        {"HELPER_SUPPORT_LIST", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_SUPPORT_LIST(); }, 39, 8, PeerFields(),
         "send_eSUB_CMD_HELPER_SUPPORT_LIST"},
        {"HELPER_ALL_RELEASE", [](CQMSocket& s) { return s.send_eSUB_CMD_HELPER_ALL_RELEASE(); }, 39, 20, PeerFields(),
         "send_eSUB_CMD_HELPER_ALL_RELEASE"},
    };
}

// Joins the family tables into one list, keeping both the order of the families and the order of
// rows inside each. That order carries meaning, because the rows act on a socket that remembers
// what earlier calls did.
std::vector<SenderCase> AllCases()
{
    std::vector<SenderCase> cases;
    // Login comes before Character: ENTER_GAMESERVER_REQ expects the id 0x55, and the last
    // character row replaces the own character with one whose id is 0x99. A new family that
    // expects 0x55 has to stand ahead of Character too. The functions share one signature, which
    // is what lets the braced list have a single element type.
    for (auto family :
         {LoginCases, CharacterCases, ChatCases, PartyCases, FriendCases, LeagueCases, EventCases, MyRoomCases})
    {
        // Held in a named variable because the insertion needs begin and end of the same vector;
        // two calls to the family function would give iterators of two different ones.
        auto rows = family();
        cases.insert(cases.end(), rows.begin(), rows.end());
    }
    return cases;
}
} // namespace

// Makes the table available outside this translation unit, which AllCases can't do itself since
// the unnamed namespace gives it internal linkage. Each call builds a new list, so a caller may
// reorder or extend its copy without affecting the table test.
std::vector<SenderCase> Testing::AccountAndSocialSenderCases()
{
    return AllCases();
}

namespace
{
// Reads a received message as the record: true when the error flag stays clear and the field holds the text.
template <class Record>
std::function<bool(XPacket&, const std::u16string&)> ReadsBackAs(std::u16string Record::*field)
{
    // The pointer to member is captured by value, so the returned function stays usable after this
    // call ends. The record type is deduced from that pointer: passing &STLeagueBoardInfo::text
    // picks both the record to read and the text to compare.
    return [field](XPacket& packet, const std::u16string& text)
    {
        // A new record for each read, so nothing left from an earlier message can match by chance.
        Record record;
        // The text is compared only when the whole record was read without error. A message whose
        // wanted text is right but whose later fields are damaged still fails.
        return ReadRecord(packet, record) && record.*field == text;
    };
}
} // namespace

// Adds nothing to its base; it gives the tests in this file a suite name of their own. GoogleTest
// constructs a new fixture object for each test.
class SendersTest : public Testing::SenderTableTest
{
};

// Sends the joined table in its stored order. Adding a row to a family function is enough to have
// it checked here.
TEST_F(SendersTest, EachSenderSendsItsCommandAndFieldsAndLogsItsLine)
{
    ExpectEachSends(AllCases());
}

// Pins down how the count in front of a wide text is formed: two bytes for each character plus
// one, so "abcde" gives 5 x 2 + 1 = 11. The rows of the table state texts through WStr, whereas
// this test looks at the raw bytes.
TEST_F(SendersTest, ALoginNameOfFiveCharactersGoesOutWithTheByteCountEleven)
{
    socket->send_eSUB_CMD_LOGIN_REQ("abcde", "x", "127.0.0.1");
    // The two numbers are the main and sub command waited for. The result is tested before it is
    // dereferenced, so a message that never comes ends the test here instead of reading through an
    // empty result.
    const auto received = peer.WaitFor(2, 1);
    ASSERT_TRUE(received);
    const Bytes fields = received->Fields();
    ASSERT_GE(fields.size(), 2u);
    // The count is 16 bits wide with the low byte first. It is the first field of the login
    // message, hence bytes 0 and 1.
    EXPECT_EQ(fields[0] | (fields[1] << 8), 11);
}

// Checks two login requests at the log level where other senders write out their field values.
// Both the password and the token contain the word SECRET, so one search covers the two of them.
TEST_F(SendersTest, SecretsNeverReachTheLogEvenAtTheFieldLevel)
{
    // Level 3 is what makes ordinary requests log their fields, as the tutorial stage test shows.
    // Without it the searches below would pass simply because no field was being logged.
    CDebugLog::GetInstance()->SetNormalLogLv(3);
    STXQLoginInfo login = SampleXqLogin();
    login.loginToken = u"TOKEN-SECRET";
    socket->send_eSUB_CMD_LOGIN_REQ("alice", "PASS-SECRET", "10.0.0.2");
    socket->send_eSUB_CMD_LOGIN_FOR_XQ(login);
    // Waits for the second request, which proves it was really sent; if it had been refused, its
    // token would have had no chance to reach the log.
    ASSERT_TRUE(peer.WaitFor(2, 24));
    for (const std::string& line : log.Lines())
    {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("SECRET")));
        // The account name counts as private as well, not just the password that goes with it.
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("alice")));
    }
    // Shows that the log did record the request. With an empty log the loop above would have
    // nothing to look at and would pass without proving anything.
    EXPECT_THAT(log.Lines(), ::testing::Contains("send_eSUB_CMD_LOGIN_REQ"));
}

// At level 3 a request adds its field values in braces after the sender's name, so the argument 7
// appears as "{7}". This is the counterpart of the secrets test, which relies on that level to
// make fields visible. Contains leaves room for other lines of the same call.
TEST_F(SendersTest, FieldsOfOrdinaryRequestsAreLoggedAtTheVerboseLevel)
{
    CDebugLog::GetInstance()->SetNormalLogLv(3);
    socket->send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE(7);
    EXPECT_THAT(log.Lines(), ::testing::Contains("send_eSUB_CMD_SYSTEM_TUTORIAL_STAGE {7}"));
}

// A text over its limit stops the whole request: the sender returns false, names itself in the
// log, and no part of the message goes out.
TEST_F(SendersTest, ATextTooLongForItsFieldIsRefusedWithALogLineAndNothingSent)
{
    STXQLoginInfo login = SampleXqLogin();
    // Eighteen characters are over the limit for this field; the other members keep their sample
    // values, so the refusal can be due to nothing else. The log line checked below ends in the
    // same 18.
    login.macAddress = std::string(18, 'm');
    EXPECT_FALSE(socket->send_eSUB_CMD_LOGIN_FOR_XQ(login));
    EXPECT_THAT(log.Lines(), ::testing::Contains("send_eSUB_CMD_LOGIN_FOR_XQ>> Text too long (2 / 18)"));
    // Serves as a marker. The refused request was made first, so had it been sent it would have
    // arrived before this one. Once the marker is in, an empty list for 2 / 24 proves absence
    // without waiting for a fixed time.
    socket->send_eSUB_CMD_CHANNEL_INFO();
    ASSERT_TRUE(peer.WaitFor(241, 1));
    EXPECT_TRUE(peer.ReceivedOf(2, 24).empty());
}

// While the packet lock is set, a request is kept back but its side effects on the socket still
// happen. Releasing the lock sends what was kept, and it arrives wrapped in a message numbered 0 /
// 0 and not under its own numbers 2 / 3.
TEST_F(SendersTest, ARequestHeldUnderThePacketLockReachesTheServerOnceReleased)
{
    // Starts from 0 so that the 1 seen below can come only from the sender.
    socket->SetServerListState(0);
    socket->SetPacketLock(1);
    socket->send_eSUB_CMD_SERVER_LIST_REQ();
    EXPECT_EQ(socket->GetServerListState(), 1) << "set even while the request is held";
    EXPECT_THAT(log.Lines(), ::testing::Contains("Packet Locked>> 2 / 3 : 6"));
    // Gives a message that slipped past the lock time to arrive. Checking right after the call
    // could find the list empty just because nothing had been delivered yet.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_TRUE(peer.Received().empty());
    socket->SetPacketLock(0);
    // Asks for 0 / 0, the numbers the released message carries; waiting for 2 / 3 would miss it,
    // since those two bytes are now inside the payload.
    const auto batch = peer.WaitFor(0, 0);
    ASSERT_TRUE(batch);
    // The held request is the last six bytes: its command 2, 3 and then 0x11223344 with the low
    // byte first. The 6 in the "Packet Locked" line agrees with that length, and the 11 in the
    // third byte agrees with the length of this whole payload.
    const Bytes expected = {2, 0, 11, 0, 1, 2, 3, 0x44, 0x33, 0x22, 0x11};
    EXPECT_EQ(batch->Fields(), expected);
}

// Checks the two ends of a long message and leaves the middle open. The appearance value is an
// argument of its own, not part of the character record, and has to be the last field.
TEST_F(SendersTest, CharacterCreationSendsTheNameWithCountElevenAndTheAppearanceLast)
{
    socket->send_eSUB_CMD_CREATE_CHARACTER_REQ(SampleCharacter(0xFFFFFFFF, u"abcde"), 0x0BADCAFE);
    const auto received = peer.WaitFor(3, 1);
    ASSERT_TRUE(received);
    const Bytes fields = received->Fields();
    // Seventeen bytes cover the id and the name: 4 for the id, 2 for the count, 10 for five wide
    // characters and 1 closing zero. The count of 11 takes in the last two parts.
    const Bytes head(fields.begin(), fields.begin() + 17);
    const Bytes expected = {0xFF, 0xFF, 0xFF, 0xFF, 11, 0, 'a', 0, 'b', 0, 'c', 0, 'd', 0, 'e', 0, 0};
    EXPECT_EQ(head, expected);
    // Counting back from the end finds the appearance value whatever the length of the fields
    // before it. 0x0BADCAFE is sent low byte first, so its bytes read FE, CA, AD, 0B.
    const Bytes tail(fields.end() - 4, fields.end());
    EXPECT_EQ(tail, (Bytes{0xFE, 0xCA, 0xAD, 0x0B}));
    EXPECT_THAT(log.Lines(), ::testing::Contains("send_eSUB_CMD_CREATE_CHARACTER_REQ"));
}

// Selecting a character is more than a message: the socket keeps the character, and later requests
// take their id from it. This is why the selection row has to be last among the character cases.
TEST_F(SendersTest, SelectionKeepsTheChosenCharacterForLaterRequests)
{
    socket->send_eSUB_CMD_SELECT_CHARACTER_REQ(SampleCharacter(0x31, u"Ria"));
    // Stops the test if no character was kept, because the next check reads through the pointer.
    ASSERT_NE(socket->GetOwnCharacter(), nullptr);
    EXPECT_EQ(socket->GetOwnCharacter()->base.name, u"Ria");
    // The caller passes just the 1; the id in front of it has to come from the socket.
    socket->send_eSUB_CMD_CHARACTER_REVIVAL(1);
    const auto revival = peer.WaitFor(3, 66);
    ASSERT_TRUE(revival);
    // Five bytes: the chosen id 0x31 as a 32-bit field, low byte first, then the argument 1. In
    // the table, before any selection, the same sender is expected to send 0x55.
    EXPECT_EQ(revival->Fields(), (Bytes{0x31, 0, 0, 0, 1}));
}

// The password senders take a writable buffer and overwrite the text in it, so a caller can't use
// the buffer for a second request and must not pass a string literal. An empty password counts as
// a valid request, a null pointer does not.
TEST_F(SendersTest, PasswordsAreWipedFromTheCallersBufferAndAnEmptyOneStillGoesOut)
{
    // Split in two for the same reason as in the trade password row: the digits would otherwise
    // become part of the hex escape.
    char buffer[] = "\x01"
                    "4321";
    socket->send_eSUB_CMD_SECOND_PASSWORD(buffer);
    // The wipe leaves the leading number as it was and clears just the characters after it.
    EXPECT_EQ(buffer[0], 1);
    // The length is given explicitly so that four bytes are taken even if they are zeros. Built
    // from the pointer alone, the string would stop at the first zero and could not show that the
    // remaining characters were cleared too.
    EXPECT_EQ(std::string(buffer + 1, 4), std::string(4, '\0'));
    // The number 3 followed at once by the terminator: a password with no characters.
    char empty[] = "\x03";
    socket->send_eSUB_CMD_SECOND_PASSWORD(empty);
    // Both calls use the same command numbers, so waiting for that command could be satisfied by
    // the first message alone. Waiting for two messages makes sure the second can be indexed
    // below.
    ASSERT_TRUE(peer.WaitForMessages(2));
    const auto sent = peer.ReceivedOf(3, 23);
    ASSERT_EQ(sent.size(), 2u);
    // The 3 is followed by a 16-bit count of 0 and nothing more. An empty text therefore has
    // neither characters nor a closing zero, unlike a filled one.
    EXPECT_EQ(sent[1].Fields(), (Bytes{3, 0, 0}));
    EXPECT_FALSE(socket->send_eSUB_CMD_TRADE_PASSWORD(nullptr));
}

// Sends two links that differ in their server id and reads the message field by field. The reader
// moves forward with each call, so the reads have to follow the layout: text, link count, then the
// first link. The second link is covered just by the count.
TEST_F(SendersTest, ChatLinksFollowTheirCountInTheOrderGiven)
{
    socket->send_eSUB_CMD_CHAT_TRADE(u"wts", {SampleLink(0x10), SampleLink(0x20)});
    const auto received = peer.WaitFor(7, 3);
    ASSERT_TRUE(received);
    Testing::PeerReader reader = received->Reader();
    EXPECT_EQ(reader.WStr(), u"wts");
    EXPECT_EQ(reader.U8(), 2);
    EXPECT_EQ(reader.U8(), 1) << "the first link's kind";
    // This byte and the next lie between the link's kind and its server id. They are read without
    // being checked, since the reader has to pass them to reach the id.
    reader.U8();
    reader.U8();
    // Finding 0x10 here and not 0x20 shows that the links keep the order of the list.
    EXPECT_EQ(reader.U64(), 0x10u);
    EXPECT_EQ(reader.WStr(), u"Sword");
}

// Runs over-long texts through seven senders and expects the same three things of each: false, a
// single log line naming the sender, and no message at the peer.
TEST_F(SendersTest, ANameOverItsFieldIsRefusedWithALogLineAndNothingIsSent)
{
    // The name does two jobs: it labels a failure and, with "send_eSUB_CMD_" in front, forms the
    // start of the expected log line. It has to match the command's spelling in the sender. The
    // two numbers are used after the loop, to look for messages that should not exist.
    struct Case
    {
        const char* name;
        std::function<bool(CQMSocket&)> send;
        uint8_t main, sub;
    };
    // The lengths differ because the limits do: some senders are given 21 characters, others 22.
    // For PARTY_INVITE the 21 is exactly one too many, as the call with 20 after the loop shows.
    const Case kCases[] = {
        {"PARTY_INVITE", [](CQMSocket& s) { return s.send_eSUB_CMD_PARTY_INVITE(1, std::u16string(21, u'a'), 0); }, 18,
         1},
        {"FORCE_INVITE", [](CQMSocket& s) { return s.send_eSUB_CMD_FORCE_INVITE(1, std::u16string(21, u'a'), 0); }, 46,
         1},
        {"FRIEND_INVITE", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_INVITE(std::u16string(22, u'a')); }, 25, 17},
        {"FRIEND_BLOCK_ADD", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_BLOCK_ADD(std::u16string(22, u'a')); },
         25, 33},
        {"FRIEND_FIND", [](CQMSocket& s) { return s.send_eSUB_CMD_FRIEND_FIND(std::u16string(21, u'a')); }, 25, 51},
        {"FRIEND_INVITE_ACCEPT",
         [](CQMSocket& s) {
             return s.send_eSUB_CMD_FRIEND_INVITE_ACCEPT(STInviteAcceptRequest{1, 2, std::u16string(22, u'a'), 1});
         },
         25, 19},
        {"EVENT_USE_COUPON_CODE",
         [](CQMSocket& s) { return s.send_eSUB_CMD_EVENT_USE_COUPON_CODE(std::string(22, 'c')); }, 42, 33},
    };
    for (const Case& c : kCases)
    {
        SCOPED_TRACE(c.name);
        // Empties the log so that the count of one below belongs to this case and not to the one
        // before it.
        log.Clear();
        EXPECT_FALSE(c.send(*socket));
        EXPECT_EQ(log.Lines().size(), 1u);
        // Compares just the beginning, because the numbers at the end of the line vary with the
        // case.
        EXPECT_THAT(log.Lines(), ::testing::Contains(::testing::StartsWith(std::string("send_eSUB_CMD_") + c.name +
                                                                           ">> Text too long")));
    }
    // Confirms the limit from the other side, and also acts as the marker: when this invitation
    // has arrived, any refused request sent before it would have arrived as well.
    EXPECT_TRUE(socket->send_eSUB_CMD_PARTY_INVITE(1, std::u16string(20, u'a'), 0)) << "20 characters fit";
    ASSERT_TRUE(peer.WaitFor(18, 1));
    // Cases with main command 18 are let through here because the accepted invitation has the same
    // numbers as the refused one, so that list is rightly not empty. The count after the loop
    // settles that case: two messages there would mean the refused one went out too.
    for (const Case& c : kCases)
        EXPECT_TRUE(peer.ReceivedOf(c.main, c.sub).empty() || c.main == 18) << c.name;
    EXPECT_EQ(peer.ReceivedOf(18, 1).size(), 1u);
}

// Each league text has one limit, that of the record field the message is read into: a text of that length goes
// out and reads back through the record, one character more is refused with a log line and nothing is sent.
TEST_F(SendersTest, ALeagueTextIsSentUpToTheLimitOfTheRecordThatReadsItBack)
{
    using Text = std::u16string;
    using ReadBack = std::function<bool(XPacket&, const Text&)>;
    // Unlike the case type of the test above, this one has no main command, since all its rows
    // belong to 34. The call takes the text as a parameter, so one row can be run with a text that
    // fits and with one that does not.
    struct Case
    {
        const char* name;
        uint8_t sub;
        // The greatest length accepted, counted in characters and not in bytes.
        size_t limit;
        std::function<bool(CQMSocket&, const Text&)> send;
        ReadBack readBack;
    };
    // A command with several texts has a row for each, with the other texts kept short so that
    // just one can cause the refusal: LEAGUE_BOARD appears twice and LEAGUE_INVITE three times.
    // LEAGUE_SEARCH is called with 0, which puts the text in the first of its two fields; in the
    // family table a 1 puts it in the second.
    const Case kCases[] = {
        {"LEAGUE_CREATE", 1, 20, [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_CREATE(t, 5, 1); },
         ReadsBackAs(&STLeagueCreateRequest::name)},
        {"LEAGUE_APPLICANT", 5, 21,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_APPLICANT(3, 4, t, 30); },
         ReadsBackAs(&STLeagueApplicantInfo::name)},
        {"LEAGUE_BOARD", 8, 21, [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_BOARD(3, t, u"B"); },
         ReadsBackAs(&STLeagueBoardInfo::name)},
        {"LEAGUE_BOARD", 8, 61, [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_BOARD(3, u"T", t); },
         ReadsBackAs(&STLeagueBoardInfo::text)},
        {"LEAGUE_INVITE", 19, 20,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_INVITE(u"Me", t, u"You", 7, 8); },
         ReadsBackAs(&STLeagueInviteInfo::leagueName)},
        {"LEAGUE_INVITE", 19, 21,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_INVITE(u"Me", u"Blue", t, 7, 8); },
         ReadsBackAs(&STLeagueInviteInfo::targetName)},
        {"LEAGUE_INVITE", 19, 21,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_INVITE(t, u"Blue", u"You", 7, 8); },
         ReadsBackAs(&STLeagueInviteInfo::inviterName)},
        {"LEAGUE_INVITE_ACCEPT", 20, 21,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_INVITE_ACCEPT(1, 2, 3, t); },
         ReadsBackAs(&STLeagueInviteAcceptInfo::name)},
        {"LEAGUE_INVITE_REJECT", 21, 21,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_INVITE_REJECT(t, 1, 2, 900); },
         ReadsBackAs(&STLeagueInviteRejectInfo::name)},
        {"LEAGUE_APPLICANT_ACCEPT", 24, 21,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_APPLICANT_ACCEPT(4, t, 3); },
         ReadsBackAs(&STLeagueApplicantAcceptInfo::name)},
        {"LEAGUE_SEARCH", 32, 20, [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_SEARCH(0, t); },
         ReadsBackAs(&STLeagueSearchRequest::text1)},
        {"LEAGUE_OVERLAP_NAME", 33, 20,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_OVERLAP_NAME(t); },
         [](XPacket& packet, const Text& text)
         {
             // This message is nothing but a name, so it is read straight from the packet with the
             // limit of 20 instead of through a record. The comparison is made only if the read
             // succeeds.
             Text name;
             return packet.ReadWString(name, 20) && name == text;
         }},
        {"LEAGUE_NOTICE_CHANGE", 41, 801,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_NOTICE_CHANGE(3, t); },
         ReadsBackAs(&STLeagueNoticeInfo::notice)},
        {"LEAGUE_NAME_CHANGE", 48, 20,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_NAME_CHANGE(3, 1, 2, t); },
         ReadsBackAs(&STLeagueNameChangeRequest::name)},
        {"LEAGUE_POSITION_NAME_CHANGE", 51, 11,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_POSITION_NAME_CHANGE(2, t); },
         ReadsBackAs(&STLeaguePositionNameInfo::name)},
        {"LEAGUE_RECRUIT_NOTICE", 71, 51,
         [](CQMSocket& s, const Text& t) { return s.send_eSUB_CMD_LEAGUE_RECRUIT_NOTICE(3, t); },
         ReadsBackAs(&STLeagueRecruitNoticeInfo::text)},
    };
    // Each row first tries a text of limit + 1, then one of exactly the limit. For LEAGUE_CREATE
    // that is 21 characters refused and 20 sent.
    for (const Case& c : kCases)
    {
        // The limit is part of the label because a command name can occur in more than one row.
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.limit));
        // Rows for the same command follow one another. Without this, the wait below could return
        // the message of an earlier row, and the count of one would be wrong.
        peer.ClearReceived();
        log.Clear();
        EXPECT_FALSE(c.send(*socket, Text(c.limit + 1, u'x')));
        // ElementsAre asks for exactly one line, so a second message in the log fails the test as
        // surely as a missing one.
        EXPECT_THAT(log.Lines(), ::testing::ElementsAre(::testing::StartsWith(std::string("send_eSUB_CMD_") + c.name +
                                                                              ">> Text too long")));
        // Uses another letter than the refused text, so reading back a run of 'y' proves that the
        // message is the second one.
        const Text fits(c.limit, u'y');
        EXPECT_TRUE(c.send(*socket, fits));
        const auto received = peer.WaitFor(34, c.sub);
        ASSERT_TRUE(received);
        // The refused text was tried first and would have arrived first; a count of one therefore
        // shows that it never left.
        EXPECT_EQ(peer.ReceivedOf(34, c.sub).size(), 1u) << "the text one character too long went out";
        XPacket packet;
        // Rebuilds a packet from the header and payload the peer received, so that the game's own
        // reading code can be run on it. The received message stays in scope until the read below
        // is done.
        packet.InitFromReceived(received->header.data(), received->payload.data(), received->payload.size());
        EXPECT_TRUE(c.readBack(packet, fits));
    }
}

// These refusals differ from the length refusals: the sender returns false and writes nothing to
// the log. An empty name, a 0 as the third argument of LEAGUE_CREATE and null arrays all end this
// way.
TEST_F(SendersTest, ARequestWithoutTheNameItNeedsLeavesNoTrace)
{
    // Removes whatever was logged during setup, so that an empty log at the end speaks for the
    // five calls alone.
    log.Clear();
    EXPECT_FALSE(socket->send_eSUB_CMD_FRIEND_BLOCK_ADD(u""));
    EXPECT_FALSE(socket->send_eSUB_CMD_FRIEND_INVITE(u""));
    EXPECT_FALSE(socket->send_eSUB_CMD_LEAGUE_CREATE(u"Blue", 1, 0)) << "the third argument 0 refuses";
    EXPECT_FALSE(socket->send_eSUB_CMD_LEAGUE_INVITE(u"Me", u"", u"You", 1, 2));
    EXPECT_FALSE(socket->send_eSUB_CMD_LEAGUE_AUTH_CHANGE(nullptr, nullptr));
    EXPECT_TRUE(log.Lines().empty());
    // The marker that must arrive. After it, a total of one message means none of the refused
    // requests was sent, whatever their command numbers.
    socket->send_eSUB_CMD_POST_INFO();
    ASSERT_TRUE(peer.WaitFor(32, 16));
    EXPECT_EQ(peer.Received().size(), 1u);
}

// Some requests wait for a reply and refuse to be repeated until it comes or 5000 ticks have
// passed. The clock is set by hand, so the test meets both sides of that boundary without waiting.
TEST_F(SendersTest, APendingRequestIsSentOnceWithinItsTimeAndAgainAfterIt)
{
    // A fixed start makes the steps exact: sent at 100000, refused at 104999, sent again at
    // 105000.
    OS::Testing::SetTickCount(100000);
    log.Clear();
    EXPECT_TRUE(socket->send_eSUB_CMD_POST_ACCOUNT_RECEIPT(9, 7));
    EXPECT_TRUE(socket->IsReplyPending(32, 23));
    // One tick short of the limit, the last moment at which a repeat must still be refused.
    OS::Testing::AdvanceTickCount(4999);
    EXPECT_FALSE(socket->send_eSUB_CMD_POST_ACCOUNT_RECEIPT(9, 7));
    // The one line is from the first call; a repeat within the waiting time is turned down without
    // a word in the log.
    EXPECT_EQ(log.Lines().size(), 1u) << "the refused call leaves no trace";
    // Brings the wait to exactly 5000 ticks, which already counts as over.
    OS::Testing::AdvanceTickCount(1);
    EXPECT_TRUE(socket->send_eSUB_CMD_POST_ACCOUNT_RECEIPT(9, 7));
    ASSERT_TRUE(peer.WaitForMessages(2));
    // Two messages are in by now; the extra time lets a third one show up, which would mean that
    // the refused call had been sent after all.
    PumpFor(std::chrono::milliseconds(20));
    EXPECT_EQ(peer.ReceivedOf(32, 23).size(), 2u);
    // Ends the wait the way an arriving reply would. The clock has not moved since the second
    // request, so the next call can succeed only because of this.
    socket->ClearPendingReply(32, 23);
    EXPECT_TRUE(socket->send_eSUB_CMD_POST_ACCOUNT_RECEIPT(9, 7)) << "the reply ends the wait";
}
