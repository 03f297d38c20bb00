#include "GameClient/UI/League/LeagueInfoDialogEx_cl.h"

#include "GameClient/Manager/CLeagueManager.h"
#include "GameClient/UI/Chat/ChattingDialog_cl.h"
#include "GameClient/UI/Framework/UIText.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/League/LeagueInventoryDialog_cl.h"

namespace
{
constexpr uint16_t kLevelReachedText = 28123;
constexpr uint16_t kLevelBenefitsText = 28229;
constexpr int32_t kLevelUpChatChannel = 4;
constexpr int32_t kLevelUpChatColour = 2;

void PostLevelUpLine(ChattingDialog_cl& chat, const std::u16string& text)
{
    chat.AddMessage(text, kLevelUpChatChannel, nullptr, kLevelUpChatColour, kLevelUpChatChannel, nullptr);
}
} // namespace

void LeagueInfoDialogEx_cl::OnLeagueLevelUp()
{
    const CLeagueManager& leagues = CLeagueManager::GetInstance();
    const uint8_t level = leagues.GetMyLeague().Level();
    if (ChattingDialog_cl* chat = FindDialog<ChattingDialog_cl>())
    {
        PostLevelUpLine(*chat, FormatUIStringNumber(kLevelReachedText, level));
        PostLevelUpLine(*chat, GetUIString(kLevelBenefitsText));
    }
    if (LeagueInventoryDialog_cl* inventory = FindDialog<LeagueInventoryDialog_cl>())
        inventory->SetSlotCount(CLeagueManager::FindInventorySlotCount(level));
    AddRefreshBits(kRefreshMainPage | kRefreshLevel);
    if (IsOpen()) RefreshLeagueHeader();
}
