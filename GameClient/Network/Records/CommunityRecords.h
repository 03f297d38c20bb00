/*
 * Describes community messages as plain structs whose QM_RECORD line names the fields in the order
 * they travel, so that line, not the member declarations, is the message layout. Small records
 * nest inside larger ones: entries sit in counted lists, and a mail sits inside its arrival, page
 * or send-result record. Fixed arrays carry no count, while each Rec::List names the integer type
 * of its count. Changing a type, an order or a text bound here changes the message and must match
 * what the server uses. The macro at the end feeds the structs to the .cpp for instantiation.
 */
#pragma once
// Friends, blocks, recruits and recommendations; mail; the personal room's board, favourites and ranking.
#include "GameClient/Network/Records/CharacterRecords.h"

// A friend entry as the server sends it (the friend list, an added friend, a changed one).
struct STFriendInfo
{
    std::u16string name;
    int32_t characterId = 0;
    uint8_t level = 0;
    // For example, classId 3 with appearance 2 gives portrait index 3 + 6 x 2 = 15.
    uint8_t classId = 0; // portrait index: classId + 6 x appearance
    uint8_t appearance = 0;
    uint8_t relationState = 0; // 1 a friend, 2 a request waiting for the player's answer
    uint8_t iconNumber = 0;
    std::u16string memo;
    uint8_t channel = 0;
    int16_t mapId = 0;
    // Despite its name this travels before firstValue64, with the online byte between the two.
    int64_t secondValue64 = 0;
    uint8_t online = 0;
    int64_t firstValue64 = 0;
    int64_t requestDeadline = 0; // server time in seconds; 0 for none
    // The name and the memo have different text bounds, 21 and 31. Swapping two neighbours of the
    // same type, such as classId and appearance, would still compile but exchange their values.
    QM_RECORD(STFriendInfo, Rec::WText<21>(r.name), r.characterId, r.level, r.classId, r.appearance,
              r.relationState, r.iconNumber, Rec::WText<31>(r.memo), r.channel, r.mapId, r.secondValue64,
              r.online, r.firstValue64, r.requestDeadline);
};

// The count is a signed byte, so a positive count reaches 127 at most.
struct STFriendList
{
    std::vector<STFriendInfo> friends;
    QM_RECORD(STFriendList, Rec::List<int8_t>(r.friends));
};

// Here the character id comes before the name, the reverse of STFriendInfo.
struct STBlockInfo
{
    int32_t characterId = 0;
    std::u16string name;
    uint8_t blockFlag = 0;
    QM_RECORD(STBlockInfo, r.characterId, Rec::WText<21>(r.name), r.blockFlag);
};

// Block entries have no fixed size because of their names, so they have to be walked from the
// first one on.
struct STBlockList
{
    std::vector<STBlockInfo> blocks;
    QM_RECORD(STBlockList, Rec::List<int8_t>(r.blocks));
};

// Close to STFriendInfo but not interchangeable with it: there is no relationState and no
// secondValue64, so the fields after appearance fall at other places in the message.
struct STRecruitInfo
{
    std::u16string name;
    int32_t characterId = 0;
    uint8_t level = 0;
    uint8_t classId = 0;
    uint8_t appearance = 0;
    uint8_t iconNumber = 0;
    std::u16string memo;
    uint8_t channel = 0;
    int16_t mapId = 0;
    uint8_t online = 0;
    int64_t firstValue64 = 0;
    int64_t requestDeadline = 0;
    // The online byte follows mapId directly here, where STFriendInfo puts a 64-bit value between
    // them.
    QM_RECORD(STRecruitInfo, Rec::WText<21>(r.name), r.characterId, r.level, r.classId, r.appearance,
              r.iconNumber, Rec::WText<31>(r.memo), r.channel, r.mapId, r.online, r.firstValue64,
              r.requestDeadline);
};

// Shares the byte-count form of the friend list, but its elements must be read as STRecruitInfo,
// whose layout is shorter.
struct STRecruitList
{
    std::vector<STRecruitInfo> recruits;
    QM_RECORD(STRecruitList, Rec::List<int8_t>(r.recruits));
};

// The map id comes before the channel here; STFriendInfo, STRecruitInfo and STFriendFindEntry send
// the channel first. Copying a field list from one of them would misplace both values.
struct STRecommendInfo
{
    std::u16string name;
    int32_t characterId = 0;
    uint8_t level = 0;
    uint8_t classId = 0;
    uint8_t appearance = 0;
    int16_t mapId = 0;
    uint8_t channel = 0;
    uint8_t online = 0;
    QM_RECORD(STRecommendInfo, Rec::WText<21>(r.name), r.characterId, r.level, r.classId, r.appearance, r.mapId,
              r.channel, r.online);
};

// One int precedes the count, so the entries don't start at the head of the message as they do in
// STFriendList.
struct STRecommendList
{
    int32_t listValue = 0;
    std::vector<STRecommendInfo> recommends;
    QM_RECORD(STRecommendList, r.listValue, Rec::List<int8_t>(r.recommends));
};

// A search hit carries no class or appearance, so the portrait index of STFriendInfo can't be
// worked out from it.
struct STFriendFindEntry
{
    int32_t characterId = 0;
    std::u16string name;
    uint8_t level = 0;
    uint8_t channel = 0;
    int16_t mapId = 0;
    uint8_t online = 0;
    QM_RECORD(STFriendFindEntry, r.characterId, Rec::WText<21>(r.name), r.level, r.channel, r.mapId, r.online);
};

// The results are counted with 16 bits, unlike the byte counts of the friend, block and recruit
// lists. The closing byte can be reached only after all entries have been read.
struct STFriendFindInfo
{
    std::vector<STFriendFindEntry> found;
    uint8_t findTail = 0;
    QM_RECORD(STFriendFindInfo, Rec::List<int16_t>(r.found), r.findTail);
};

// Embeds a whole STOtherCharInfo between its own ints. Any change to that record's field list
// therefore also moves the two closing values here.
struct STFriendDetailInfo
{
    int32_t value = 0;
    STOtherCharInfo detail;
    std::array<int32_t, 2> values{};
    QM_RECORD(STFriendDetailInfo, r.value, r.detail, r.values);
};

// The answer travels after the name, so the text must be written with its 21 bound for the answer
// to land in the right place.
struct STInviteAcceptRequest
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::u16string name; // the inviting character
    uint8_t answer = 0;
    QM_RECORD(STInviteAcceptRequest, r.valueA, r.valueB, Rec::WText<21>(r.name), r.answer);
};

// The three bytes follow the int directly; a fixed array is sent without a count.
struct STRecruitListRequest
{
    int32_t value = 0;
    std::array<uint8_t, 3> bytes{};
    QM_RECORD(STRecruitListRequest, r.value, r.bytes);
};

// Mail. The attachments of a fresh mail are empty (zero) items, not "no item" ones.
struct STMailInfo
{
    int64_t mailId = 0;
    int32_t mailValue = 0;
    uint8_t senderClass = 0; // 1 to 6: a player character's icon; else the system icon
    uint8_t mailByteB = 0;
    std::u16string name;
    std::u16string title;
    std::u16string body;
    int64_t money = 0;
    // All five elements are spelled out because one left out of the braces would be
    // default-constructed instead of made by Zeroed().
    std::array<STItemInfo, 5> attachments = {STItemInfo::Zeroed(), STItemInfo::Zeroed(), STItemInfo::Zeroed(),
                                             STItemInfo::Zeroed(), STItemInfo::Zeroed()};
    int64_t receiveTime = 0;
    // The bits combine: 1 is a read mail with its attachments still there, 3 a read mail with them
    // taken. Test them with a mask, not by comparing the whole byte.
    uint8_t mailState = 0; // bit 0 read, bit 1 attachments taken
    uint8_t senderKind = 0;
    uint8_t senderIconId = 0;
    int64_t expiryTime = 0;
    int64_t mailValue64C = 0;
    // Socket and brooch data travel in lists of their own at the end of the mail, apart from the
    // five attachment items.
    std::vector<STSocketInfo> sockets;
    std::vector<STBroochInfo> brooches;
    // Three texts and two lists vary the content of a mail, so a reader must consume one mail
    // completely before the next one in a list begins.
    QM_RECORD(STMailInfo, r.mailId, r.mailValue, r.senderClass, r.mailByteB, Rec::WText<21>(r.name),
              Rec::WText<41>(r.title), Rec::WText<401>(r.body), r.money, r.attachments, r.receiveTime, r.mailState,
              r.senderKind, r.senderIconId, r.expiryTime, r.mailValue64C, Rec::List<int8_t>(r.sockets),
              Rec::List<int8_t>(r.brooches));
};

// The send, receive and saved mail lists: a byte count, the mails, a byte.
struct STMailList
{
    std::vector<STMailInfo> mails;
    // Comes after the last mail, so one wrongly read mail also spoils this byte.
    uint8_t tail = 0;
    QM_RECORD(STMailList, Rec::List<int8_t>(r.mails), r.tail);
};

// Holds much of what STMailInfo does in another order: the name comes after mailState instead of
// before the title, and senderClass, mailByteB and mailValue64C are absent. The two can't be read
// in place of each other.
struct STAccountMailInfo
{
    int64_t mailId = 0;
    int32_t mailValue = 0;
    std::u16string title;
    std::u16string body;
    int64_t money = 0;
    // Zeroed for the same reason as in STMailInfo: a fresh mail's attachments are empty items.
    std::array<STItemInfo, 5> attachments = {STItemInfo::Zeroed(), STItemInfo::Zeroed(), STItemInfo::Zeroed(),
                                             STItemInfo::Zeroed(), STItemInfo::Zeroed()};
    int64_t receiveTime = 0;
    int64_t mailValue64B = 0;
    uint8_t mailState = 0;
    std::u16string name;
    uint8_t senderKind = 0;
    uint8_t senderIconId = 0;
    int64_t expiryTime = 0;
    std::vector<STSocketInfo> sockets;
    std::vector<STBroochInfo> brooches;
    // An extra 64-bit value stands between receiveTime and mailState, where STMailInfo has the two
    // side by side.
    QM_RECORD(STAccountMailInfo, r.mailId, r.mailValue, Rec::WText<41>(r.title), Rec::WText<401>(r.body), r.money,
              r.attachments, r.receiveTime, r.mailValue64B, r.mailState, Rec::WText<21>(r.name), r.senderKind,
              r.senderIconId, r.expiryTime, Rec::List<int8_t>(r.sockets), Rec::List<int8_t>(r.brooches));
};

// Unlike the character mail list, the account mail list counts with 16 bits.
struct STAccountMailList
{
    std::vector<STAccountMailInfo> mails;
    QM_RECORD(STAccountMailList, Rec::List<int16_t>(r.mails));
};

// Points at an item by container, slot and count instead of carrying the item itself, unlike the
// full STItemInfo attachments of a mail that is received.
struct STMailAttachmentRef
{
    uint8_t containerKind = 0;
    int16_t slot = 0;
    int16_t count = 0;
    QM_RECORD(STMailAttachmentRef, r.containerKind, r.slot, r.count);
};

// The texts use the same bounds as in STMailInfo (21, 41 and 401), so what is sent fits the record
// in which the filed mail comes back.
struct STMailSendRequest
{
    std::u16string recipient;
    std::u16string title;
    std::u16string body;
    int64_t money = 0;
    // All five references are sent however many are used; the unused ones keep the zeros of a
    // fresh record.
    std::array<STMailAttachmentRef, 5> attachments{};
    QM_RECORD(STMailSendRequest, Rec::WText<21>(r.recipient), Rec::WText<41>(r.title), Rec::WText<401>(r.body),
              r.money, r.attachments);
};

// The count comes first, then the flag, then the mail ids.
struct STMailDeleteAllInfo
{
    uint8_t deleteFlag = 0; // the list kind: 0 received, 1 sent, 2 saved, 3 account
    std::vector<int64_t> mailIds;
    // The vector appears twice on purpose: CountFirst handles only its size and Elements only the
    // ids, with the flag between them. With ids 7 and 9 and the saved list, the order is 2, 2, 7,
    // 9: count, flag, ids. A plain Rec::List would put the flag on the wrong side of the count or
    // the ids.
    QM_RECORD(STMailDeleteAllInfo, Rec::CountFirst<int8_t>(r.mailIds), r.deleteFlag, Rec::Elements(r.mailIds));
};

// The request names no mail id field, just a 64-bit value and a flag; the reply record below
// identifies a mail by mailId.
struct STMailReceiptAllRequest
{
    int64_t value64 = 0;
    uint8_t flag = 0;
    QM_RECORD(STMailReceiptAllRequest, r.value64, r.flag);
};

// Begins with the same three fields as STMailReadState, then puts the result and a second flag
// before the unread counter. The outcome must be checked through result, since the record has the
// same fields for a refusal.
struct STMailReceiptAllInfo
{
    int64_t mailId = 0;
    uint8_t flags = 0;
    int64_t readValue = 0;
    int32_t result = 0; // 0 taken; else the pop-up of the refusal
    uint8_t flag2 = 0;
    int16_t unreadCount = 0;
    QM_RECORD(STMailReceiptAllInfo, r.mailId, r.flags, r.readValue, r.result, r.flag2, r.unreadCount);
};

// The mail box's unread counters, received and account.
struct STMailCounts
{
    int16_t received = 0;
    int16_t account = 0;
    QM_RECORD(STMailCounts, r.received, r.account);
};

// A page of the account mail list: the mails, then whether it is the last page.
struct STAccountMailPage
{
    // The page is a complete STAccountMailList, so its 16-bit count comes first and lastPage
    // follows the last mail.
    STAccountMailList page;
    uint8_t lastPage = 0;
    QM_RECORD(STAccountMailPage, r.page, r.lastPage);
};

// A mail with the unread counter of its list (a new received or account mail).
struct STMailArrival
{
    // The counter leads here, ahead of the mail, while STMailRemoval and STMailReadState put it
    // last.
    int16_t unreadCount = 0;
    STMailInfo mail;
    QM_RECORD(STMailArrival, r.unreadCount, r.mail);
};

// The account counterpart of STMailArrival. The counter has the same place, but the mail must be
// read with the account layout.
struct STAccountMailArrival
{
    int16_t unreadCount = 0;
    STAccountMailInfo mail;
    QM_RECORD(STAccountMailArrival, r.unreadCount, r.mail);
};

// The answer to a sent mail: 0 or the pop-up of the refusal, and the mail as filed.
struct STMailSendResult
{
    int32_t result = 0;
    // The field list has no condition on result, so the mail is part of the message for a refusal
    // too.
    STMailInfo mail;
    QM_RECORD(STMailSendResult, r.result, r.mail);
};

// A mail read (with the list's new unread counter) or its attachments taken (without).
struct STMailReadState
{
    int64_t mailId = 0;
    // The value 2 is bit 1, the same bit that marks taken attachments in STMailInfo::mailState.
    uint8_t flags = 0; // 2: the attachments were taken
    int64_t readValue = 0;
    int16_t unreadCount = 0;
    QM_RECORD(STMailReadState, r.mailId, r.flags, r.readValue, r.unreadCount);
};

// STMailReadState without the trailing counter. A reader has to pick the right one of the two by
// the message, since nothing in the fields tells them apart.
struct STMailReceiptState
{
    int64_t mailId = 0;
    uint8_t flags = 0;
    int64_t readValue = 0;
    QM_RECORD(STMailReceiptState, r.mailId, r.flags, r.readValue);
};

struct STMailIdInfo
{
    int64_t mailId = 0;
    QM_RECORD(STMailIdInfo, r.mailId);
};

// A mail gone, with the unread counter of its list.
struct STMailRemoval
{
    int64_t mailId = 0;
    // Replaces the list's old counter as an absolute number; it is not an amount to subtract.
    int16_t unreadCount = 0;
    QM_RECORD(STMailRemoval, r.mailId, r.unreadCount);
};

// The int comes before the mail id, whereas the other mail records that hold just an id and a
// number begin with the id.
struct STMailSendBack
{
    int32_t value = 0;
    int64_t mailId = 0;
    QM_RECORD(STMailSendBack, r.value, r.mailId);
};

// The personal room's board, favourites and ranking.
struct STIntInt64Pair
{
    // The two values are listed one by one, so they travel as 4 and then 8 bytes, whatever padding
    // the compiler puts between them in memory.
    int32_t value = 0;
    int64_t value64 = 0;
    QM_RECORD(STIntInt64Pair, r.value, r.value64);
};

// Serves both as an element of the board list and as the first part of the write reply, so a
// change to its fields alters both messages.
struct STMyRoomBoardPost
{
    std::array<int32_t, 4> postValues{};
    uint8_t postFlag = 0;
    std::u16string postText;
    std::u16string postName;
    std::array<int32_t, 12> postData{};
    // Always six pairs, sent without a count; a fresh post sends zero pairs.
    std::array<STIntInt64Pair, 6> postEntries{};
    int64_t postValue64 = 0;
    int32_t postTail = 0;
    // The name's bound is 20 here and in the other room records, not the 21 used for friends and
    // mails. The bounds belong to each record and can't be unified on one side alone.
    QM_RECORD(STMyRoomBoardPost, r.postValues, r.postFlag, Rec::WText<31>(r.postText), Rec::WText<20>(r.postName),
              r.postData, r.postEntries, r.postValue64, r.postTail);
};

// An int comes first, then a byte count and the posts. An empty board still carries the int and a
// zero count.
struct STMyRoomBoardList
{
    int32_t boardValue = 0;
    std::vector<STMyRoomBoardPost> posts;
    QM_RECORD(STMyRoomBoardList, r.boardValue, Rec::List<int8_t>(r.posts));
};

// Returns the post in the same layout as the list does, so it can be put among
// STMyRoomBoardList::posts without conversion; two ints follow it.
struct STMyRoomBoardWriteReply
{
    STMyRoomBoardPost post;
    std::array<int32_t, 2> values{};
    QM_RECORD(STMyRoomBoardWriteReply, r.post, r.values);
};

// Its text, postData and postEntries have the same types and sizes as in STMyRoomBoardPost. The
// remaining fields of a post have no place in the request, apart from authorId being sent as its
// own unsigned value.
struct STMyRoomBoardWriteRequest
{
    uint32_t authorId = 0;
    std::u16string text;
    std::array<int32_t, 12> postData{};
    std::array<STIntInt64Pair, 6> postEntries{};
    QM_RECORD(STMyRoomBoardWriteRequest, r.authorId, Rec::WText<31>(r.text), r.postData, r.postEntries);
};

// Two ints lead, and the flag can be found only once the name has been read.
struct STMyRoomFavoriteInfo
{
    int32_t valueA = 0;
    int32_t valueB = 0;
    std::u16string name;
    uint8_t flag = 0;
    QM_RECORD(STMyRoomFavoriteInfo, r.valueA, r.valueB, Rec::WText<20>(r.name), r.flag);
};

// An empty vector is sent as a zero count with nothing after it.
struct STMyRoomFavoriteList
{
    std::vector<STMyRoomFavoriteInfo> rooms;
    QM_RECORD(STMyRoomFavoriteList, Rec::List<int8_t>(r.rooms));
};

// The five values come as one uncounted block ahead of the name, so adding a sixth would shift the
// name and the flag.
struct STMyRoomRankLine
{
    std::array<int32_t, 5> values{};
    std::u16string name;
    uint8_t flag = 0;
    QM_RECORD(STMyRoomRankLine, r.values, Rec::WText<20>(r.name), r.flag);
};

// Carries no rank range or owner beside the lines; the whole record is one byte-counted list.
struct STMyRoomRankInfo
{
    std::vector<STMyRoomRankLine> lines;
    QM_RECORD(STMyRoomRankInfo, Rec::List<int8_t>(r.lines));
};

#define QM_COMMUNITY_RECORDS(X)                                                                                 \
    X(STFriendInfo)                                                                                             \
    X(STFriendList)                                                                                             \
    X(STBlockInfo)                                                                                              \
    X(STBlockList)                                                                                              \
    X(STRecruitInfo)                                                                                            \
    X(STRecruitList)                                                                                            \
    X(STRecommendInfo)                                                                                          \
    X(STRecommendList)                                                                                          \
    X(STFriendFindEntry)                                                                                        \
    X(STFriendFindInfo)                                                                                         \
    X(STFriendDetailInfo)                                                                                       \
    X(STInviteAcceptRequest)                                                                                    \
    X(STRecruitListRequest)                                                                                     \
    X(STMailInfo)                                                                                               \
    X(STMailList)                                                                                               \
    X(STAccountMailInfo)                                                                                        \
    X(STAccountMailList)                                                                                        \
    X(STMailAttachmentRef)                                                                                      \
    X(STMailSendRequest)                                                                                        \
    X(STMailDeleteAllInfo)                                                                                      \
    X(STMailReceiptAllRequest)                                                                                  \
    X(STMailReceiptAllInfo)                                                                                     \
    X(STMailCounts)                                                                                             \
    X(STAccountMailPage)                                                                                        \
    X(STMailArrival)                                                                                            \
    X(STAccountMailArrival)                                                                                     \
    X(STMailSendResult)                                                                                         \
    X(STMailReadState)                                                                                          \
    X(STMailReceiptState)                                                                                       \
    X(STMailIdInfo)                                                                                             \
    X(STMailRemoval)                                                                                            \
    X(STMailSendBack)                                                                                           \
    X(STIntInt64Pair)                                                                                           \
    X(STMyRoomBoardPost)                                                                                        \
    X(STMyRoomBoardList)                                                                                        \
    X(STMyRoomBoardWriteReply)                                                                                  \
    X(STMyRoomBoardWriteRequest)                                                                                \
    X(STMyRoomFavoriteInfo)                                                                                     \
    X(STMyRoomFavoriteList)                                                                                     \
    X(STMyRoomRankLine)                                                                                         \
    X(STMyRoomRankInfo)
