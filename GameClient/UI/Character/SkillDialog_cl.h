#pragma once
// Dialog type 3 of the in-game panel (movie "skill"). The window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstdint>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

class SkillDialog_cl : public UIObjectOf<SkillDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr int32_t kDialogType = 3;

    // Tabs and the slot counts the icon drags read.
    static constexpr int32_t kTabSkills = 1;
    static constexpr int32_t kTabRecordCards = 2;
    static constexpr int32_t kTabSocial = 3;
    static constexpr int32_t kSkillSlotCount = 40;
    static constexpr int32_t kRecordCardSlotCount = 600;

    static constexpr const char* kClassName = "SkillDialog_cl";
    int32_t GetCurrentTab() const { return m_tab; }
    void SetCurrentTab(int32_t tab) { m_tab = tab; }
    virtual VUserInterfaceSlot* GetSocialSkillSlot(int32_t index) { return nullptr; }
    // 1 while a skill-learning or sub-skill request waits for its reply: the window sends one at a time.
    int32_t GetRequestPending() const { return m_requestPending; }
    void SetRequestPending(int32_t pending) { m_requestPending = pending; }

private:
    int32_t m_tab = kTabSkills;
    int32_t m_requestPending = 0;
};
