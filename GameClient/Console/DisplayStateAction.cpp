/*
 * Walks the video system's receivers and logs a summary line, then one line for each receiver. A
 * helper counts the surfaces of the owning entity that carry the receiver's texture, which tells
 * whether the clip has reached the mesh. Owner, decoder and texture may each be null and have
 * their own substitute in the line, so a receiver that is only partly set up is still listed.
 */
#include "GameClient/Console/DisplayStateAction.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameVideoSystem.h"
#include "GameClient/System/VideoReceiver.h"
#include "GameClient/System/VideoReceiverManager.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisSurfaceTextureSet_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VElectronicDisplay_cl.h"
#include "Platform/Media/VideoDecoder.h"

namespace
{
// How many surfaces of the display's own texture set show the texture.
int32_t SurfacesShowing(const VisBaseEntity_cl* owner, const VTextureObject* texture)
{
    // The cast gives null for a null owner as well as for an entity of another class; the count
    // then stays 0.
    const auto* display = dynamic_cast<const VElectronicDisplay_cl*>(owner);
    const VisSurfaceTextureSet_cl* surfaces = display ? display->GetCustomTextureSet() : nullptr;
    int32_t showing = 0;
    // The texture is tested too, because a null texture would otherwise match surfaces that have
    // no base texture.
    for (int32_t surface = 0; surfaces && texture && surface < surfaces->GetSurfaceCount(); ++surface)
        showing += surfaces->GetBaseTexture(surface) == texture ? 1 : 0;
    return showing;
}
} // namespace

bool DisplayStateAction::Do(const VArgList&)
{
    CDebugLog& log = *CDebugLog::GetInstance();
    const VideoReceiverManager* receivers = GameVideoSystem::GetInstance().GetReceiverManager();
    // Without a manager the count is 0, so the summary is still logged and the loop, which
    // dereferences the manager, does not run.
    const int32_t count = receivers ? receivers->GetReceiverCount() : 0;
    log.ShowLog(0, "DisplayState>> displays(%d) music(%.2f)", count, GameSoundSystem::GetInstance().m_bgmOverrideVolume);
    for (int32_t index = 0; index < count; ++index)
    {
        const VideoReceiver* receiver = receivers->GetReceiver(index);
        const VisBaseEntity_cl* owner = receiver->GetOwner();
        const VideoDecoder* decoder = receiver->GetDecoder();
        const VTextureObject* texture = receiver->GetTexture();
        // A status of -1 means no decoder, and the distance is -1 without an owner as well as
        // without a player. A receiver with no texture logs texture(0x0) surfaces(0).
        log.ShowLog(0,
                    "DisplayState>> [%s] movie(%s) status(%d) volume(%d) texture(%dx%d) surfaces(%d) distance(%.0f)",
                    owner ? owner->GetObjectKey() : "", receiver->GetMovieName(), decoder ? decoder->GetStatus() : -1,
                    receiver->GetCurrentVolume(), texture ? texture->GetTextureWidth() : 0,
                    texture ? texture->GetTextureHeight() : 0, SurfacesShowing(owner, texture),
                    LocalPlayerView::Exists() && owner ? LocalPlayerView::DistanceTo(owner->GetPosition()) : -1.0f);
    }
    return true;
}
