/*
 * Builds the two raw parameters that a given message id expects and sends the message to the local
 * player through Vision::Game. Ids outside the switch go out with both parameters zero, and the
 * log line tells whether the send succeeded.
 */
#include "GameClient/Console/MoverMessageAction.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Character/GameMessage.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// Text without leading digits gives 0.
int32_t Number(const VArgList& args, size_t index)
{
    return static_cast<int32_t>(std::strtol(args.GetText(index).c_str(), nullptr, 10));
}

// Radius and height as the message packs them: the radius in the upper 16 bits, the height in the lower.
intptr_t PackedBody(int32_t radius, int32_t height)
{
    // Each value is masked to 16 bits so that neither spills into the other: radius 50 and height
    // 180 give 50 * 65536 + 180 = 3276980. Staying unsigned keeps a radius of 32768 or more from
    // being sign-extended when it is widened below.
    const uint32_t packed = (static_cast<uint32_t>(radius & 0xFFFF) << 16) | static_cast<uint32_t>(height & 0xFFFF);
    return static_cast<intptr_t>(packed);
}
} // namespace

bool MoverMessageAction::Do(const VArgList& args)
{
    CPlayer* character = LocalPlayerView::Player();
    const int32_t id = args.GetCount() > 0 ? Number(args, 0) : 0;
    // The message parameters can carry the addresses of text, position and flag, so these locals
    // are declared outside the switch and stay alive until SendMsg returns.
    const std::string text = args.GetText(1);
    const hkvVec3 position = character ? character->GetPosition() : hkvVec3();
    const uint8_t flag = static_cast<uint8_t>(Number(args, 1) != 0 ? 1 : 0);
    intptr_t paramA = 0;
    intptr_t paramB = 0;
    switch (id)
    {
    case GAME_MSG_PLAY_SOUND:
        paramA = reinterpret_cast<intptr_t>(text.c_str());
        paramB = reinterpret_cast<intptr_t>(&position);
        break;
    case GAME_MSG_CREATE_RIGID_BODY: paramB = PackedBody(Number(args, 1), Number(args, 2)); break;
    case GAME_MSG_CHANGE_BGM: paramA = reinterpret_cast<intptr_t>(text.c_str()); break;
    case GAME_MSG_MUTE_BGM:
    case GAME_MSG_PERFORMANCETRAVELER: paramA = reinterpret_cast<intptr_t>(&flag); break;
    default: break;
    }
    // The order of the tests matters: without a character or a positive id, SendMsg is not reached
    // and sent is 0.
    const bool sent = character && id > 0 && Vision::Game.SendMsg(character, id, paramA, paramB);
    CDebugLog::GetInstance()->ShowLog(0, "MoverMessage>> id(%d) sent(%d)", id, sent ? 1 : 0);
    return true;
}
