#pragma once
// Dialog type 78 of the in-game panel (movie "force"): one frame per force member with its name, state values,
// location and ready marks and its buff icons. It draws what a member's change bits mark and clears each bit it
// has drawn. The panel creates it and gives it its movie.
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class ForceDialog_cl : public UIObjectOf<ForceDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "ForceDialog_cl";
    static constexpr int32_t kDialogType = 78;
    static constexpr DialogSlot kSlot{{u"force"}, {}, DialogSlot::kDialogOnScreenFlags, DialogSlot::kWithContainer};
    static constexpr const char* kRootClip = "ForceDialog";
    static constexpr const char* kLoadCallback = "onLoadForce";

    // Buff icon rows of a member frame.
    static constexpr int32_t kBuffRow = 0;
    static constexpr int32_t kDebuffRow = 1;

    void AddForceMember(uint32_t charId);
    // Redraws what the member's change bits mark and clears them; a member whose location may have changed has
    // its location state recomputed first.
    void RefreshMember(uint32_t charId);
    // Empties the window; the HUD's leave button and the members' ready marks follow.
    void ClearAll();
    const std::vector<uint32_t>& GetShownMembers() const { return m_shownMembers; }

    void AddForceMemberBuff(uint32_t charId, int32_t buffId);
    void RemoveForceMemberBuff(uint32_t charId, int32_t buffId);
    void ClearMemberBuff(uint32_t charId, int32_t row);
    void SetBuffCount(uint32_t charId, int32_t buffId, int32_t overlap, int32_t kind);
    void BuffCoolStart(uint32_t charId, int32_t buffId, int32_t totalMs, int32_t remainingMs, int32_t kind);
    void SetAddEff(uint32_t charId, int32_t buffId, int32_t kind);

private:
    std::vector<uint32_t> m_shownMembers;
};
