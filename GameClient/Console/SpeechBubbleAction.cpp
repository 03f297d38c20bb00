/*
 * Goes from the HUD dialog to the bubble of the given key and on to its mesh quad, then logs the
 * quad's position beside that of the mover with the same key.
 */
#include "GameClient/Console/SpeechBubbleAction.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "GameClient/UI/InGame/SpeechBubbleHeadUpDisplay.h"
#include "Platform/Engine/VArgList.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/OS/WinFormat.h"

#include <cstdlib>
#include <string>

bool SpeechBubbleAction::Do(const VArgList& args)
{
    // Without a key the command fails and logs nothing. Text that is no number reads as key 0 and
    // is looked up as such.
    if (args.GetCount() < 1) return false;
    const auto key = static_cast<uint32_t>(std::strtoul(args.GetText(0).c_str(), nullptr, 10));
    // Each step passes a null on, so a missing HUD, bubble or quad ends in the same "none" line.
    const HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>();
    const SpeechBubbleHeadUpDisplay* bubble = hud ? hud->FindSpeechBubbleHeadUpDisplay(key) : nullptr;
    const VisMeshBufferObject_cl* quad = bubble ? bubble->GetMeshObject() : nullptr;
    if (!quad)
    {
        CDebugLog::GetInstance()->ShowLog(0, "SpeechBubble>> key(%u) none", key);
        return true;
    }
    const hkvVec3& at = quad->GetPosition();
    // The speaker is looked up apart from the bubble, so a bubble whose mover is not found is
    // still logged, with speaker(none).
    const CMoverEx* speaker = CObjectMng::FindMover(key);
    const std::string from = speaker ? OS::Format("%.1f, %.1f, %.1f", speaker->GetPosition().x,
                                                  speaker->GetPosition().y, speaker->GetPosition().z)
                                     : std::string("none");
    CDebugLog::GetInstance()->ShowLog(0, "SpeechBubble>> key(%u) shown(%d) at(%.1f, %.1f, %.1f) speaker(%s)", key,
                                      quad->GetVisibleBitmask() != 0 ? 1 : 0, at.x, at.y, at.z, from.c_str());
    return true;
}
