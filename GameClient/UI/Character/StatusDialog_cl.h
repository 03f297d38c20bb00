#pragma once
// Dialog type 16 of the in-game panel (movie "status"), whose root clip is named as its load callback. The
// window itself grows with its feature; the panel creates it and gives it its movie.
#include <cstddef>
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class StatusDialog_cl : public UIObjectOf<StatusDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "onLoadStatus";
    static constexpr const char* kLoadCallback = "onLoadStatus";

    static constexpr const char* kClassName = "StatusDialog_cl";
    static constexpr int32_t kDialogType = 16;
    static constexpr DialogSlot kSlot{{u"status"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};

    // Draws the local player's character again ("SetMyCharacter").
    void SetMyCharacter();
    // Shows the local player's values again.
    void RefreshStatus();
    // Redraws the sub-status values (the stats from 63 on).
    void RefreshSubStatus();

    // The community profile the server keeps for the character: its kind, notice and memo.
    static constexpr size_t kProfileNoticeLength = 51;
    static constexpr size_t kProfileMemoLength = 31;
    void SelectedProfileDropdownMenu(int32_t kind);
    // Each keeps at most its length of the text and shows what it kept.
    void SetProfileNoticeText(const std::u16string& text);
    void SetProfileMemoText(const std::u16string& text);
    // The kept kind, notice and memo go to the server (every call sends).
    void SendProfile() const;
    int32_t GetProfileKind() const { return m_profileKind; }
    const std::u16string& GetProfileNotice() const { return m_profileNotice; }
    const std::u16string& GetProfileMemo() const { return m_profileMemo; }

private:
    int32_t m_profileKind = 0;
    std::u16string m_profileNotice;
    std::u16string m_profileMemo;
};
