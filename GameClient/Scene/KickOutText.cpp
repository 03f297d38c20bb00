/*
 * Maps a kick-out reason to its text through a table searched in order, and tags a reason without
 * a row with its number.
 */
#include "GameClient/Scene/KickOutText.h"

#include "GameClient/Scene/AbstractScene.h"
#include "GameClient/Text/UIText.h"
#include "Platform/OS/TextConvert.h"

namespace
{
struct KickOutReasonText
{
    int32_t reason;
    uint16_t textId; // 0: the received text
};

constexpr KickOutReasonText kKickOutReasonTexts[] = {
    {0, 49614}, {1, 49233},  {2, 49616},  {3, 49617},  {4, 49618},
    {6, 0},     {11, 50112}, {14, 50012}, {32, 50024}, {33, 50024},
};
} // namespace

std::u16string KickOutText(int32_t reason, const std::u16string& carried)
{
    for (const KickOutReasonText& row : kKickOutReasonTexts)
    {
        if (row.reason == reason) return row.textId ? GetUIString(row.textId) : carried;
    }
    // The parentheses matter: without them the suffix would join only the carried text. Reason 5
    // with "Bye" gives "Bye-[5]".
    return (carried.empty() ? GetUIString(AbstractScene::kUnknownReasonText) : carried) + u"-[" +
           OS::Utf8ToUtf16(std::to_string(reason)) + u"]";
}
