#pragma once
// HUD widget 3 of the in-game panel (movie "skillnavi", clip "SkillNavi"): the skill navigation. After a skill of
// a quick-slot row with follow-up skills, it lists the row's next skills with their time windows and the key that
// continues the chain, and marks the skills whose alternative combat form is available. The skill list drives
// the list; the widget keeps only the four marks, one per position of the navigated row, which a clear leaves.
#include <array>
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class SkillNaviUI_cl : public UIObjectOf<SkillNaviUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr int32_t kWidgetIndex = 3;
    static constexpr DialogSlot kSlot{{u"skillnavi"}, {}, 0, DialogSlot::kWithContainer};
    static constexpr const char* kClipName = "SkillNavi";
    // The key-binding entry whose key continues the chain.
    static constexpr int32_t kContinueKeyAction = 13;
    static constexpr uint32_t kFlagInitialised = 0x001;

    SkillNaviUI_cl();
    static constexpr const char* kClassName = "SkillNaviUI_cl";
    static const MovieCallbackRows<SkillNaviUI_cl> kCallbacks;
    void Initialize() override;
    // The base update, then the marks of the navigated row follow the combat form.
    void Update(float timeDelta) override;

    // Shows the continuing key's name and adds one next skill (time in milliseconds); the positions of the
    // navigated row that hold the skill take its combat-form flag.
    void AddSkillNavi(const char16_t* name, const char* icon, int32_t time, int32_t skillId);
    void NaxtSkillNavi();
    void AllClearSkillNavi();
    void SetKeyText(const char16_t* text);
    // Tells the movie, then marks the first position of the navigated row whose skill has the name (any case).
    void SetChangeCombatType(const char16_t* name, bool on);

    // Whether the local player may use the skill's alternative combat form now: its timed combat state runs and
    // the skill's row names an alternative form.
    static bool IsCombatFormAvailable(int32_t skillId);
    uint8_t GetCombatMark(size_t position) const { return position < m_aCombatMark.size() ? m_aCombatMark[position] : 0; }
    uint32_t GetNaviFlags() const { return m_dwNaviFlags; }

private:
    void OnSkillNaviComplete(const VOnExternalInterfaceCall& call);
    void RefreshCombatMarks();

    std::array<uint8_t, 4> m_aCombatMark{};
    uint32_t m_dwNaviFlags = 0;
};
