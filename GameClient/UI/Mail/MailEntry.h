#pragma once
// One mail of the mail box as the mail dialogs keep it, from a character or an account mail record.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/Network/Records/CommunityRecords.h"

struct MailEntry
{
    static constexpr uint8_t kRead = 1;
    static constexpr uint8_t kAttachmentsTaken = 2;
    // kind: 0 a player's mail, 1 and 4 system mail with table texts (a kind 4 one is never saved), 2 a mail
    // returned to its sender, 3 other mail of the server.
    static constexpr uint8_t kPlayerMail = 0;
    static constexpr uint8_t kReturnedMail = 2;
    static constexpr uint8_t kUnsavableSystemMail = 4;

    int64_t mailId = 0;
    std::u16string name; // the mail's other party
    std::u16string title;
    std::u16string body;
    int64_t money = 0; // still attached; 0 once taken
    std::array<STItemInfo, 5> items = {STItemInfo::Zeroed(), STItemInfo::Zeroed(), STItemInfo::Zeroed(),
                                       STItemInfo::Zeroed(), STItemInfo::Zeroed()};
    uint8_t flags = 0;
    int64_t readValue = 0; // the server time at which the mail expires; 0: never
    uint32_t tag = 0;
    uint8_t senderClass = 0;
    int32_t listKind = 0; // 0 received, 1 sent, 2 saved, 3 account
    std::u16string label;
    int64_t sentMoney = 0; // as sent; stays when the attachments are taken
    std::vector<STSocketInfo> sockets;
    std::vector<STBroochInfo> brooches;
    int64_t timeKey = 0;
    uint8_t kind = kPlayerMail;
    uint8_t systemMailId = 0;
    int64_t systemValue = 0;

    static MailEntry From(const STMailInfo& mail, int32_t listKind = 0)
    {
        MailEntry entry = FromRecord(mail, listKind);
        entry.senderClass = mail.senderClass;
        entry.systemValue = mail.mailValue64C;
        return entry;
    }
    static MailEntry From(const STAccountMailInfo& mail) { return FromRecord(mail, 3); }
    // The fields a character's mail and an account's mail both carry.
    template <class Record> static MailEntry FromRecord(const Record& mail, int32_t listKind)
    {
        MailEntry entry;
        entry.mailId = mail.mailId;
        entry.tag = static_cast<uint32_t>(mail.mailValue);
        entry.listKind = listKind;
        entry.name = mail.name;
        entry.title = mail.title;
        entry.body = mail.body;
        entry.money = entry.sentMoney = mail.money;
        entry.items = mail.attachments;
        entry.sockets = mail.sockets;
        entry.brooches = mail.brooches;
        entry.timeKey = mail.receiveTime;
        entry.flags = mail.mailState;
        entry.kind = mail.senderKind;
        entry.systemMailId = mail.senderIconId;
        entry.readValue = mail.expiryTime;
        return entry;
    }
    // Money, or a first attachment that names a row of the item table.
    bool HasAttachments() const;
    bool AttachmentsTaken() const { return (flags & kAttachmentsTaken) != 0; }
    // Nothing is attached, or it has been taken.
    bool MayBeRemoved() const { return !HasAttachments() || AttachmentsTaken(); }
    // Taken attachments leave the mail without its money and items.
    void TakeAttachments()
    {
        money = 0;
        items.fill(STItemInfo::Zeroed());
        sockets.clear();
        brooches.clear();
    }
    // A record of a mail already taken may still carry what was attached: it counts for nothing.
    void DropTakenAttachments()
    {
        if (AttachmentsTaken()) TakeAttachments();
    }
    bool operator==(const MailEntry&) const = default;
};
