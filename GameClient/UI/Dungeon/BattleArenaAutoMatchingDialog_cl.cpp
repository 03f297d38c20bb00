/*
 * Pushes the state of the arena queue and a matching line of text into the movie. A new state
 * comes in through UpdateMatchingState, which keeps it even while the dialog is closed, and Open
 * replays the kept value. Cancelling goes through a confirmation box and leaves the stored state
 * alone.
 */
#include "GameClient/UI/Dungeon/BattleArenaAutoMatchingDialog_cl.h"

#include "GameClient/Manager/BattleArenaMatchState.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"

namespace
{
constexpr uint16_t kMatchFoundText = 60572;
constexpr uint16_t kMatchingEndedText = 60573;
} // namespace

const MovieCallbackRows<BattleArenaAutoMatchingDialog_cl> BattleArenaAutoMatchingDialog_cl::kCallbacks = {
    {"onClickMatchingCancel", 0, &BattleArenaAutoMatchingDialog_cl::OnCancel},
};

void BattleArenaAutoMatchingDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    // This follows the base Open because the update draws nothing unless IsOpen() is already true.
    UpdateMatchingState(m_matchingState);
}

void BattleArenaAutoMatchingDialog_cl::UpdateMatchingState(int32_t state)
{
    m_matchingState = state;
    if (!IsOpen()) return;
    std::u16string text;
    switch (state)
    {
    case kMatching:
        // The time is formatted once per call, so this class sends a newer text only with the next
        // update.
        BattleArenaMatchState::GetInstance().GetRemainingTimeText(BattleArenaMatchState::kArenaContent, text);
        break;
    case kMatched:
        text = GetUIString(kMatchFoundText);
        break;
    case kEnded:
        text = GetUIString(kMatchingEndedText);
        break;
    // States 0 (the initial value) and 2 end here: the movie gets the number with an empty text.
    default:
        break;
    }
    SetMatchingState(state, text);
}

void BattleArenaAutoMatchingDialog_cl::SetMatchingState(int32_t state, const std::u16string& text) const
{
    InvokeRoot("SetMatchingState", VScaleformValueArg{VScaleformValue(state), VScaleformValue(text)});
}

void BattleArenaAutoMatchingDialog_cl::OnClickMatchingCancel()
{
    MessageBoxDialog_cl* box = GetMessageBox();
    if (!box) return;
    box->OpenPopup(kCancelPopup, kCancelPopup,
                   [](int32_t button)
                   {
                       if (button == 0) CPacketParser::ClientSocket().send_eSUB_CMD_MODE_MAZE_MATCHING_EXIT();
                       return true;
                   });
}
