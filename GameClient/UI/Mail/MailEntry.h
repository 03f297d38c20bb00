#pragma once
// One mail of the mail box as the mail dialog keeps it, from a character or an account mail record.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/CommunityRecords.h"

struct MailEntry
{
    static constexpr uint8_t kAttachmentsTaken = 2;

    int64_t mailId = 0;
    std::u16string name;
    std::u16string title;
    std::u16string body;
    int64_t money = 0;
    std::array<STItemInfo, 5> items = {STItemInfo::Zeroed(), STItemInfo::Zeroed(), STItemInfo::Zeroed(),
                                       STItemInfo::Zeroed(), STItemInfo::Zeroed()};
    uint8_t flags = 0;
    int64_t readValue = 0;

    static MailEntry From(const STMailInfo& mail)
    {
        return {mail.mailId, mail.name, mail.title, mail.body, mail.money, mail.attachments, mail.mailState, 0};
    }
    static MailEntry From(const STAccountMailInfo& mail)
    {
        return {mail.mailId, mail.name, mail.title, mail.body, mail.money, mail.attachments, mail.mailState, 0};
    }
    // Money, or an item in the first slot.
    bool HasAttachments() const { return money > 0 || items[0].itemId != 0; }
    // Taken attachments leave the mail without its money and items.
    void TakeAttachments()
    {
        money = 0;
        items.fill(STItemInfo::Zeroed());
    }
    bool operator==(const MailEntry&) const = default;
};
