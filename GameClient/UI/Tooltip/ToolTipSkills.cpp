// The contents of the skill, league-skill, record-card and skill-property tooltips.
#include "GameClient/UI/Tooltip/ToolTip_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Tooltip/ItemOptionText.h"
#include "GameClient/UI/Tooltip/TooltipEnvironment.h"
#include "GameClient/UI/Widgets/VUserInterfaceCard.h"
#include "GameClient/UI/Widgets/WidgetEnvironment.h"
#include "Platform/OS/TextConvert.h"
#include "Platform/OS/WinFormat.h"

namespace
{
constexpr uint16_t kLevelText = 902, kNextLevelText = 5008, kPrerequisiteText = 5012;
constexpr uint16_t kTitleTextA = 784, kTitleTextB = 5001;
constexpr uint16_t kRequiredLevelText = 5009, kRequiredPointsText = 5010, kLeagueRequirementText = 28262;
constexpr uint16_t kLinkText = 793;
constexpr uint16_t kPropertyTitleText = 45201, kPropertyLevelText = 728;
constexpr uint16_t kFirstRequirementText = 572, kSecondRequirementText = 573;
constexpr size_t kLevelTextLength = 1023;
constexpr size_t kPropertyNextLength = 256;

// The numbers go to the clip as the last title argument, so they must not be renumbered on this
// side alone.
enum LearnState : int32_t
{
    kNotLearned = 0,
    kHighestLevel = 1,
    kLearnable = 2
};

// Gives the label and the number with a space between them. It serves both the current level in
// the title and the heading of the next level.
std::u16string LevelText(uint16_t textId, int32_t level)
{
    const std::u16string label = GetUIString(textId);
    return BoundedText(OS::FormatWide(u"%s %d", label.c_str(), level), kLevelTextLength);
}

// The icon of a linked skill; empty without its rows or when the name marks no icon ("0...").
std::u16string LinkedSkillIcon(uint32_t skillId)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Skill* skill = tables.FindSkill(skillId);
    const tb_Skill_Script* script = skill ? tables.FindSkillScript(skill->scriptId) : nullptr;
    // The first character is read only after the empty check, and the order of these tests must
    // stay so.
    if (!script || script->icon.empty() || script->icon.front() == u'0') return {};
    return std::u16string(script->icon) + u".png";
}

// Returns UTF-8, unlike the other icon paths here, which stay UTF-16. The record card and skill
// property tooltips use it.
std::string NarrowIconPath(const std::u16string& icon)
{
    return OS::Utf16ToUtf8(icon) + ".png";
}
} // namespace

// Sends the title and description, then the next rank and the linked skills if there are any, and
// the background call last. If the skill or its script row is missing it returns before the first
// call, so no half-filled tooltip results.
void ToolTip_cl::FillSkillTooltip(const SkillSlot& slot)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Skill* skill = tables.FindSkill(slot.skillId);
    const tb_Skill_Script* script = skill ? tables.FindSkillScript(skill->scriptId) : nullptr;
    if (!script) return;
    const int32_t level = slot.learnedLevel;
    // Level 0 is tested first, so an unlearned skill is never taken for a finished one, even with
    // a maxRank of 0. With maxRank 5, level 5 gives the highest-level state and level 3 the
    // learnable one.
    const int32_t state = level == 0 ? kNotLearned : level == skill->maxRank ? kHighestLevel : kLearnable;
    VScaleformValueArg title(7);
    title.Set(0, std::u16string(script->icon) + u".png");
    title.Set(1, std::u16string(script->name));
    title.Set(2, level > 0 ? LevelText(kLevelText, level) : std::u16string());
    title.Set(3, GetUIString(kTitleTextA));
    title.Set(4, GetUIString(kTitleTextB));
    title.Set(5, skill->breakEffect == 1 ? 1 : 0);
    title.Set(6, state);
    InvokeClip(kMainClip, "SetSkillTitle", title);
    InvokeClip(kMainClip, "SetSkillDis", VScaleformValueArg{std::u16string(script->description)});

    // Only a skill that is learned but not at its highest rank has a next section; at level 0 the
    // lookup is skipped.
    const tb_Skill* next = state == kLearnable ? tables.FindSkill(skill->nextRankSkillId) : nullptr;
    if (next)
    {
        const tb_Skill* prerequisite =
            next->prerequisiteGroup != 0 ? tables.FindSkill(next->prerequisiteGroup) : nullptr;
        const tb_Skill_Script* prerequisiteScript =
            prerequisite ? tables.FindSkillScript(prerequisite->scriptId) : nullptr;
        // The label is filled only if the prerequisite's skill and script rows both exist, so
        // label and name appear together or not at all.
        const std::u16string prerequisiteLabel = prerequisiteScript ? GetUIString(kPrerequisiteText) : std::u16string();
        // The label doubles as the null check: it is non-empty only when prerequisiteScript is
        // set, which makes reading the name valid here. Changing how the label is made would break
        // that.
        const std::u16string prerequisiteName =
            !prerequisiteLabel.empty() ? std::u16string(prerequisiteScript->name) : std::u16string();
        const CMySkillList& skillList = CMySkillList::GetInstance();
        // Both counters are widened to int32_t first, so the difference is signed. With 40 points
        // in total and 38 used, 2 remain, and a requirement of 3 comes out as not met.
        const int32_t points = int32_t{skillList.m_nTotalSkillPoint} - int32_t{skillList.m_nUsedSkillPoint};
        const uint8_t requiredPoints = next->reqSpentPoint;
        VScaleformValueArg args(11);
        args.Set(0, LevelText(kNextLevelText, level + 1));
        // The text comes from the current rank's script, not from the next rank's row, which
        // supplies the requirements.
        args.Set(1, std::u16string(script->f4));
        args.Set(2, prerequisiteLabel);
        args.Set(3, prerequisiteName);
        args.Set(4, GetUIString(kRequiredLevelText));
        args.Set(5, static_cast<int32_t>(next->requiredLevel));
        args.Set(6, GetUIString(kRequiredPointsText));
        args.Set(7, static_cast<int32_t>(requiredPoints));
        // The last three places say whether the conditions hold: the skill list's own check, then
        // the player's level, then the free points.
        args.Set(8, skillList.CanLearn(static_cast<int32_t>(next->id)));
        args.Set(9, GetTooltipPlayerLevel() >= next->requiredLevel);
        args.Set(10, points >= requiredPoints);
        InvokeClip(kMainClip, "SetSkillNaxt", args);
    }
    // One nonzero id is enough to show the section. Both icons are always passed, and one that
    // can't be found goes in empty, so the second never moves into the first place.
    if (script->f6_7[0] != 0 || script->f6_7[1] != 0)
        InvokeClip(kMainClip, "SetSkillLink",
                   VScaleformValueArg{GetUIString(kLinkText), LinkedSkillIcon(script->f6_7[0]),
                                      LinkedSkillIcon(script->f6_7[1])});
    InvokeClip(kMainClip, "SetTooltipBG");
}

// Fills the same clip functions as FillSkillTooltip from the league tables, so the argument places
// of both methods must stay in step. A null entry, or a missing skill or script row, ends it
// before any call.
void ToolTip_cl::FillLeagueSkillTooltip(const LeagueSkillEntry* entry)
{
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_League_Skill* skill = entry ? tables.GetLeagueSkill(static_cast<uint32_t>(entry->skillId)) : nullptr;
    // The script id is the low 16 bits of the field: 0x00012345 gives 0x2345. The next level's row
    // is read the same way below.
    const tb_LeagueSkill_Script* script =
        skill ? tables.GetLeagueSkillScript(static_cast<uint16_t>(skill->f11_13[2] & 0xFFFF)) : nullptr;
    if (!script) return;
    VScaleformValueArg title(7);
    title.Set(0, std::u16string(script->texts[0]) + u".png");
    title.Set(1, std::u16string(script->texts[1]));
    title.Set(2, entry->level > 0 ? LevelText(kLevelText, entry->level) : std::u16string());
    title.Set(3, GetUIString(kTitleTextA));
    title.Set(4, GetUIString(kTitleTextB));
    title.Set(5, entry->availability == 0 ? 1 : 0);
    // Level 0 wins over maxReached, as in the skill tooltip, but the highest level is taken from
    // the entry's flag instead of being compared with a rank.
    title.Set(6, entry->level == 0 ? kNotLearned : entry->maxReached ? kHighestLevel : kLearnable);
    InvokeClip(kMainClip, "SetSkillTitle", title);
    InvokeClip(kMainClip, "SetSkillDis", VScaleformValueArg{std::u16string(script->texts[3])});

    // Depends on the entry's own flag and not on the state above, so an entry at level 0 can show
    // its next level too.
    const tb_League_Skill* next = entry->hasNextLevel ? tables.GetLeagueSkill(skill->f2_9[4]) : nullptr;
    // The next level's script only has to exist; the text shown still comes from the current
    // level's script.
    if (next && tables.GetLeagueSkillScript(static_cast<uint16_t>(next->f11_13[2] & 0xFFFF)))
    {
        VScaleformValueArg args(11);
        args.Set(0, LevelText(kNextLevelText, static_cast<int32_t>(next->f2_9[1])));
        args.Set(1, std::u16string(script->texts[4]));
        // League skills send no prerequisite, but its label and name keep their places so that the
        // later arguments line up.
        args.Set(2, std::u16string());
        args.Set(3, std::u16string());
        args.Set(4, GetUIString(kRequiredLevelText));
        args.Set(5, static_cast<int32_t>(next->f2_9[5]));
        args.Set(6, GetUIString(kLeagueRequirementText));
        args.Set(7, static_cast<int32_t>(next->f11_13[0]));
        // No condition is checked for league skills here, so all three results are passed as met.
        args.Set(8, true);
        args.Set(9, true);
        args.Set(10, true);
        InvokeClip(kMainClip, "SetSkillNaxt", args);
    }
    InvokeClip(kMainClip, "SetTooltipBG");
}

// Sends the whole card in a single call and, unlike the other three tooltips, makes no separate
// background call.
void ToolTip_cl::FillRecordCardTooltip(const VUserInterfaceCard& card)
{
    const tb_Akashic_Records* row = card.GetRecordRow();
    if (!row) return;
    const uint8_t grade = row->f6_10[0];
    // Grades 1 to 3 become class 0, grades 4 and 5 class 1, and grade 6 class 2. Any other grade
    // gives -1, and the method then leaves without filling anything.
    const int32_t gradeClass = grade >= 1 && grade <= 3 ? 0 : grade == 4 || grade == 5 ? 1 : grade == 6 ? 2 : -1;
    if (gradeClass < 0) return;
    const WidgetEnvironment& widgets = GetWidgetEnvironment();
    const int32_t age = widgets.contentAge();
    // The second icon is used only for a content age of 14 or less and a name of at least two
    // characters. At age 12 a name such as "ab" is taken, while at age 15, or with the name "0",
    // the first icon is.
    const std::u16string& icon = age > 14 || row->f11_13[1].size() < 2 ? row->f11_13[0] : row->f11_13[1];
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Skill* skill = tables.FindSkill(row->skillId);
    // A card without skill rows is still shown, with an empty skill name and description.
    const tb_Skill_Script* script = skill ? tables.FindSkillScript(skill->scriptId) : nullptr;
    VScaleformValueArg args(9);
    args.Set(0, NarrowIconPath(icon));
    args.Set(1, card.GetCardName());
    args.Set(2, row->f6_10[1] == 1);
    args.Set(3, static_cast<int32_t>(row->f6_10[2]));
    args.Set(4, static_cast<int32_t>(row->f6_10[3]));
    args.Set(5, row->f6_10[4] == 1);
    args.Set(6, script ? std::u16string(script->name) : std::u16string());
    args.Set(7, gradeClass);
    args.Set(8, script ? std::u16string(script->description) : std::u16string());
    InvokeClip(kMainClip, "SetAkashicTooltip", args);
}

// Fills the tooltip in one call of 13 places, then the background. The state comes from the
// caller: 2 allows a next level, 0 also hides the text in place 7, and it is passed on unchanged
// at the end.
void ToolTip_cl::FillSkillPropertyTooltip(const tb_Divergence* property, int32_t state)
{
    if (!property) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    // Stays null unless the state is 2 and the row names a next level. The next-level texts below
    // all hang on this pointer.
    const tb_Divergence* next = state == 2 && property->nextLevelId != 0 ? tables.FindDivergence(property->nextLevelId) : nullptr;
    const tb_Skill_Script* skill = tables.FindSkillScript(property->scriptId);
    const std::u16string skillName = skill ? std::u16string(skill->name) : std::u16string();
    std::u16string nextText;
    const std::u16string nextLabel = GetUIString(kNextLevelText);
    // If the label text is missing the whole heading stays empty, so a level part never stands
    // without its label.
    if (next && !nextLabel.empty())
    {
        const std::u16string levelPart = FormatUIString(kPropertyLevelText, {DecimalText(next->variantNumber)});
        nextText = BoundedText(OS::FormatWide(u"%s %s", nextLabel.c_str(), levelPart.c_str()), kPropertyNextLength);
    }
    VScaleformValueArg args(13);
    args.Set(0, NarrowIconPath(property->f12));
    args.Set(1, FormatUIString(kPropertyTitleText, {skillName, DecimalText(property->variantNumber)}));
    args.Set(2, GetUIString(kTitleTextB));
    args.Set(3, GetUIString(kTitleTextA));
    args.Set(4, skill ? std::u16string(skill->description) : std::u16string());
    args.Set(5, std::u16string());
    args.Set(6, nextText);
    args.Set(7, state != 0 && skill ? std::u16string(skill->f4) : std::u16string());
    args.Set(8, next ? GetUIString(kFirstRequirementText) : std::u16string());
    // Sent as text rather than as a number, so that a missing next level can be empty instead of
    // showing 0. The point cost below follows the same rule.
    args.Set(9, next ? OS::FormatWide(u"%d", next->reqLevel) : std::u16string());
    args.Set(10, next ? GetUIString(kSecondRequirementText) : std::u16string());
    args.Set(11, next ? OS::FormatWide(u"%d", next->pointCost) : std::u16string());
    args.Set(12, state);
    InvokeClip(kMainClip, "SetSkillPropertyTooltip", args);
    InvokeClip(kMainClip, "SetTooltipBG");
}
