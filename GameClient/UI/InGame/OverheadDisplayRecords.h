#pragma once
// What an overhead plate shows, as the plate fills it and the overhead renderer copies it into the plate's
// movie: a name plate's texts, gauges and marks, a speech bubble's last three lines, a monster's marker. Each
// record holds the texture the renderer draws it into.
#include <array>
#include <cstdint>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VisRenderableTexture_cl.h"

struct HeadUpStatRecord
{
    // The texts in the plate's order; the renderer hands them to "SetStatText" as 1, 3, 4, 5, 6, relation, 7, 2.
    std::u16string text1;
    std::u16string text2;
    std::u16string text3;
    std::u16string text4;
    std::u16string text5; // a portal's name
    std::u16string text6;
    // Which rule shows a character plate; 3 for NPCs, 5 for portals.
    int32_t relation = 0;
    std::u16string text7; // the icon path
    VSmartPtr<VisRenderableTexture_cl> texture;
    // -1 none; 1 marks an enemy (while the server's option 2 is on).
    int32_t enemyMark = -1;
    bool gaugeVisible = false;
    double gaugeValue1 = 1.0;
    double gaugeValue2 = 1.0;
    bool pointVisible = false;
    int32_t pointValue = 0;
};

struct HeadUpSpeechRecord
{
    static constexpr int32_t kMaxLines = 3;
    // Line 0 is the oldest.
    std::array<std::u16string, kMaxLines> lines;
    int32_t speakerId = 0;
    int32_t chatKind = 0;
    int32_t lineCount = 0;
    VSmartPtr<VisRenderableTexture_cl> texture;
};

struct HeadUpMarkerRecord
{
    int32_t objectId = 0;
    int32_t markerType = 0;
    VSmartPtr<VisRenderableTexture_cl> texture;
};
