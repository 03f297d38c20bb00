// The in-game panel's marks over the world: targeting marks over characters and the ether picked up, at screen
// positions converted to the movie's design stage.
#include "GameClient/UI/InGame/InGamePanel_cl.h"

#include <cstdio>
#include <string>

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/UI/Framework/UIManager.h"
#include "Platform/Engine/VisionApp.h"
#include "Platform/UIRuntime/VScaleformValue.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr uint16_t kEtherLabelText = 3115;
constexpr float kDesignWidth = 1920.0f;
constexpr float kDesignHeight = 1080.0f;
} // namespace

// Scales a screen point to the stage and then moves the origin to the corner of a 1920 x 1080 area
// centred in that stage. With screen and stage both 2560 x 1080, x = 1280 becomes 1280 - 320 =
// 960, the middle of the design area, and x = 0 becomes -320, so points beside that area come out
// negative or above 1920.
StagePoint InGamePanel_cl::ScreenToStage(float x, float y, float screenWidth, float screenHeight, float stageWidth,
                                         float stageHeight)
{
    // A screen without a size would make the divisions below meaningless, so the point goes back
    // unconverted.
    if (screenWidth <= 0.0f || screenHeight <= 0.0f) return {x, y};
    return {x * (stageWidth / screenWidth) - (stageWidth - kDesignWidth) / 2.0f,
            y * (stageHeight / screenHeight) - (stageHeight - kDesignHeight) / 2.0f};
}

StagePoint InGamePanel_cl::ScreenToStage(float x, float y)
{
    // Screen and stage sizes are read anew on each call, so a change of resolution needs no update
    // here.
    const UIManager& ui = UIManager::GetInstance();
    return ScreenToStage(x, y, static_cast<float>(Vision::Video::GetXRes()),
                         static_cast<float>(Vision::Video::GetYRes()), static_cast<float>(ui.GetStageWidth()),
                         static_cast<float>(ui.GetStageHeight()));
}

void InGamePanel_cl::RemoveTargeting(uint32_t objectId) const
{
    // A double holds every 32-bit id exactly, so the movie gets the id without rounding.
    InvokeRoot("RemoveTargeting", VScaleformValueArg{VScaleformValue(static_cast<double>(objectId))});
}

namespace
{
// The object id and a screen point converted to the panel movie's stage, as the targeting functions take them.
VScaleformValueArg IdAtStagePoint(uint32_t objectId, int32_t x, int32_t y)
{
    const StagePoint at = InGamePanel_cl::ScreenToStage(static_cast<float>(x), static_cast<float>(y));
    // The converted position is cut to whole stage units towards zero: 960.7 is sent as 960 and
    // -0.5 as 0.
    return VScaleformValueArg{VScaleformValue(static_cast<double>(objectId)),
                              VScaleformValue(static_cast<double>(static_cast<int32_t>(at.x))),
                              VScaleformValue(static_cast<double>(static_cast<int32_t>(at.y)))};
}
} // namespace

void InGamePanel_cl::SetAddTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("SetAddTargeting", IdAtStagePoint(objectId, x, y));
}

void InGamePanel_cl::SetPosTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("SetPosTargeting", IdAtStagePoint(objectId, x, y));
}

void InGamePanel_cl::SetJackPotInfo(int32_t kind, int32_t grade) const
{
    InvokeRoot("SetJackPotInfo", VScaleformValueArg{VScaleformValue(kind), VScaleformValue(grade)});
}

void InGamePanel_cl::SetEtherInfo(int32_t total, float x, float y) const
{
    char amount[16];
    // The longest text a 32-bit total can give is 12 characters with its terminator after it,
    // which fits the 16 bytes.
    std::snprintf(amount, sizeof(amount), "+%d", total);
    const tb_UI_String* label = GameTableManager::GetInstance()->FindUIString(kEtherLabelText);
    const StagePoint at = ScreenToStage(x, y);
    // A missing label record gives an empty text, so the amount is still shown. Unlike the
    // targeting marks, this position keeps its fractions.
    InvokeRoot("SetEtherInfo", VScaleformValueArg{VScaleformValue(amount),
                                                  VScaleformValue(label ? label->text.c_str() : u""),
                                                  VScaleformValue(static_cast<double>(at.x)),
                                                  VScaleformValue(static_cast<double>(at.y))});
}

// Takes a screen point as the setters do and sends it converted along with the id, whereas
// RemoveTargeting sends the id alone.
void InGamePanel_cl::RemoveMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("RemoveMonsterAutoTargeting", IdAtStagePoint(objectId, x, y));
}

void InGamePanel_cl::SetMonsterAutoTargeting(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("SetMonsterAutoTargeting", IdAtStagePoint(objectId, x, y));
}

void InGamePanel_cl::SetMonsterAutoTargetingPosition(uint32_t objectId, int32_t x, int32_t y) const
{
    InvokeRoot("SetMonsterAutoTargetingPosition", IdAtStagePoint(objectId, x, y));
}
