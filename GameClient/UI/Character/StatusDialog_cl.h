#pragma once
// Dialog type 16 of the in-game panel (movie "status"), whose root clip is named as its load callback: the local
// player's character window. It shows the character card, the level and echelon bars, an achievement emblem per
// category, three sections of status values marked where the current value differs from the character's own,
// the community profile (a kind, a notice and a memo the server keeps), and the sub-status page of detailed
// values. The play scene's handlers push refreshes into it; it never asks the server for values.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CPlayer;

class StatusDialog_cl : public UIObjectOf<StatusDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "onLoadStatus";
    static constexpr const char* kLoadCallback = "onLoadStatus";

    static constexpr const char* kClassName = "StatusDialog_cl";
    static constexpr int32_t kDialogType = 16;
    static constexpr DialogSlot kSlot{{u"status"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kWithContainer};
    static const MovieCallbackRows<StatusDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimePointerOver = 0x01;
    static constexpr uint32_t kRuntimeSetUp = 0x02;

    // The community profile the server keeps for the character: its kind, notice and memo.
    static constexpr size_t kProfileNoticeLength = 51;
    static constexpr size_t kProfileMemoLength = 31;

    void ClearAll() override;
    void Open(VTypedObject* arg) override;
    void Close() override;

    // Stores the character shown and draws the main page again.
    void SetTargetPlayer(CPlayer* player);
    // The main page: bars, emblems, the three status sections, the profile and the character card.
    void ReflashStatus();
    // The sub-status page, sent whole, row by row.
    void SetSubStatus();
    // The local player's character card ("SetMyCharacter").
    void ShowCharacter();
    void SelectedProfileDropdownMenu(int32_t kind);
    // Each keeps at most its length of the text and shows what it kept.
    void SetProfileNoticeText(const std::u16string& text);
    void SetProfileMemoText(const std::u16string& text);
    // What the player typed: a text that holds a forbidden word is not kept (the field shows the kept text
    // again and a box says why), the other one is; the profile is sent either way.
    void ApplyProfile(const std::u16string& notice, const std::u16string& memo);
    // The kept kind, notice and memo go to the server (every call sends).
    void SendProfile() const;
    int32_t GetProfileKind() const { return m_profileKind; }
    const std::u16string& GetProfileNotice() const { return m_profileNotice; }
    const std::u16string& GetProfileMemo() const { return m_profileMemo; }
    // The character shown; the local player when none is stored.
    CPlayer* GetShownPlayer() const;
    uint32_t GetShownPlayerId() const { return m_shownPlayerId; }

    // A stat's sign on the page: 1 above the character's own value, -1 below, 0 within 0.01 of it (both values
    // nudged by 0.00001 unless exactly 0).
    static int32_t StatSign(float origin, float current);
    // A stat value as the pages show it: 0.00001 added unless it is exactly 0.
    static float NudgeStat(float value);
    // The current value of a stat as the pages count it: for stat 18 with the attack-speed ability of the world
    // (149 in a district or a maze of type 6, 150 in other mazes).
    static float CurrentStatValue(const CPlayer& player, int32_t statId);

private:
    void OnClickTitleBtn(const VOnExternalInterfaceCall& call);
    void OnProfileDropdownMenuChange(const VOnExternalInterfaceCall& call);
    void OnApplyBtnClick(const VOnExternalInterfaceCall& call);
    void OnCancleBtnClick(const VOnExternalInterfaceCall& call);
    void OnStatusOver(const VOnExternalInterfaceCall& call);
    void OnStatusOut(const VOnExternalInterfaceCall& call);
    void OnEmblemOver(const VOnExternalInterfaceCall& call);

    void SetStaticTexts() const;
    void SetStatusTexts() const;
    void SetLevelProgressBar(const CPlayer& player) const;
    void ShowEchelon(const CPlayer& player) const;
    void SetProfileGameProgressIcon() const;
    void AddStatusSection(const CPlayer& player, int32_t section, std::span<const int32_t> statIds) const;

    uint32_t m_shownPlayerId = 0;
    int32_t m_profileKind = -1;
    std::u16string m_profileNotice;
    std::u16string m_profileMemo;
};
