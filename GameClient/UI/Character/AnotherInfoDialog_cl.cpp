/*
 * Fills a sheet with another character's identity, echelon, stats, equipment and emblem grades. A
 * target comes first, from SetTargetFromPlayer, SetTargetFromRecord, or SetTarget followed by
 * SetLevelAndTitles; a complete one raises m_targetValid. SetCharacterInfo then stores the profile
 * and draws it only if the target is valid and the root clip exists, and lowers the flag when
 * done. If the movie arrives later, ProcessToggleReservation draws from the stored profile and
 * progress counts.
 */
#include "GameClient/UI/Character/AnotherInfoDialog_cl.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Manager/AchievementProgressManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "GameClient/UI/Framework/IUISoundPlayer.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Tooltip/ToolTip_cl.h"
#include "Platform/UIRuntime/VOnExternalInterfaceCall.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

#include <utility>
#include <vector>

namespace
{
constexpr const char* kSheetWindowSound = "Window_Normal";
constexpr int32_t kSheetOpenSound = 2;
constexpr int32_t kSheetCloseSound = 3;
// Emblem ids run on from here by category: category 3 reads emblem 4003.
constexpr uint16_t kFirstSheetEmblem = 4000;
constexpr int32_t kSheetCategories = static_cast<int32_t>(AnotherInfoDialog_cl::kProgressCategoryCount);
// The three lists hold option ids in the order in which they are shown. Each list pairs by
// position with a heading in kSheetSectionHeadings.
constexpr std::array<int32_t, 4> kSheetFirstSection{10, 14, 15, 18};
constexpr std::array<int32_t, 8> kSheetSecondSection{20, 21, 29, 35, 19, 26, 28, 47};
constexpr std::array<int32_t, 10> kSheetThirdSection{24, 43, 38, 31, 49, 50, 51, 52, 53, 54};
constexpr std::array<uint16_t, 3> kSheetSectionHeadings{905, 906, 907};
constexpr uint8_t kSheetIntegerStat = 0;
constexpr uint8_t kSheetPercentStat = 1;
constexpr float kSheetStatNudge = 0.00001f;

void PlaySheetSound(int32_t variant)
{
    if (IUISoundPlayer* sound = IUISoundPlayer::Get()) sound->PlayButtonSound(kSheetWindowSound, variant);
}

std::vector<VScaleformValue> SheetUITexts(std::initializer_list<uint16_t> ids)
{
    std::vector<VScaleformValue> texts;
    for (const uint16_t id : ids)
        texts.emplace_back(GetUIString(id));
    return texts;
}

// A title id without a row gives an empty text, so the sheet still gets a value in that place.
std::u16string SheetTitleText(int32_t titleId)
{
    const tb_Title_String* title = GameTableManager::GetInstance()->FindTitleString(static_cast<uint32_t>(titleId));
    return title ? std::u16string(title->texts[0]) : std::u16string{};
}

// The first entry of an id wins.
std::map<uint16_t, float> StatMap(const std::vector<STStatEntry>& stats)
{
    // Entries (10, 5.0) and (10, 7.0) leave 5.0 under key 10, because try_emplace does not touch
    // an existing key.
    std::map<uint16_t, float> values;
    for (const STStatEntry& entry : stats)
        values.try_emplace(entry.index, entry.value);
    return values;
}

// Lifts a value that float rounding left just under a whole number: 11.999999 would be cut to 11
// as an integer, but with the nudge it becomes about 12.000009 and shows 12. An exact zero stays
// zero.
float SheetNudge(float value)
{
    return value != 0.0f ? value + kSheetStatNudge : value;
}
} // namespace

const MovieCallbackRows<AnotherInfoDialog_cl> AnotherInfoDialog_cl::kCallbacks = {
    MovieCallback<AnotherInfoDialog_cl>::Ignored("CharacterinfoEquipChangeTab"),
    {"onAnotherEmblemOver", 1, &AnotherInfoDialog_cl::OnAnotherEmblemOver},
    {"onAnotherEmblemOut", MovieCallback<AnotherInfoDialog_cl>::kAnyArgs, &AnotherInfoDialog_cl::OnAnotherEmblemOut},
};

AnotherInfoDialog_cl::AnotherInfoDialog_cl()
{
    ClearAll();
}

// Class -1 and level 0 mean "not known" and are what SetLevelAndTitles tests. The stored profile
// and progress counts are not touched here.
void AnotherInfoDialog_cl::ClearAll()
{
    m_class = -1;
    m_level = 0;
    m_promotionLevel = 0;
    m_title1 = 0;
    m_title2 = 0;
    m_name.clear();
    m_targetValid = false;
    ClearEquipment();
    ClearSocketsAndBrooches();
}

void AnotherInfoDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // The tooltip link and the fixed texts are set up once, on the first opening; the flag keeps
    // later openings from repeating it. The sound below plays each time.
    if (!(GetRuntimeFlags() & kRuntimeSetUp))
    {
        SetRuntimeFlags(GetRuntimeFlags() | kRuntimeSetUp);
        if (InGamePanel_cl* panel = GetInGamePanel()) SetToolTip(panel->Find<ToolTip_cl>());
        SetStaticTexts();
    }
    PlaySheetSound(kSheetOpenSound);
}

void AnotherInfoDialog_cl::Close()
{
    UIObjectOf::Close();
    // The tooltip is one found in the panel, so its mark for another character's items is taken
    // back when this sheet closes.
    if (ToolTip_cl* tooltip = GetToolTip()) tooltip->SetOtherCharacterItem(false);
    ClearSocketsAndBrooches();
    PlaySheetSound(kSheetCloseSound);
}

// A reply that came before the movie: the kept record fills the sheet now.
void AnotherInfoDialog_cl::ProcessToggleReservation()
{
    UIObjectOf::ProcessToggleReservation();
    SetProfileGameProgressIcon(m_progressCounts);
    // SetCharacterInfo assigns its argument to m_profile, so it gets a copy and not a reference to
    // the very member it writes.
    const STOtherCharInfo profile = m_profile;
    SetCharacterInfo(profile);
}

void AnotherInfoDialog_cl::SetStaticTexts() const
{
    InvokeRoot("SetProfileText", VScaleformValueArg(SheetUITexts({30000, 30001, 30002, 30003, 49333})));
    InGamePanel_cl* panel = GetInGamePanel();
    VScaleformMovieInstance* movie = panel ? panel->GetMovieInstance() : nullptr;
    VScaleformValue entries;
    // The menu needs a movie instance to create its array in. Without one only the menu is left
    // out; the equipment texts below are still sent.
    if (movie && movie->CreateArray(entries))
    {
        // Six texts, 30100 to 30105, go over as one array in a single argument.
        for (uint16_t id = 30100; id <= 30105; ++id)
            entries.PushBack(VScaleformValue(GetUIString(id)));
        InvokeRoot("SetProfileDropdownMenu", VScaleformValueArg{entries});
    }
    InvokeRoot("SetEquipText", VScaleformValueArg(SheetUITexts({105, 107, 106})));
}

// An object that is not found leaves the sheet cleared and without a valid target, so a following
// SetCharacterInfo only stores its profile.
void AnotherInfoDialog_cl::SetTargetFromPlayer(int32_t objectId)
{
    ClearAll();
    CObjectMng* objects = CObjectMng::GetInstance();
    const CPlayer* player = objects ? objects->GetPlayer(static_cast<uint32_t>(objectId)) : nullptr;
    if (!player) return;
    m_class = player->GetClassId();
    m_level = player->GetLevel();
    m_echelon = player->NamePlate().GetEchelon();
    m_promotionLevel = player->GetPromotionLevel();
    m_echelonPoints = player->NamePlate().GetEchelonValue();
    m_title1 = player->NamePlate().GetTitleId();
    m_title2 = player->NamePlate().GetSecondTitle();
    m_name = player->GetNameW();
    m_targetValid = true;
}

// First half of a two-step target: the flag stays down until SetLevelAndTitles supplies the level.
// An empty name or class -1 leaves everything cleared.
void AnotherInfoDialog_cl::SetTarget(const std::u16string& name, int32_t classId, uint8_t promotionLevel)
{
    ClearAll();
    if (name.empty() || classId == -1) return;
    m_class = classId;
    m_promotionLevel = promotionLevel;
    m_name = name;
}

void AnotherInfoDialog_cl::SetLevelAndTitles(int32_t level, int32_t title1, int32_t title2)
{
    m_level = level;
    m_title1 = title1;
    m_title2 = title2;
    // Class -1 shows that no class was set before, for instance because SetTarget refused its
    // input; level 30 alone then does not make the target valid. Level 0 does not either.
    if (m_class != -1 && m_level != 0) m_targetValid = true;
}

// The record carries the whole identity, so the target is valid at once, with no call to
// SetLevelAndTitles.
void AnotherInfoDialog_cl::SetTargetFromRecord(const STOtherCharInfo& info)
{
    ClearAll();
    m_class = info.classId;
    m_level = info.level;
    m_promotionLevel = info.promotionLevel;
    m_echelon = info.echelon;
    m_echelonPoints = info.echelonPoints;
    m_title1 = info.GetTitle1();
    m_title2 = info.GetTitle2();
    m_name = info.name;
    m_targetValid = true;
}

void AnotherInfoDialog_cl::SetProfileGameProgressIcon(ProgressCounts counts)
{
    // Stored before the movie is tested, so that ProcessToggleReservation can send the icons later
    // and OnAnotherEmblemOver can work out its percentage.
    m_progressCounts = counts;
    if (GetMovieValue(kRootClip).IsUndefined()) return;
    GameTableManager* tables = GameTableManager::GetInstance();
    std::vector<VScaleformValue> icons;
    for (int32_t category = 0; category < kSheetCategories; ++category)
    {
        const uint16_t count = counts[static_cast<size_t>(category)];
        const tb_Achievement_Emblem* emblem =
            count != 0 ? tables->GetAchievementEmblem(static_cast<uint16_t>(kFirstSheetEmblem + category)) : nullptr;
        // Grade -1 covers a count of 0 and a missing emblem row. A grade of 0 or more therefore
        // implies a valid emblem pointer, which the icon lookup below relies on.
        const int32_t grade =
            emblem ? AchievementProgressManager::GetInstance().GetEmblemGradeForCount(category, count) : -1;
        // A category without a grade still adds an empty text, which keeps each icon at the
        // position of its category.
        icons.emplace_back(grade < 0 ? std::u16string{}
                                     : std::u16string(emblem->gradeIcons[static_cast<size_t>(grade)]) + u".png");
    }
    InvokeRoot("SetProfileGameProgressIcon", VScaleformValueArg(std::move(icons)));
}

// Draws one profile per target. Name, class, promotion level and titles come from the target set
// before; level, echelon and the rest come from the given profile.
void AnotherInfoDialog_cl::SetCharacterInfo(const STOtherCharInfo& info)
{
    // Kept even if nothing can be drawn yet; this is the copy that ProcessToggleReservation uses.
    m_profile = info;
    if (!m_targetValid || GetMovieValue(kRootClip).IsUndefined()) return;
    SetLimitEffects(info.extraSlotMask);
    m_level = info.level;
    m_echelon = info.echelon;
    m_echelonPoints = info.echelonPoints;
    InvokeRoot("SelectedProfileDropdownMenu", VScaleformValueArg{VScaleformValue(static_cast<int32_t>(info.profileSelection))});
    InvokeRoot("SetProfileNoticeText", VScaleformValueArg{info.notice});
    InvokeRoot("SetProfileMemoText", VScaleformValueArg{info.memo});
    const std::map<uint16_t, float> shown = StatMap(info.shownStats);
    const std::map<uint16_t, float> reference = StatMap(info.referenceStats);
    // Has to precede the AddTitle and AddStatus calls, which add to the status list section by
    // section.
    InvokeRoot("StatusAllClear");
    InvokeRoot("SetText", VScaleformValueArg(SheetUITexts({55, 900, 902, 910, 911, 903})));
    ShowCharacter();
    ShowEchelon();
    // Spans let one loop walk lists of different lengths, here 4, 8 and 10 ids.
    const std::array<std::span<const int32_t>, 3> sections{kSheetFirstSection, kSheetSecondSection,
                                                            kSheetThirdSection};
    for (size_t section = 0; section < sections.size(); ++section)
    {
        const std::u16string heading = GetUIString(kSheetSectionHeadings[section]);
        // An empty heading is sent as a single space.
        InvokeRoot("AddTitle", VScaleformValueArg{heading.empty() ? std::u16string(u" ") : heading});
        AddStatusSection(static_cast<int32_t>(section), sections[section], shown, reference);
    }
    // The loop below handles only the items the profile lists, so the cells of the former
    // character must be emptied first.
    ClearEquipment();
    for (const STItemSlotItemInfo& entry : info.equipment.items)
        PlaceEquipment(entry);
    ClearSocketsAndBrooches();
    // Sockets are gathered by the server id of their item, several to one map; id -1 is skipped.
    // For brooches a later record with the same item id replaces the earlier one.
    for (const STSocketInfo& socket : info.sockets)
        if (socket.itemServerId != -1) m_socketMaps[socket.itemServerId].Set(socket);
    for (const STBroochInfo& brooch : info.brooches)
        m_broochRecords[brooch.itemServerId] = BroachRecord::Of(brooch);
    // Runs after the equipment is placed, since each cell's state depends on whether it is still
    // empty.
    for (const int32_t array : {kAbilityArray, kGearArray, kCostumeArray})
        for (int32_t slot = 0; slot < SlotCountOf(array); ++slot)
        {
            VUserInterfaceItem& cell = m_slots[static_cast<size_t>(array)][static_cast<size_t>(slot)];
            cell.UpdateSlotInfo(!cell.IsEmpty(), 0);
        }
    // One flag passes through both the gear and the costume call and then decides whether the set
    // effect button is visible.
    bool setShown = false;
    FillBroochSlots(kGearArray, setShown);
    FillBroochSlots(kCostumeArray, setShown);
    InvokeRoot("SetVisibleSetEffectBtn", VScaleformValueArg{VScaleformValue(setShown)});
    // Class and promotion level are packed into one number: level 2 with class 3 gives 2 * 6 + 3 =
    // 15. ShowCharacter sends the same number, so both must change together.
    InvokeRoot("SetEquipClass", VScaleformValueArg{VScaleformValue(m_promotionLevel * 6 + m_class)});
    InvokeRoot("SetEquipSelectTab", VScaleformValueArg{VScaleformValue(1)});
    // The target is used up. Another profile is stored but not drawn until a target is set again.
    m_targetValid = false;
}

void AnotherInfoDialog_cl::ShowCharacter() const
{
    InvokeRoot("SetMyCharacter", VScaleformValueArg{m_name, VScaleformValue(m_promotionLevel * 6 + m_class),
                                                    VScaleformValue(m_level), SheetTitleText(m_title1),
                                                    SheetTitleText(m_title2)});
}

void AnotherInfoDialog_cl::ShowEchelon()
{
    // Echelon 0 is treated as 1, and the member keeps that value. An echelon without a row leaves
    // bar and text as they were.
    if (m_echelon == 0) m_echelon = 1;
    const tb_Echelon* row = GameTableManager::GetInstance()->FindEchelon(m_echelon);
    if (!row) return;
    InvokeRoot("SetLankProgressBar",
               VScaleformValueArg{VScaleformValue(m_echelonPoints), VScaleformValue(static_cast<int32_t>(row->f6))});
    InvokeRoot("SetLankText", VScaleformValueArg{GetUIString(row->f2_3[0]), std::u16string(row->iconName) + u".png"});
}

// A stat shows only when both lists carry it.
void AnotherInfoDialog_cl::AddStatusSection(int32_t section, std::span<const int32_t> statIds,
                                            const std::map<uint16_t, float>& shown,
                                            const std::map<uint16_t, float>& reference) const
{
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const int32_t statId : statIds)
    {
        const auto id = static_cast<uint16_t>(statId);
        const auto value = shown.find(id);
        const auto compared = reference.find(id);
        if (value == shown.end() || compared == reference.end()) continue;
        const float a = SheetNudge(value->second);
        const float b = SheetNudge(compared->second);
        // 1 means the shown value is above the reference, -1 below, 0 equal: 12.5 against 10 gives
        // 1.
        const int32_t sign = a - b > 0.0f ? 1 : (a - b < 0.0f ? -1 : 0);
        const tb_Option_String* row = tables->FindOptionString(id);
        if (!row) continue;
        // A row whose kind is neither integer nor percent is still sent, with an empty text.
        std::u16string text;
        if (row->f5_6[0] == kSheetIntegerStat)
            text = DecimalText(static_cast<int32_t>(a));
        else if (row->f5_6[0] == kSheetPercentStat)
            text = FormatUINumber(a, 1, true, true) + u"%";
        InvokeRoot("AddStatus", VScaleformValueArg{VScaleformValue(section), GetUIString(row->textId), text,
                                                   VScaleformValue(sign)});
    }
}

void AnotherInfoDialog_cl::OnAnotherEmblemOver(const VOnExternalInterfaceCall& call)
{
    ToolTip_cl* tooltip = GetToolTip();
    const int32_t category = call.Arg(0).GetInt();
    // The category comes from the movie and indexes m_progressCounts below, so it is checked
    // against the category count first.
    if (!tooltip || category < 0 || category >= kSheetCategories) return;
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimePointerOver);
    const int32_t total = AchievementProgressManager::GetInstance().GetCategoryTotal(category);
    const uint16_t count = m_progressCounts[static_cast<size_t>(category)];
    // The fraction is cut, not rounded: 3 of 8 is 37.5 and shows 37. A total of 0 gives 0 percent
    // and avoids the division.
    const int32_t percent =
        total > 0 ? static_cast<int32_t>(static_cast<float>(count) / static_cast<float>(total) * 100.0f) : 0;
    tooltip->ShowStatTooltip(category, percent);
    SetRuntimeFlags(GetRuntimeFlags() | kRuntimeTooltipOpen);
}

// Counterpart of OnAnotherEmblemOver: takes back the pointer flag and leaves the tooltip to
// CloseToolTip.
void AnotherInfoDialog_cl::OnAnotherEmblemOut(const VOnExternalInterfaceCall&)
{
    SetRuntimeFlags(GetRuntimeFlags() & ~kRuntimePointerOver);
    CloseToolTip();
}
