#pragma once
// Dialog type 42 of the in-game panel (movie "characterinfo"): another player's character sheet. It keeps the
// character the server last described and the counts behind its achievement emblems; the sheet's drawing grows
// with its feature.
#include <array>
#include <cstdint>
#include <string>

#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class AnotherInfoDialog_cl : public UIObjectOf<AnotherInfoDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "AnotherInfoDialog_cl";
    static constexpr int32_t kDialogType = 42;
    static constexpr DialogSlot kSlot{{u"characterinfo"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr size_t kProgressCategoryCount = 7;
    using ProgressCounts = std::array<uint16_t, kProgressCategoryCount>;

    // The character of the server's record becomes the target.
    void SetTargetFromRecord(const STOtherCharInfo& info);
    void SetProfileGameProgressIcon(ProgressCounts counts) { m_progressCounts = counts; }
    void SetCharacterInfo(const STOtherCharInfo& info) { m_profile = info; }
    // The friend or awaiter the sheet is about, and the two values the server sends with it, before it is shown.
    void StoreFriendInfo(int16_t characterId, int32_t first, int32_t second)
    {
        m_friendId = characterId;
        m_friendValues = {first, second};
    }
    int16_t GetFriendId() const { return m_friendId; }
    const std::array<int32_t, 2>& GetFriendValues() const { return m_friendValues; }

    bool IsTargetValid() const { return m_targetValid; }
    const std::u16string& GetTargetName() const { return m_name; }
    const ProgressCounts& GetProgressCounts() const { return m_progressCounts; }
    const STOtherCharInfo& GetProfile() const { return m_profile; }

private:
    std::u16string m_name;
    bool m_targetValid = false;
    ProgressCounts m_progressCounts{};
    STOtherCharInfo m_profile;
    int16_t m_friendId = 0;
    std::array<int32_t, 2> m_friendValues{};
};
