#pragma once
// The name plate over a player or an NPC (and the second plate over an object a player spawned): shown within
// 4000 units of the camera while the character is visible, by its relation: 0 while the character-name rule
// allows the key and the character lives, 1 and 2 by the character-name rule, 3 (NPCs) by the NPC-name option.
#include <string>

#include "GameClient/UI/InGame/HeadUpDisplay3D_base.h"

class CharacterHeadUpDisplay : public HeadUpDisplay3D_base
{
public:
    using HeadUpDisplay3D_base::HeadUpDisplay3D_base;

    virtual bool Create();
    bool Update() override;

    void SetStatInfo(const std::u16string& text1, const std::u16string& text2, const std::u16string& text3,
                     const std::u16string& text4, const std::u16string& text5, const std::u16string& text6,
                     int32_t relation, const std::u16string& text7);
    void SetGaugeVisible(bool visible);
    void SetGaugeInfo(double value1, double value2);
    void SetPointInfo(bool visible, int32_t value);
    void SetEnemyMark(int32_t mark);

private:
    void RequestStatDraw();

    int32_t m_iRelation = 0;
};
