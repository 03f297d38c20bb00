/*
 * Shows upgrade and record-card results in two passes. Each Show method first asks IsReady; when
 * the movie is not there, the values go into m_upgrade or m_akashic, m_pending tells which of the
 * two, and the method leaves. ProcessToggleReservation later feeds the kept values back through
 * the same Show method, so both passes run the same checks and formatting. The values end up in
 * one positional argument list for the movie's root clip. Record cards play their sound from here,
 * while the failed-upgrade sound waits for the movie to call back.
 */
#include "GameClient/UI/ItemEnhance/UpgradeResultUI_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/InventoryDialog_cl.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr size_t kResultTextLength = 255;
constexpr int32_t kActSoundKind = 4;
constexpr int32_t kReserveForWidget = 2;
// Ages below this get the second card image: 14 takes it, 15 takes the first.
constexpr int32_t kFullImageAge = 15;
constexpr uint8_t kLowestCardGrade = 1;
constexpr uint8_t kHighestCardGrade = 6;
constexpr uint16_t kCardNoteText = 806;

// Gives 0 for a kind without a title, such as 1; ShowAkashicResult then finds no title row and
// shows nothing.
uint16_t AkashicTitleText(int32_t type)
{
    switch (type)
    {
    case UpgradeResultUI_cl::kCardMade:
        return 6033;
    case UpgradeResultUI_cl::kCardDismantled:
        return 6034;
    case UpgradeResultUI_cl::kCardComposed:
        return 6048;
    default:
        return 0;
    }
}

// Grades 1 to 3, 4 to 5 and 6 are three looks of the card.
int32_t CardGradeGroup(uint8_t grade)
{
    // The grade must already be checked: 0 would fall into group 0 and 7 into group 2 without
    // complaint.
    return grade <= 3 ? 0 : grade <= 5 ? 1 : 2;
}

void PlayActSound(const char* name)
{
    if (IUISoundPlayer* sounds = IUISoundPlayer::Get()) sounds->PlayActSound(name, kActSoundKind);
}

// "%s.png" of the record's image, its second one for young players when it has one.
std::u16string CardImage(const tb_Akashic_Records& record)
{
    const std::u16string& first = record.f11_13[0];
    const std::u16string& second = record.f11_13[1];
    const bool young = GetWidgetEnvironment().contentAge() < kFullImageAge;
    // A second name shorter than two characters counts as absent, so a one-character placeholder
    // falls back to the first image.
    return (young && second.size() >= 2 ? second : first) + u".png";
}

// The part a dismantled card gives: its icon, mask, grade and name; empty without its rows.
struct CardPart
{
    std::u16string icon;
    std::u16string mask;
    int32_t grade = 0;
    std::u16string name;
};

// Follows the ids from record to dismantling row, to item, to script row. A gap at any step gives
// an empty part, and the card's result is still shown without it. The mask and grade come from the
// item row, the icon and name from the script row.
CardPart DismantledPart(int32_t recordId)
{
    const GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Akashic_Disassemble* row = tables.FindAkashicDisassemble(static_cast<uint32_t>(recordId));
    const tb_Item* item = row ? tables.GetItem(row->itemId) : nullptr;
    const tb_item_script* script = item ? tables.Find<tb_item_script>(item->Item_Script_ID) : nullptr;
    if (!script) return {};
    return {std::u16string(script->iconName) + u".png", GetSlotMaskIconPath(item->grade), item->grade,
            std::u16string(script->itemName)};
}

std::u16string OneDecimal(float number)
{
    return CGeneral::GetInstance()->FormatNumber(number, 1, true, true);
}
} // namespace

const MovieCallbackRows<UpgradeResultUI_cl> UpgradeResultUI_cl::kCallbacks = {
    {"BlockTypePlayFailEffet", MovieCallback<UpgradeResultUI_cl>::kAnyArgs,
     &UpgradeResultUI_cl::OnBlockTypePlayFailEffet},
};

void UpgradeResultUI_cl::Deinitialize()
{
    ResetValues();
    UIObjectOf::Deinitialize();
}

// Puts back the defaults of both kept requests, including the -1 for result and type. m_pending
// stays as it is, since IsReady sets it anew whenever a request is kept.
void UpgradeResultUI_cl::ResetValues()
{
    m_upgrade = {};
    m_akashic = {};
}

// Any kind other than Upgrade takes the record-card path. Before a first request that path carries
// type -1, which has no title, so nothing is shown.
void UpgradeResultUI_cl::ProcessToggleReservation()
{
    if (m_pending == Pending::Upgrade)
    {
        // The kept request holds the script row's id instead of its pointer, so the row is looked
        // up again; if it is not found, ShowUpgradeResult returns at once.
        const tb_item_script* script = GameTableManager::GetInstance()->Find<tb_item_script>(m_upgrade.scriptId);
        ShowUpgradeResult(m_upgrade.result, script, m_upgrade.serverId, m_upgrade.level, m_upgrade.grade,
                          m_upgrade.titleValueId);
        return;
    }
    ShowAkashicResult(m_akashic.type, m_akashic.recordId, m_akashic.numberA, m_akashic.numberB);
}

bool UpgradeResultUI_cl::IsReady(Pending kind)
{
    // A reserved toggle also counts as ready. That keeps a second request from overwriting the
    // kind and values of the one already waiting, and lets the reserved request through when it is
    // replayed.
    if (HasFlashRoot() || (GetStateBits() & kStateToggleReserved)) return true;
    m_pending = kind;
    ReserveToggle(kReserveForWidget, kWidgetIndex, nullptr);
    if (InGamePanel_cl* panel = GetInGamePanel()) panel->UILoadHUD(kWidgetIndex);
    return false;
}

void UpgradeResultUI_cl::ShowUpgradeResult(int32_t result, const tb_item_script* scriptRow, int64_t serverId,
                                           uint8_t level, uint8_t grade, int32_t titleValueId)
{
    // The script row is tested before IsReady because its id is read when the request is kept.
    if (!FindDialog<InventoryDialog_cl>() || !scriptRow) return;
    if (!IsReady(Pending::Upgrade))
    {
        m_upgrade = {result, scriptRow->id, serverId, level, grade, titleValueId};
        return;
    }
    const std::string icon = WideToStdString(std::u16string(scriptRow->iconName).c_str()) + ".png";
    const std::u16string title = GetTitleValueText(titleValueId);
    const std::u16string name(scriptRow->itemName);
    std::u16string text;
    // With title "Fine", name "Sword" and level 3 the text is "Fine Sword +3"; without a title it
    // is "Sword +3". Level 0 drops the suffix and leaves "Fine Sword" or "Sword".
    if (level != 0)
        text = title.empty() ? OS::FormatWide(u"%s +%d", name.c_str(), static_cast<int32_t>(level))
                             : OS::FormatWide(u"%s %s +%d", title.c_str(), name.c_str(), static_cast<int32_t>(level));
    else
        text = title.empty() ? name : title + u" " + name;
    OpenUpgradeResult(result, BoundedText(text, kResultTextLength), icon, grade);
}

void UpgradeResultUI_cl::OpenUpgradeResult(int32_t result, const std::u16string& text, const std::string& icon,
                                           uint8_t grade) const
{
    InvokeRoot("OpenUpgradeResult", VScaleformValueArg{VScaleformValue(result), VScaleformValue(text),
                                                        VScaleformValue(icon), VScaleformValue(int32_t{grade})});
}

void UpgradeResultUI_cl::ShowAkashicResult(int32_t type, int32_t recordId, float numberA, float numberB)
{
    if (!IsReady(Pending::RecordCard))
    {
        m_akashic = {type, recordId, numberA, numberB};
        return;
    }
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Akashic_Records* record = tables.FindAkashicRecords(static_cast<uint32_t>(recordId));
    // A missing record reads as grade 0, which lies outside 1 to 6 just as a bad grade does, so
    // both end here.
    const uint8_t grade = record ? record->f6_10[0] : 0;
    if (!record || grade < kLowestCardGrade || grade > kHighestCardGrade) return;
    // The other kinds send the same four part values, but as empty strings and grade 0, so the
    // argument list keeps its length.
    const CardPart part = type == kCardDismantled ? DismantledPart(recordId) : CardPart{};
    const uint16_t titleId = AkashicTitleText(type);
    // Both text rows are looked up before any text is formatted, so a missing row stops the whole
    // result and no half-filled card reaches the movie.
    const tb_UI_String* titleRow = titleId ? tables.FindUIString(titleId) : nullptr;
    const tb_UI_String* nameRow = tables.FindUIString(record->nameTextId);
    if (!titleRow || !nameRow) return;
    const std::u16string name = GetUIString(record->nameTextId);
    // The movie receives these by position, so order and number must match its function. numberA
    // and numberB go twice, first as numbers and at the end as formatted text. Two of the record's
    // bytes become flags that are true for exactly 1; a 2 there reads as false.
    OpenAkashicMakeResult(VScaleformValueArg{
        VScaleformValue(type), VScaleformValue(FormatUIString(titleId, {name})), VScaleformValue(CardImage(*record)),
        VScaleformValue(name), VScaleformValue(record->f6_10[1] == 1), VScaleformValue(int32_t{record->f6_10[2]}),
        VScaleformValue(int32_t{record->f6_10[3]}), VScaleformValue(record->f6_10[4] == 1),
        VScaleformValue(CardGradeGroup(grade)), VScaleformValue(GetUIString(kCardNoteText)), VScaleformValue(numberA),
        VScaleformValue(numberB), VScaleformValue(GetSkillOrBuffName(grade, record->skillId)),
        VScaleformValue(GetSkillOrBuffDescription(grade, record->skillId)), VScaleformValue(part.icon),
        VScaleformValue(part.mask), VScaleformValue(part.grade), VScaleformValue(part.name),
        VScaleformValue(OneDecimal(numberA)), VScaleformValue(OneDecimal(numberB))});
    // Reached after all the checks, so a rejected card makes no sound. Made and composed cards
    // share the success sound.
    PlayActSound(type == kCardDismantled ? "Akashic_Break" : "Upgrade_Success");
}

void UpgradeResultUI_cl::OpenAkashicMakeResult(const VScaleformValueArg& values) const
{
    InvokeRoot("OpenAkashicMakeResult", values);
}

// Called by the movie, so the sound follows its animation and not the moment the result was handed
// over; the call's arguments are not used.
void UpgradeResultUI_cl::OnBlockTypePlayFailEffet(const VOnExternalInterfaceCall&)
{
    PlayActSound("Upgrade_Failed");
}
