#include "GameClient/UI/Exchange/ExchangeDialog_cl.h"

#include "GameClient/Manager/CBoosterEffectManager.h"
#include "GameClient/Manager/CItemExchangeManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/Text/UIText.h"
#include "GameClient/UI/Widgets/VUserInterfaceItem.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/TextConvert.h"

#include <array>
#include <string>
#include <vector>

namespace
{
// The booster effects that change the market, listed in this order: more registrations, no registration fee, a
// longer registration period.
constexpr uint8_t kRegistrationLimitEffect = 14;
constexpr std::array<uint8_t, 3> kMarketEffects = {kRegistrationLimitEffect, 15, 16};
// A rate flag of 1 marks an effect value shown in percent.
constexpr uint8_t kRateEffect = 1;

bool IsMarketEffect(uint8_t effectType)
{
    for (const uint8_t market : kMarketEffects)
        if (market == effectType) return true;
    return false;
}

// The descriptions of a booster's market effects, one a line; the slots end at the first empty one.
std::u16string MarketEffectLines(const tb_Booster& row)
{
    std::u16string text;
    for (size_t slot = 0; slot < row.effectTypes.size() && row.effectTypes[slot] != 0; ++slot)
    {
        if (!IsMarketEffect(row.effectTypes[slot])) continue;
        const float value = row.effectValues[slot] * (row.f11_18[slot] == kRateEffect ? 100.0f : 1.0f);
        const std::u16string line = FormatUIStringNumber(row.f27_34[slot], static_cast<int32_t>(value));
        if (line.empty()) continue;
        if (!text.empty()) text += u"\n";
        text += line;
    }
    return text;
}
} // namespace

const MovieCallbackRows<ExchangeDialog_cl> ExchangeDialog_cl::kCallbacks = {
    MovieCallback<ExchangeDialog_cl>::Load("onLoadExchangeEntry", ExchangeDialog_cl::kEntryClip),
};

void ExchangeDialog_cl::ShowEntryPopup(bool open, const VUserInterfaceItem* slot)
{
    m_entryPopupOpen = open && slot;
    CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::ShowEntryPopup(%d, %d)", open ? 1 : 0,
                                      slot ? slot->GetContainerSlot() : -1);
}

void ExchangeDialog_cl::ShowBuyPopup(bool open, const ExchangeSearchEntry* entry)
{
    CDebugLog::GetInstance()->ShowLog(1, "ExchangeDialog_cl::ShowBuyPopup(%d, %d)", open ? 1 : 0,
                                      entry ? entry->registrationId : 0);
}

void ExchangeDialog_cl::SetSearchPage(int32_t page, int32_t pageCount)
{
    InvokeRoot("SetExchangeSearchPage", VScaleformValueArg{VScaleformValue(page), VScaleformValue(pageCount)});
}

void ExchangeDialog_cl::RedrawSearchList()
{
    CDebugLog::GetInstance()->ShowLog(
        2, "ExchangeDialog_cl::RedrawSearchList(%d)",
        static_cast<int32_t>(CItemExchangeManager::GetInstance().GetSearchResults().size()));
}

void ExchangeDialog_cl::ShowPriceHistory(int32_t value)
{
    if (value == 0) return;
    CDebugLog::GetInstance()->ShowLog(
        2, "ExchangeDialog_cl::ShowPriceHistory(%d) %d prices", value,
        static_cast<int32_t>(CItemExchangeManager::GetInstance().GetPriceHistory().size()));
}

void ExchangeDialog_cl::RedrawInterestList()
{
    CDebugLog::GetInstance()->ShowLog(2, "ExchangeDialog_cl::RedrawInterestList");
}

void ExchangeDialog_cl::RedrawMyList()
{
    CDebugLog::GetInstance()->ShowLog(2, "ExchangeDialog_cl::RedrawMyList(%d)",
                                      static_cast<int32_t>(CItemExchangeManager::GetInstance().GetMyListSize()));
}

void ExchangeDialog_cl::SetMoney(int64_t money)
{
    m_money = money;
    InvokeRoot("SetMoney", VScaleformValueArg{VScaleformValue(OS::Utf8ToUtf16(std::to_string(money)))});
}

void ExchangeDialog_cl::RefreshVipInfo()
{
    if (m_tab != kMyListTab) return;
    InvokeMovie(kEntryClip, "ClearVIPInfo", VScaleformValueArg());
    std::vector<uint16_t> ids;
    const CBoosterEffectManager& boosters = CBoosterEffectManager::GetInstance();
    for (const uint8_t effect : kMarketEffects)
        boosters.CollectBoostersWithEffect(effect, ids);
    GameTableManager* tables = GameTableManager::GetInstance();
    for (const uint16_t id : ids)
    {
        const tb_Booster* row = tables->GetBooster(id);
        const tb_Booster_Script* script = row ? tables->GetBoosterScriptText(row->scriptId) : nullptr;
        if (!script) continue;
        const std::u16string text = MarketEffectLines(*row);
        if (text.empty()) continue;
        InvokeMovie(kEntryClip, "AddVIPInfo",
                    VScaleformValueArg{VScaleformValue(std::u16string(script->texts[1].c_str())), VScaleformValue(text)});
    }
}

void ExchangeDialog_cl::RefreshEntryCount()
{
    if (m_tab != kMyListTab) return;
    float bonusValue = 0.0f;
    CBoosterEffectManager::GetInstance().GetEffectValue(kRegistrationLimitEffect, bonusValue);
    const int32_t bonus = static_cast<int32_t>(bonusValue);
    const int32_t registered = CItemExchangeManager::GetInstance().CountMyListState2();
    InvokeMovie(kEntryClip, "SetExchangeEntryNum", VScaleformValueArg{registered, kBaseRegistrationLimit + bonus, bonus});
}
