#pragma once
// Dialog type 54 of the in-game panel (movie "registerhelper"), opened from an NPC: the player's own support orb
// offered to friends (an attack or a defence orb), how long it runs, and the reward once it has ended. The
// registration lives in the companion store; the dialog shows it as each HELPER_SUPPORT_INFO reply brings it.
#include <cstdint>
#include <functional>

#include "GameClient/UI/Framework/MovieCallback.h"
#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

struct STHelperSupportInfo;

class HelperRegisterDialog_cl : public UIObjectOf<HelperRegisterDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kClassName = "HelperRegisterDialog_cl";
    static constexpr int32_t kDialogType = 54;
    static constexpr DialogSlot kSlot{{u"registerhelper"}, {}, DialogSlot::kDialogModalFlags, DialogSlot::kOnDemand};
    static constexpr const char* kRootClip = "HelperRegisterDialog";
    static constexpr const char* kLoadCallback = "onLoadRegisterHelper";
    static const MovieCallbackRows<HelperRegisterDialog_cl> kCallbacks;
    static constexpr uint32_t kRuntimeFirstOpenDone = 0x02;
    static constexpr uint16_t kRegisterAttackBox = 21521;
    static constexpr uint16_t kRegisterDefenceBox = 21522;
    static constexpr uint16_t kRewardPopup = 21550;
    // Registration states: none, an attack orb, a defence orb.
    static constexpr int32_t kNoSupport = 0;
    static constexpr int32_t kFirstKindSupport = 1;
    static constexpr int32_t kSecondKindSupport = 2;

    // The server's clock in seconds (0 while unknown); start-up hands it in.
    static void SetServerClock(std::function<int64_t()> clock);

    // The NPC that opened the window, if any, is kept by its object id.
    void Open(VTypedObject* arg) override;
    void Close() override;

    void OnSupportInfo(const STHelperSupportInfo& info);
    // The registration or the reward went through: the window asks for the registration again.
    void OnSupportRegister();
    void OnSupportReward();
    void RefreshOrbInfo() const;
    uint32_t GetNpcObjectId() const { return m_npcObjectId; }
    int32_t GetSupportState() const;

private:
    void OnClickRegisterAttackOrb(const VOnExternalInterfaceCall& call);
    void OnClickRegisterDeffenceOrb(const VOnExternalInterfaceCall& call);
    void OnClickHelperRegisterReward(const VOnExternalInterfaceCall& call);
    void AskToRegister(uint16_t boxId, uint8_t orbKind) const;
    bool HasRewardRoom() const;

    uint32_t m_npcObjectId = 0;
};
