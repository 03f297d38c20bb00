#pragma once
// HUD widget 22 of the in-game panel (movie "target"). The window itself grows with its feature; the panel
// creates it and gives it its movie. What is built of it yet are the buff icons of the characters it shows:
// per object id, the buffs in the order they came with their stack count and remaining time.
#include "GameClient/UI/Framework/QuillmarshUIBase_cl.h"
#include "GameClient/UI/Framework/UIObjectOf.h"

#include <cstdint>
#include <map>
#include <vector>

struct tb_Buff;

class TargetUI_cl : public UIObjectOf<TargetUI_cl, QuillmarshUIBase_cl>
{
public:
    struct BuffIcon
    {
        uint16_t buffId = 0;
        uint8_t stackCount = 1;
        float remainTime = 0.0f;
        int32_t monsterType = -1;
        bool operator==(const BuffIcon&) const = default;
    };

    static constexpr const char* kClassName = "TargetUI_cl";
    static constexpr int32_t kWidgetIndex = 22;

    // An icon already shown for the buff is kept (a stack or a replacement refreshes it).
    void AddTargetBuff(uint32_t objectId, const tb_Buff& row, int32_t monsterType);
    void UpdateTargetBuffTime(uint32_t objectId, const tb_Buff& row, uint8_t stackCount, float remainTime,
                              int32_t monsterType);
    void RemoveTargetBuff(uint32_t objectId, const tb_Buff& row, int32_t monsterType);
    // The icons of one character; empty when none.
    std::vector<BuffIcon> GetTargetBuffs(uint32_t objectId) const;

private:
    std::map<uint32_t, std::vector<BuffIcon>> m_buffIcons;
};
