#pragma once
// Dialog type 94 of the in-game panel (movie "event"): the running world event. The world event manager holds the
// event's state; the event messages fill it and then have the window redraw what they changed. The window keeps
// nothing of its own between openings: opening it asks the server for the active event, and the replies redraw.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct tb_world_event;
struct tb_world_event_reward;

class WorldEventDialog_cl : public UIObjectOf<WorldEventDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "WorldEventDialog_cl";
    static constexpr const char* kRootClip = "WorldEventDialogThis";
    static constexpr const char* kLoadCallback = "onLoadEvent";
    static const MovieCallbackRows<WorldEventDialog_cl> kCallbacks;
    static constexpr int32_t kDialogType = 94;
    static constexpr DialogSlot kSlot{{u"event"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};

    // The state of a reward tier.
    static constexpr int32_t kTierLocked = 0;
    static constexpr int32_t kTierTakeable = 1;
    static constexpr int32_t kTierTaken = 2;

    // A tier of one of the two reward lists with the state the window shows for it.
    struct Tier
    {
        const tb_world_event_reward* row = nullptr;
        int32_t state = kTierLocked;
    };

    // The world's progress in percent of the event's goal, at most 100; an event without a goal shows 0. The
    // product is taken in 64 bits: a server-wide amount passes 42,949,672 long before a large goal is reached.
    static int32_t WorldPercent(uint32_t worldAmount, uint32_t worldGoal)
    {
        if (worldGoal == 0) return 0;
        return static_cast<int32_t>(std::min<uint64_t>(uint64_t{worldAmount} * 100u / worldGoal, 100u));
    }
    // The UI text of a tier's state for a booster or an item reward; 0 for a state the window does not know.
    static uint16_t GetRewardStateTextId(int32_t state, bool boosterReward);
    // That text; its id followed by " 임시" when the text is missing.
    static std::u16string RewardStateText(int32_t state, bool boosterReward);
    // The period text: each date without its last nine characters (the seconds and time), joined by "~".
    static std::u16string PeriodText(const std::u16string& start, const std::u16string& end);
    // The current event's tiers of one list in id order, with their states as the manager's state decides them.
    static std::vector<Tier> BuildTiers(uint8_t listKind);

    void Open(VTypedObject* arg) override;
    void ProcessToggleReservation() override;
    // The root clip has arrived: the window takes the panel's tooltip and draws everything.
    void OnValueRegistered(const char* name) override;

    // Every part, in the order the movie expects.
    void RefreshAll() const;
    void SetWorldEventText() const;
    void SetEventInfo() const;
    void SetProgress() const;
    void UpdateRewardStates() const;
    void SetDailyRewardInfo() const;
    void SetEnabledRegisterButton() const;

private:
    static const tb_world_event* CurrentEvent();

    void OnOverEventItem(const VOnExternalInterfaceCall& call);
    void OnOverWorldRewardItem(const VOnExternalInterfaceCall& call);
    void OnOutEventItem(const VOnExternalInterfaceCall& call);
    void OnClickWorldReward(const VOnExternalInterfaceCall& call);
    void OnClickAmountReward(const VOnExternalInterfaceCall& call);
    void OnClickWorldEventRegister(const VOnExternalInterfaceCall& call);
    void OnClickDailyReward(const VOnExternalInterfaceCall& call);
    // The item's tooltip when the item exists; false otherwise.
    bool ShowItemTooltip(uint32_t itemId);
    void ShowBoosterTooltip(uint32_t id) const;
    bool IsPanelDragging() const;
};
