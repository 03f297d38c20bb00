/*
 * Draws the end of an arena match from the result list held by CBattleOperationManager. Open reads
 * that list once, so the results must be in the manager before the dialog opens; later changes do
 * not appear by themselves. Closing is more than hiding the window: it also asks the server to
 * take the player out of the maze.
 */
#include "GameClient/UI/Dungeon/BattleArenaResultDialog_cl.h"

#include <array>

#include "GameClient/Manager/CBattleOperationManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Network/Records/ArenaRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Framework/MessageBoxDialog_cl.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"

namespace
{
// The position of each id is its argument position in the movie's SetText.
constexpr std::array<uint16_t, 9> kResultTexts = {60525, 60526, 60533, 60534, 60527, 60528, 60529, 60530, 49222};
// The bytes of a result entry: whether the participant left, its level and its character.
constexpr size_t kResultLeftByte = 0;
constexpr size_t kResultLevelByte = 1;
constexpr size_t kResultCharacterByte = 2;
} // namespace

void BattleArenaResultDialog_cl::OnValueRegistered(const char* name)
{
    UIObjectOf::OnValueRegistered(name);
    if (std::string_view(name) == kRootClip) SetText();
}

void BattleArenaResultDialog_cl::Open(VTypedObject* arg)
{
    UIObjectOf::Open(arg);
    const CBattleOperationManager& operation = CBattleOperationManager::GetInstance();
    const OperationResultInfo* mine = operation.FindMyResult();
    // Rank 0 stands for a local player who has no entry in the results.
    SetMyRank(mine ? mine->value16 : 0);
    // Any result kind other than 0 turns the hot-time mark on.
    SetHottime(operation.GetResultKind() != 0);
    SetRankInfo();
}

// Each call sends the exit request, so this must not be used just to hide the table for a moment.
// The request goes out whether or not a message box exists to show the pop-up.
void BattleArenaResultDialog_cl::Close()
{
    UIObjectOf::Close();
    CPacketParser::ClientSocket().send_eSUB_CMD_EXIT_MAZE_REQ(0, 0, 0, 0);
    if (MessageBoxDialog_cl* box = GetMessageBox())
        box->OpenTimedPopup(kLeavingPopup, [](int32_t) { return true; }, nullptr, nullptr, kLeavingPopupButton, 0.0f,
                            0);
}

void BattleArenaResultDialog_cl::SetText() const
{
    VScaleformValueArg args(static_cast<uint32_t>(kResultTexts.size()));
    for (size_t i = 0; i < kResultTexts.size(); ++i)
        args.Set(static_cast<uint32_t>(i), VScaleformValue(GetUIString(kResultTexts[i])));
    InvokeRoot("SetText", args);
}

void BattleArenaResultDialog_cl::SetMyRank(int32_t rank) const
{
    InvokeRoot("SetMyRank", VScaleformValueArg{VScaleformValue(rank)});
}

void BattleArenaResultDialog_cl::SetHottime(bool hotTime) const
{
    InvokeRoot("SetHottime", VScaleformValueArg{hotTime});
}

void BattleArenaResultDialog_cl::SetRankInfo() const
{
    VScaleformMovieInstance* movie = GetMovieValue(kRootClip).GetMovie();
    VScaleformValue ranks;
    if (!movie || !movie->CreateArray(ranks)) return;
    const CBattleOperationManager& operation = CBattleOperationManager::GetInstance();
    // GetResult ends the loop with null at the first index without an entry. An empty list
    // therefore still sends an empty array to the movie.
    for (size_t i = 0; const OperationResultInfo* entry = operation.GetResult(i); ++i)
    {
        VScaleformValue rank;
        // Returning here sends no table at all, not a shortened one.
        if (!movie->CreateObject(rank)) return;
        // The rank comes from the entry itself, not from its index, so the list order and the
        // shown ranks are independent.
        rank.SetMember("nRank", VScaleformValue(static_cast<int32_t>(entry->value16)));
        rank.SetMember("nCharacter", VScaleformValue(static_cast<int32_t>(entry->bytes[kResultCharacterByte])));
        rank.SetMember("nLevel", VScaleformValue(static_cast<int32_t>(entry->bytes[kResultLevelByte])));
        rank.SetMember("sNick", VScaleformValue(entry->name));
        rank.SetMember("nPoint", VScaleformValue(entry->value32));
        rank.SetMember("nReward", VScaleformValue(entry->rewardCount));
        rank.SetMember("bLeave", VScaleformValue(entry->bytes[kResultLeftByte] != 0));
        ranks.PushBack(rank);
    }
    InvokeRoot("SetRankInfo", VScaleformValueArg{ranks});
}
