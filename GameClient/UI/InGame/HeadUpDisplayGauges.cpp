// The own character's gauges on the head-up display: the class resource gauge with its glow (each class its own
// functions on "HpState"), the EXP gauge and the monster skill gauge on the game container's root, and the
// endurance warning with its pop-up.
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"

namespace
{
// The names of each class's gauge functions are the movie's; class 5 has no glow.
struct ClassGauge
{
    int32_t classId;
    const char* spFunction;
    // Null for a class without a glow; SetClassGaugeActive then sends nothing.
    const char* activeFunction;
    // True when spFunction takes the maximum as a second argument. Class 2 sends its maximum
    // through a function of its own, and class 3 does not send it.
    bool sendsMaximum;
};
constexpr ClassGauge kClassGauges[] = {
    {1, "SetSoulumsowrdSp", "SetSoulumsowrdActivate", true},
    {2, "SetGunjazzBullet", "SetGunjazzActivate", false},
    {3, "SetMistscytheSp", "SetMistscytheActivate", false},
    {4, "SetSpiritarmsSp", "SetSpiritarmsActivate", true},
    {5, "SetStellawitchSp", nullptr, true},
    {6, "SetHemmerstolSp", "SetHemmerstolActivate", true},
};
constexpr const char* kGunjazzTotalFunction = "SetGunjazzTotalBullet";
// Class 2's glow follows this object status bit of the local player.
constexpr uint32_t kStatusGunjazzActive = 1;
// The value itself does not count: 100 leaves the glow off and 101 turns it on.
constexpr uint32_t kMistscytheActiveAbove = 100;

// Gives null for a class that is not in the table, and callers must check for it.
const ClassGauge* FindClassGauge(int32_t classId)
{
    for (const ClassGauge& gauge : kClassGauges)
        if (gauge.classId == classId) return &gauge;
    return nullptr;
}

// Durability bytes: 0 broken, up to 35 badly worn, up to 80 worn.
constexpr int32_t kGradeBroken = 3;
// The grades rise with the wear, and EnduranceGradeOf relies on that when it compares them.
constexpr int32_t kGradeBadlyWorn = 2;
constexpr int32_t kGradeWorn = 1;
} // namespace

void HeadUpDisplay_cl::SetSp(int32_t classId, uint32_t sp, uint32_t maxSp)
{
    // This must come before the cache is updated, because it tells rising from falling by
    // comparing sp with the previous call's value. It also runs when nothing changed, which
    // classes 2 and 4 depend on.
    UpdateClassGaugeActivation(classId, sp, maxSp);
    if (sp == m_cachedSp && maxSp == m_cachedMaxSp) return;
    if (const ClassGauge* gauge = FindClassGauge(classId))
    {
        if (classId == 2)
        {
            // The current and total bullets have separate functions, so only the one that changed
            // is sent.
            if (sp != m_cachedSp) InvokeHpStateInOrder(gauge->spFunction, VScaleformValueArg{VScaleformValue(sp)});
            if (maxSp != m_cachedMaxSp)
                InvokeHpStateInOrder(kGunjazzTotalFunction, VScaleformValueArg{VScaleformValue(maxSp)});
        }
        else if (gauge->sendsMaximum)
            InvokeHpStateInOrder(gauge->spFunction, VScaleformValueArg{VScaleformValue(sp), VScaleformValue(maxSp)});
        else
            InvokeHpStateInOrder(gauge->spFunction, VScaleformValueArg{VScaleformValue(sp)});
    }
    // Stored for unknown classes as well, so their repeated values return early too.
    m_cachedSp = sp;
    m_cachedMaxSp = maxSp;
}

void HeadUpDisplay_cl::SetClassGaugeActive(int32_t classId, bool active)
{
    const ClassGauge* gauge = FindClassGauge(classId);
    if (!gauge || !gauge->activeFunction) return;
    InvokeHpStateInOrder(gauge->activeFunction, VScaleformValueArg{VScaleformValue(active ? 1 : 0)});
}

// Works in two steps: the switch settles whether this call says anything about the glow (decided)
// and what it should be (wanted), then the end sends it if it differs from m_classGaugeActive. An
// undecided case leaves the glow as it is.
void HeadUpDisplay_cl::UpdateClassGaugeActivation(int32_t classId, uint32_t sp, uint32_t)
{
    bool decided = false;
    bool wanted = false;
    switch (classId)
    {
    case 1:
    case 6:
        // Classes 1 and 6 glow from a rise until the next fall. Going 0, 10, 20 turns it on at 10
        // and leaves it at 20; a drop to 15 turns it off, and a further drop to 12 decides
        // nothing.
        if (sp == m_cachedSp) break;
        decided = true;
        if (sp > m_cachedSp && !m_classGaugeActive)
            wanted = true;
        else if (sp < m_cachedSp && m_classGaugeActive)
            wanted = false;
        else if (sp == 0)
        {
            // An empty gauge always sends its inactive call.
            m_classGaugeActive = true;
            // The flag was just set to true so that the comparison at the end sees a difference;
            // without that, an already inactive gauge would skip the call.
            wanted = false;
        }
        else
            decided = false;
        break;
    case 2:
    {
        const CMyPlayer* player = FindLocalPlayer();
        decided = true;
        // The status bit can change while the bullets do not, so it is read afresh on each call.
        // Without a local player the glow is off.
        wanted = player && player->IsStatus(kStatusGunjazzActive);
        break;
    }
    case 3:
        decided = true;
        wanted = sp > kMistscytheActiveAbove;
        break;
    case 4:
        // Class 4 lights up when its gauge rests below full and keeps glowing while it is spent.
        // From an inactive 40 of 100, a second call with 40 turns it on, 30 leaves it on, and a
        // rise to 35 turns it off.
        if (m_classGaugeActive && sp < m_cachedSp) break;
        if (!m_classGaugeActive && sp == m_cachedSp && m_cachedSp != m_cachedMaxSp)
        {
            decided = true;
            wanted = true;
        }
        else if (sp != m_cachedSp)
        {
            decided = true;
            wanted = false;
        }
        break;
    case 5:
        // There is no glow to decide, so the flag is left untouched.
        break;
    default:
        // An unknown class clears the flag without a movie call, since only classes 1 to 6 are
        // passed on at the end.
        decided = true;
        wanted = false;
        break;
    }
    // Only a change goes to the movie, so SetSp may be called as often as needed.
    if (!decided || wanted == m_classGaugeActive) return;
    if (classId >= 1 && classId <= 6) SetClassGaugeActive(classId, wanted);
    m_classGaugeActive = wanted;
}

// With 2 of 3 points the percentage is 66.666..., which is shown as 66.66 and not rounded up.
std::u16string HeadUpDisplay_cl::ExpPercentText(uint32_t exp, int32_t required)
{
    // A level that needs no EXP shows 0 rather than a division by zero.
    const double percent = required > 0 ? static_cast<double>(exp) / static_cast<double>(required) * 100.0 : 0.0;
    // Two decimals, always shown and cut, with the language's decimal separator.
    return CGeneral::GetInstance()->FormatNumber(percent, 2, true, false);
}

void HeadUpDisplay_cl::SetExpGauge(uint32_t exp)
{
    // Widening to 64 bits keeps the largest exp positive, so a negative cached value matches none.
    if (static_cast<int64_t>(exp) == m_cachedExp) return;
    const CMyPlayer* player = FindLocalPlayer();
    const GameTableManager* tables = GameTableManager::GetInstance();
    const tb_Levelup_Point* row = player && tables ? tables->FindLevelupPoint(player->GetLevel()) : nullptr;
    if (!row) return;
    // Cached only once the level's row is found, so a call that came too early for the player or
    // the tables is tried again with the same exp.
    m_cachedExp = exp;
    const std::u16string percent = ExpPercentText(exp, row->pointsNeeded);
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->InvokeRoot("SetEXPGage", VScaleformValueArg{VScaleformValue(exp), VScaleformValue(row->pointsNeeded),
                                                           VScaleformValue(percent)});
}

// The id names the gauge in the movie; DeleteMonsterSkillGauge must be given the same one.
void HeadUpDisplay_cl::ShowMonsterSkillGauge(int32_t id, int32_t kind, float ratio, const std::u16string& text) const
{
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->InvokeRoot("ShowMonsterSkillGauge", VScaleformValueArg{VScaleformValue(id), VScaleformValue(kind),
                                                                      VScaleformValue(ratio), VScaleformValue(text)});
}

void HeadUpDisplay_cl::DeleteMonsterSkillGauge(int32_t id) const
{
    if (InGamePanel_cl* panel = GetInGamePanel())
        panel->InvokeRoot("DeleteMonsterSkillGauge", VScaleformValueArg{VScaleformValue(id)});
}

// The worst item decides. For 90, 60, 30, 70 the grade goes 0, 1, 2 and stays 2, because the
// milder grade is set only over 0. An empty list gives 0.
int32_t HeadUpDisplay_cl::EnduranceGradeOf(const std::vector<uint8_t>& durabilities)
{
    int32_t grade = 0;
    for (uint8_t durability : durabilities)
    {
        // Nothing is worse than broken, so the rest need not be looked at.
        if (durability == 0) return kGradeBroken;
        if (durability <= 35 && grade < kGradeBadlyWorn)
            grade = kGradeBadlyWorn;
        else if (durability <= 80 && grade == 0)
            grade = kGradeWorn;
    }
    return grade;
}

void HeadUpDisplay_cl::UpdateEnduranceGrade(const std::vector<uint8_t>& durabilities)
{
    const int32_t grade = EnduranceGradeOf(durabilities);
    SetEnduranceGrade(grade);
    // Sent on each update, so the pop-up also goes away once no weighed item is broken.
    ShowPopUp(grade == kGradeBroken);
}

void HeadUpDisplay_cl::UpdateEnduranceGrade()
{
    // The worn weapon and the four armour pieces, in the order their wear is weighed.
    constexpr uint8_t kWeighedKeys[] = {1, 151, 161, 171, 181};
    EquipmentDialog_cl* equipment = FindDialog<EquipmentDialog_cl>();
    // Without the dialog the durabilities are unknown, and the last grade stays instead of being
    // reset to 0.
    if (!equipment) return;
    std::vector<uint8_t> durabilities;
    // An empty slot adds nothing to the list, so a missing piece does not count as a broken one.
    for (const uint8_t key : kWeighedKeys)
        if (const VUserInterfaceItem* cell = equipment->GetEquipSlotItem(key, false))
            durabilities.push_back(cell->GetItem().durability);
    UpdateEnduranceGrade(durabilities);
}

void HeadUpDisplay_cl::SetEnduranceGrade(int32_t grade)
{
    m_enduranceGrade = grade;
    InvokeMovie(kHpStateClip, "SetEndureanceGrade", VScaleformValueArg{VScaleformValue(grade)});
}

void HeadUpDisplay_cl::ShowPopUp(bool show)
{
    InvokeMovie(kHpStateClip, "ShowPopUp", VScaleformValueArg{VScaleformValue(show)});
}

void HeadUpDisplay_cl::ShowSuperArmorGauge(bool show)
{
    InvokeMovie(kHpStateClip, "ShowSuperArmorGauge", VScaleformValueArg{VScaleformValue(show)});
}

// Brings the display back to its starting state: a normal, visible cross-hair and no marker plates
// left over from before.
void HeadUpDisplay_cl::ResetForPlay(bool pvpMap)
{
    SetCrossHairType(kCrossHairNormal);
    SetCrossHairVisible(true);
    RemoveAllDropTarget();
    RemoveAllCultivationTarget();
    ShowSuperArmorGauge(pvpMap);
    // The gauge has just been hidden for other maps, so its state and amount are set up only where
    // it is shown.
    if (!pvpMap) return;
    SetSuperArmorGaugeState(false);
    SetSuperArmorGaugeAmount(1.0f);
}
