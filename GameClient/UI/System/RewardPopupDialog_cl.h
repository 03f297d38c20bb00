#pragma once
// Dialog type 43 of the in-game panel (movie "rewardwindow"): what the player has just received, under a title and
// a text chosen by the kind of reward, with one confirming button. The callers reset it, give it a title, add
// goods, items, companions and titles, then show it; the window keeps that content until it is confirmed, so that
// the same item given twice is one row with both counts. Confirming the rewards of a package item opens the
// package box again on the next package of that item.
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class RewardPopupDialog_cl : public UIObjectOf<RewardPopupDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "RewardPopupDialog_cl";
    static constexpr int32_t kDialogType = 43;
    static constexpr DialogSlot kSlot{{u"rewardwindow"},
                                      {},
                                      DialogSlot::kCursor | DialogSlot::kEscape | DialogSlot::kAliveOnly,
                                      DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "RewardPopupDialog";
    static constexpr const char* kLoadCallback = "onLoadRewardwindow";
    static const MovieCallbackRows<RewardPopupDialog_cl> kCallbacks;
    // The kind of a completed collection's reward.
    static constexpr int32_t kSoulMetryReward = 3;
    // The kind of what a used package item gave.
    static constexpr int32_t kItemUseReward = 5;
    static constexpr int32_t kItemEntry = 1;
    static constexpr int32_t kHelperEntry = 2;
    // The key value of the space bar as the key-ups hand it over (engine key code plus 127).
    static constexpr int32_t kSpaceKey = 159;
    // Enter and escape confirm only after the window has been up this long, so that a key meant for what came
    // before does not dismiss the rewards unseen.
    static constexpr float kConfirmGuardSeconds = 1.0f;

    struct RewardItemEntry
    {
        int32_t nKind = kItemEntry;
        int32_t nId = 0;
        int32_t nCount = 0;
        bool operator==(const RewardItemEntry&) const = default;
    };
    struct Goods
    {
        int64_t exp = 0;
        int64_t gold = 0;
        int64_t bp = 0;
        int64_t ether = 0;
        bool operator==(const Goods&) const = default;
    };
    struct RewardTitlePair
    {
        int32_t first = 0;
        int32_t second = 0;
        bool operator==(const RewardTitlePair&) const = default;
    };
    // One list row as the movie gets it.
    struct Row
    {
        std::u16string name;
        std::u16string value;
        std::string icon;
    };

    void Open(VTypedObject* arg) override;
    void Close() override;
    void ProcessToggleReservation() override;
    bool OnEscapeEvent() override;
    bool OnEnterEvent() override;
    // True (key taken) while the window is open; the space bar confirms.
    bool OnKeyUp(int32_t keyValue);

    void ResetReward();
    // Nothing for a null name; the title is shown as "[" + name + "]".
    void SetRewardTitle(const char16_t* name, int32_t value);
    // Adds the amounts to the totals; the title pair is kept when either id is set.
    void AddGoods(int64_t exp, int64_t gold, int64_t bp, int64_t ether, int32_t titleFirst, int32_t titleSecond);
    // An id of 0 and a count of 0 or less are skipped; the same item id adds to its entry.
    void AddItem(int32_t itemId, int32_t count);
    void AddHelper(int32_t helperId);
    bool HasReward() const;
    // Fills the window and opens it; false when there is nothing to show.
    bool ShowReward(int32_t kind);
    // The rows the window lists for the content held, in the order it lists them.
    std::vector<Row> BuildRows() const;

    // The item id of the package whose box opens again after confirming.
    void SetPackageItemId(int32_t itemId) { m_packageItemId = itemId; }
    int32_t GetPackageItemId() const { return m_packageItemId; }
    const std::u16string& GetTitle() const { return m_title; }
    int32_t GetValue() const { return m_value; }
    const Goods& GetGoods() const { return m_goods; }
    const std::vector<RewardTitlePair>& GetTitlePairs() const { return m_titlePairs; }
    const std::vector<RewardItemEntry>& GetEntries() const { return m_entries; }
    int32_t GetShownKind() const { return m_kind; }
    float GetOpenTime() const { return m_openTime; }

private:
    void OnClickConfirmbtn(const VOnExternalInterfaceCall& call);
    void OnRewardPopupMousePoint(const VOnExternalInterfaceCall& call);
    void OnConfirm();
    bool GuardPassed(bool inclusive) const;
    void SetTexts(int32_t kind) const;

    std::u16string m_title;
    int32_t m_value = 0;
    int32_t m_kind = -1;
    Goods m_goods;
    int32_t m_packageItemId = 0;
    float m_openTime = 0.0f;
    std::vector<RewardItemEntry> m_entries;
    std::vector<RewardTitlePair> m_titlePairs;
};
