#pragma once
// HUD widget 13 of the in-game panel (movie "upgraderesult"): the full-screen effect that tells how an item
// upgrade (success, failure, break, shield break) or a record card's making, release or composing ended. It
// decides nothing: it formats what it is given, plays the matching sound and hands it to its movie. Asked before
// its movie is there, it keeps the request, has the panel load the movie and shows the request once it is up;
// a further request while that load is pending is lost, so the first one is shown.
#include <cstdint>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct tb_item_script;

class UpgradeResultUI_cl : public UIObjectOf<UpgradeResultUI_cl, QuillmarshUIBase_cl>
{
public:
    static constexpr const char* kClassName = "UpgradeResultUI_cl";
    static constexpr int32_t kWidgetIndex = 13;
    static constexpr DialogSlot kSlot{{u"upgraderesult"}, {}, 0, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "UpgradeResult";
    static constexpr const char* kLoadCallback = "onLoadUpgradeResult";
    static const MovieCallbackRows<UpgradeResultUI_cl> kCallbacks;

    // The result kinds the upgrade dialog gives.
    static constexpr int32_t kUpgradeSuccess = 0;
    static constexpr int32_t kUpgradeFailed = 1;
    static constexpr int32_t kUpgradeBroken = 2;
    static constexpr int32_t kShieldBroken = 3;
    // The record-card results.
    static constexpr int32_t kCardMade = 0;
    static constexpr int32_t kCardDismantled = 2;
    static constexpr int32_t kCardComposed = 3;

    enum class Pending : int32_t
    {
        None = 0,
        Upgrade = 1,
        RecordCard = 2
    };

    UpgradeResultUI_cl() { ResetValues(); }
    void Deinitialize() override;
    void ProcessToggleReservation() override;

    // An item's upgrade result; nothing without the inventory or the item's script row.
    void ShowUpgradeResult(int32_t result, const tb_item_script* scriptRow, int64_t serverId, uint8_t level,
                           uint8_t grade, int32_t titleValueId);
    // A record card's result (0 made, 2 dismantled, 3 composed) with the two numbers of the record-card dialog.
    void ShowAkashicResult(int32_t type, int32_t recordId, float numberA, float numberB);

    Pending GetPendingKind() const { return m_pending; }

private:
    struct UpgradeValues
    {
        int32_t result = -1;
        uint32_t scriptId = 0;
        int64_t serverId = 0;
        uint8_t level = 0;
        uint8_t grade = 0;
        int32_t titleValueId = 0;
    };
    struct AkashicValues
    {
        int32_t type = -1;
        int32_t recordId = 0;
        float numberA = 0.0f;
        float numberB = 0.0f;
    };

    void OnBlockTypePlayFailEffet(const VOnExternalInterfaceCall& call);
    // True when the request may be shown now; otherwise it is kept with its kind and the movie is asked for.
    bool IsReady(Pending kind);
    void ResetValues();
    void OpenUpgradeResult(int32_t result, const std::u16string& text, const std::string& icon, uint8_t grade) const;
    void OpenAkashicMakeResult(const VScaleformValueArg& values) const;

    Pending m_pending = Pending::None;
    UpgradeValues m_upgrade;
    AkashicValues m_akashic;
};
