// The texts of mail the server itself sends: the system-mail table's row names the sender, the title and a content
// template that takes values the mail carries; a returned mail keeps its texts and is labelled as returned.
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Mail/MailMainDialog_cl.h"

#include <charconv>
#include <string>

namespace
{
constexpr uint16_t kSystemLabelText = 35005;
constexpr uint16_t kReturnedLabelText = 2249;
// The received content that a type-2 template takes as its second value.
constexpr size_t kContentValueLength = 31;

// Holds references, so the three strings must outlive it; ComposeSystemMailTexts keeps them as
// locals for as long as the row is used.
struct SystemMailTexts
{
    const std::u16string& correspondent;
    const std::u16string& title;
    const std::u16string& content;
};

void SetStandard(MailEntry& mail, const SystemMailTexts& row)
{
    mail.title = row.title;
    mail.name = row.correspondent;
    mail.body = row.content;
    mail.label = GetUIString(kSystemLabelText);
}

// Leaves the body to the caller. It overwrites the title and the name, so values that arrive in
// those fields must be read before this call.
void SetHeader(MailEntry& mail, const SystemMailTexts& row)
{
    mail.title = row.title;
    mail.name = row.correspondent;
    mail.label = GetUIString(kSystemLabelText);
}

// Null when there is no table manager or the item id is unknown, so callers test the result.
const tb_item_script* ItemScript(uint32_t itemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Item* item = tables ? tables->GetItem(itemId) : nullptr;
    return item ? tables->FindItemScript(item->Item_Script_ID) : nullptr;
}

// The received title as a number; 0 when it is none.
uint32_t TitleNumber(const std::u16string& title)
{
    std::string digits;
    for (const char16_t c : title)
    {
        // One character that is no digit rejects the whole title: "1205" gives 1205, "12a" gives
        // 0. The test also makes the cast to char lossless.
        if (c < u'0' || c > u'9') return 0;
        digits.push_back(static_cast<char>(c));
    }
    // Stays 0 when from_chars fails, which happens for an empty title and for a number above
    // 4294967295.
    uint32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// The first attachment's title-value text, followed by the name of the item the title names.
std::u16string RewardItemText(const MailEntry& mail)
{
    // Either part may be missing: without this text the item name stands alone, and without a
    // script the text is returned as it is.
    std::u16string text = GetTitleValueText(mail.items[0].titleValueId);
    if (const tb_item_script* script = ItemScript(TitleNumber(mail.title)))
        text = text.empty() ? std::u16string(script->itemName) : text + u" " + std::u16string(script->itemName);
    return text;
}

void ComposeRewardMail(MailEntry& mail, const SystemMailTexts& row, uint16_t subtype)
{
    if (subtype != 1 && subtype != 2 && subtype != 5)
    {
        SetStandard(mail, row);
        return;
    }
    // Must come before SetHeader, because the received title holds the item id and SetHeader
    // replaces it.
    const std::u16string item = RewardItemText(mail);
    // A copy of at most 31 characters, taken before the body is overwritten; a shorter body is
    // taken whole.
    const std::u16string received = mail.body.substr(0, kContentValueLength);
    SetHeader(mail, row);
    // Subtype 1 fills in the item alone; 2 and 5 also take the received content and the sent
    // money.
    if (subtype == 1)
        mail.body = FormatText(row.content, {item});
    else
        mail.body = FormatText(row.content, {item, received, DecimalText(mail.sentMoney)});
}

void ComposeNoticeMail(MailEntry& mail, const SystemMailTexts& row, uint16_t subtype)
{
    if (subtype <= 1)
    {
        SetStandard(mail, row);
        return;
    }
    if (subtype == 2)
    {
        mail.title = row.title;
        // The received name is a value for the template, so the body is built before the next line
        // puts the row's correspondent in its place.
        mail.body = FormatText(std::u16string_view(row.content), {mail.name});
        mail.name = row.correspondent;
        mail.label = GetUIString(kSystemLabelText);
        return;
    }
    // Subtypes above 4 keep the texts they came with.
    if (subtype > 4) return;
    SetHeader(mail, row);
    // Subtypes 3 and 4 name the item whose id is in systemValue. Without a script the received
    // body stays under the new header.
    if (const tb_item_script* script = ItemScript(static_cast<uint32_t>(mail.systemValue)))
        mail.body = FormatText(row.content, {std::u16string(script->itemName)});
}
} // namespace

void MailMainDialog_cl::ComposeSystemMailTexts(MailEntry& mail)
{
    if (mail.kind == 1 || mail.kind == 4)
    {
        GameTableManager* tables = GameTableManager::GetInstance();
        if (const tb_SystemMail* found = tables ? tables->FindSystemMail(mail.systemMailId) : nullptr)
        {
            // Local copies that back the references in row.
            const std::u16string correspondent(found->f4_7[0]), title(found->f4_7[1]), content(found->f4_7[2]);
            const SystemMailTexts row{correspondent, title, content};
            const uint16_t type = found->f2_3[0];
            const uint16_t subtype = found->f2_3[1];
            switch (type)
            {
            case 2:
                ComposeRewardMail(mail, row, subtype);
                break;
            case 3:
                ComposeNoticeMail(mail, row, subtype);
                break;
            // Keeps the received texts; without this case the default would replace them with the
            // row's.
            case 4:
                break;
            case 11:
                SetHeader(mail, row);
                mail.body = FormatText(content, {DecimalText(static_cast<int32_t>(mail.systemValue))});
                break;
            case 12:
                SetHeader(mail, row);
                // Subtype 0 puts the value into the template; any other subtype shows the content
                // without formatting.
                mail.body = subtype == 0 ? FormatText(content, {DecimalText(mail.systemValue)}) : content;
                break;
            default:
                SetStandard(mail, row);
                break;
            }
        }
    }
    // Runs whether or not a table row was found, and last, so it replaces a label set above.
    if (mail.kind == MailEntry::kReturnedMail) mail.label = GetUIString(kReturnedLabelText);
}
