/*
 * Relays the navigation to the movie and keeps one combat mark per row position, so that a change
 * of combat form is noticed. Adding a skill sets its marks from the flag sent with it; each update
 * then compares the marks with the present combat state and tells the movie where they differ. The
 * navigated row is read afresh from CMySkillList each time, and the movie's completion callback
 * leads back to that list.
 */
#include "GameClient/UI/InGame/SkillNaviUI_cl.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "Platform/Engine/VisInput.h"

#include <algorithm>
#include <string>

namespace
{
// Only A to Z are folded; any other letter must match exactly.
char16_t AsciiLower(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) { return AsciiLower(x) == AsciiLower(y); });
}

// The navigated row of the skill list; null while it navigates nothing.
const std::array<int32_t, 4>* NavigatedRow()
{
    const CMySkillList& skills = CMySkillList::GetInstance();
    return skills.m_nNaviRow >= 0 ? &skills.QuickRow(skills.m_nNaviRow) : nullptr;
}

std::u16string WideOf(const char* text)
{
    char16_t wide[kUITextConversionCapacity];
    MultiByteToWide(wide, text ? text : "");
    return wide;
}
} // namespace

const MovieCallbackRows<SkillNaviUI_cl> SkillNaviUI_cl::kCallbacks = {
    MovieCallback<SkillNaviUI_cl>::Load("onLoadSkillNavikey"),
    {"RunTimeSkillNaviComplete", MovieCallback<SkillNaviUI_cl>::kAnyArgs, &SkillNaviUI_cl::OnSkillNaviComplete},
};

SkillNaviUI_cl::SkillNaviUI_cl()
{
    SetRootClipName(kClipName);
}

void SkillNaviUI_cl::Initialize()
{
    QuillmarshUIBase_cl::Initialize();
    m_dwNaviFlags |= kFlagInitialised;
}

void SkillNaviUI_cl::Update(float timeDelta)
{
    QuillmarshUIBase_cl::Update(timeDelta);
    RefreshCombatMarks();
}

void SkillNaviUI_cl::OnSkillNaviComplete(const VOnExternalInterfaceCall&)
{
    CMySkillList::GetInstance().EndNaviIfDone();
}

bool SkillNaviUI_cl::IsCombatFormAvailable(int32_t skillId)
{
    const GameTableManager* tables = GameTableManager::GetInstance();
    // The id has to be positive before the cast below, which would turn a negative one into a huge
    // unsigned key.
    if (LocalPlayerView::CombatTime() <= 0.0f || !tables || skillId <= 0) return false;
    const tb_Skill* row = tables->FindSkill(static_cast<uint32_t>(skillId));
    return row && row->alternativeSkillId != 0;
}

void SkillNaviUI_cl::AddSkillNavi(const char16_t* name, const char* icon, int32_t time, int32_t skillId)
{
    // The binding is looked up for each added skill, so a key changed in the options shows with
    // the next one.
    const int32_t keyCode = COptionManager::GetInstance().GetKeyOption().GetKeyCode(kContinueKeyAction);
    SetKeyText(WideOf(VKeyboardPC::GetKeyName(keyCode).c_str()).c_str());
    const bool combatForm = IsCombatFormAvailable(skillId);
    InvokeRoot("AddSkillNavi", VScaleformValueArg{std::u16string(name ? name : u""), WideOf(icon), time, combatForm,
                                                  false});
    // Recording the flag just sent keeps the next update from reporting it again as a change. The
    // loop does not stop at a match: in a row of 12, 30, 12, 0, adding skill 12 sets the marks at
    // positions 0 and 2.
    if (const std::array<int32_t, 4>* row = NavigatedRow())
        for (size_t i = 0; i < row->size(); ++i)
            if ((*row)[i] == skillId) m_aCombatMark[i] = combatForm ? 1 : 0;
}

void SkillNaviUI_cl::NaxtSkillNavi()
{
    InvokeRoot("NaxtSkillNavi");
}

void SkillNaviUI_cl::AllClearSkillNavi()
{
    InvokeRoot("AllClearSkillNavi");
}

void SkillNaviUI_cl::SetKeyText(const char16_t* text)
{
    InvokeRoot("SetKeyText", VScaleformValueArg{std::u16string(text ? text : u"")});
}

void SkillNaviUI_cl::SetChangeCombatType(const char16_t* name, bool on)
{
    const std::u16string shown = name ? name : u"";
    InvokeRoot("SetChangeCombatType", VScaleformValueArg{shown, on});
    const std::array<int32_t, 4>* row = NavigatedRow();
    // The movie has been told by now even if no row is navigated; only the marks need one.
    if (!row) return;
    for (size_t i = 0; i < row->size(); ++i)
    {
        const int32_t id = (*row)[i];
        // Positions without a positive id are passed over before their name is looked up.
        if (id <= 0 || !EqualsIgnoringCase(GetSkillNameText(static_cast<uint32_t>(id)), shown)) continue;
        m_aCombatMark[i] = on ? 1 : 0;
        return;
    }
}

// Works on differences only. If the marks are 1, 0, 0, 0 and the combat state runs out, position 0
// alone differs: the movie gets that skill's name with false, its mark drops to 0, and the next
// update finds nothing to send.
void SkillNaviUI_cl::RefreshCombatMarks()
{
    const std::array<int32_t, 4>* row = NavigatedRow();
    if (!LocalPlayerView::Exists() || !row) return;
    for (size_t i = 0; i < row->size(); ++i)
    {
        const int32_t id = (*row)[i];
        if (id <= 0) continue;
        const bool combatForm = IsCombatFormAvailable(id);
        if (combatForm == (m_aCombatMark[i] != 0)) continue;
        SetChangeCombatType(GetSkillNameText(static_cast<uint32_t>(id)).c_str(), combatForm);
        // The name marks the first position of that name; a skill slotted twice marks its later place here, so
        // that the change is told once and not again every frame.
        m_aCombatMark[i] = combatForm ? 1 : 0;
    }
}
