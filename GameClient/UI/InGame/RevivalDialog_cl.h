#pragma once
// Dialog type 17 of the in-game panel (movie "revival", clip "RevivalThis"): the box that opens when the
// local player dies. It counts down, names the killer, shows the one means of revival there is now and sends
// its request when the player presses the button or the countdown runs out; in the test-client mode, where no
// server answers, the player revives in place instead.
#include <cstdint>
#include <string>

#include "GameClient/UI/Framework/QuillmarshDialogBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"
#include "GameClient/UI/InGame/DialogSlot.h"

class CMyPlayer;

class RevivalDialog_cl : public UIObjectOf<RevivalDialog_cl, QuillmarshDialogBase_cl>
{
public:
    static constexpr const char* kRootClip = "RevivalThis";
    static constexpr const char* kLoadCallback = "onLoadRevival";
    static constexpr int32_t kDialogType = 17;
    static constexpr DialogSlot kSlot{{u"revival"}, {}, DialogSlot::kKeepOpen, DialogSlot::kOnDemand};
    // Maze kinds whose death always opens the box when the maze lets its kind decide.
    static constexpr int32_t kMazeKindPartyRevival = 8;
    static constexpr int32_t kMazeKindRaidRevival = 9;
    // Dialog state bits: opened once (never cleared), the box is shown and counts down.
    static constexpr uint32_t kStateOpenedOnce = 0x02;
    static constexpr uint32_t kStateBoxShown = 0x08;
    static constexpr float kCountdownSeconds = 100.0f;
    static constexpr float kPartyOfferSeconds = 300.0f;

    // The means of revival shown, and what the button does.
    enum RevivalType : int32_t
    {
        kTypeBuff = 0,
        kTypeItem = 1,
        kTypeSecondItem = 2,
        kTypePartyOffer = 3,
        kTypePaid = 4,
        kTypeNotAllowed = 5,
        kTypeSecondButton = 6,
        kTypeTimeOut = 7,
        kTypeNone = 8,
        kTypeBattleOperation = 9,
        kTypeAllowance = 10
    };

    static constexpr const char* kClassName = "RevivalDialog_cl";
    static const MovieCallbackRows<RevivalDialog_cl> kCallbacks;
    void Open(VTypedObject* arg) override;
    void Close() override;
    void Update(float timeDelta) override;

    bool IsBoxShown() const { return (m_revivalState & kStateBoxShown) != 0; }
    uint32_t GetRevivalState() const { return m_revivalState; }
    float GetCountdown() const { return m_countdown; }
    int32_t GetMode() const { return m_mode; }
    int32_t GetRevivalType() const { return m_revivalType; }
    void SetUsedRevivals(int32_t used) { m_usedRevivals = used; }
    int32_t GetUsedRevivals() const { return m_usedRevivals; }

    // The button pressed: 1 the shown means, 2 the second button, any other the default action.
    void OnRevivalBtnClick(int32_t button);
    void DoRevival(int32_t type);
    void RefreshRevivalType();
    void SetRevivalDlgInfo(int32_t type);
    void RecvRevivalParty(int32_t reviverId, int32_t itemId);
    void ExitMaze();
    // Closes the box when it is shown and gives the mouse back to the camera.
    void CloseRevival();
    // The local player revived: the box goes.
    void OnPlayerRevived() { CloseRevival(); }
    void SetRevivalText(const std::u16string& text) const;

private:
    void _OnRevivalBtnClick(const VOnExternalInterfaceCall& call);
    std::u16string CountdownText() const;
    // Text 60518 with the seconds the battle operation's revive wait still has.
    static std::u16string BattleOperationWaitText();
    // The means the player has in a maze that allows revivals.
    int32_t RevivalMeansInMaze(const CMyPlayer& me);
    // The line of revivals used of the maze's limit, when the maze has one; true when the limit is reached.
    // Looks the inventory's bag and cash tabs through for a revival item and keeps its id: 1 for one of function
    // type 1 (the first ends the search), 2 for one of function type 2 (the first kept), 8 for none.
    int32_t FindRevivalItem();
    void UseRevivalItem();
    bool ShowRemainingRevivals();
    void ClearRemainingRevivals();
    // A revival request, answered by a revival in place in the test-client mode.
    void RequestRevival(uint8_t kind);
    void GiveMouseBackToCamera();

    uint32_t m_revivalState = 0;
    float m_countdown = 0.0f;
    int32_t m_mode = 0;
    int32_t m_revivalType = kTypeNone;
    int32_t m_partyReviverId = 0;
    int32_t m_partyItemId = 0;
    int32_t m_usedRevivals = 0;
    // The revival item the last search found; 0 for none.
    int32_t m_revivalItemId = 0;
    // The countdown's end has taken its action in this opening.
    bool m_timeoutActed = false;
};
