/*
 * Drives one decoder for one in-world display. OpenMovie creates the decoder, opens the clip,
 * prepares texture and frame buffer, starts playing and puts the texture on the mesh. Update then
 * has to be called regularly: it restarts an ended clip, copies new frames into the texture and
 * adjusts clip and music volume by the player's distance. The music volume is shared with other
 * displays through the override fields of GameSoundSystem.
 */
#include "GameClient/System/VideoReceiver.h"

#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/System/GameVideoSystem.h"
#include "Platform/Engine/VTextureObject.h"
#include "Platform/Engine/VisSurfaceTextureSet_cl.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/VElectronicDisplay_cl.h"
#include "Platform/Media/VideoDecoder.h"

#include <algorithm>

namespace
{
constexpr const char* kDisplayTextureName = "<ElectronicDisplayTexture>";
constexpr float kMusicOverrideSeconds = 1.0f;
constexpr uint32_t kEveryContext = 0xFFFFFFFFu;
} // namespace

VideoReceiver::VideoReceiver(VisBaseEntity_cl* owner) : IVMovieReceiver_cl(owner) {}

VideoReceiver::~VideoReceiver() = default;

VElectronicDisplay_cl* VideoReceiver::Display() const
{
    // Null when the owner is missing or is not an electronic display; callers test for it before
    // touching the display.
    VisBaseEntity_cl* owner = GetOwner();
    return owner && owner->IsOfType(VElectronicDisplay_cl::GetClassTypeId())
               ? static_cast<VElectronicDisplay_cl*>(owner)
               : nullptr;
}

void VideoReceiver::OpenMovie(const char* fileName)
{
    if (!fileName || !*fileName) return;
    m_decoder = GameVideoSystem::GetInstance().CreateVideoClip();
    if (!m_decoder) return;
    m_movieName = fileName;
    VElectronicDisplay_cl* display = Display();
    if (!display) return;
    // Seen from every render context, and started afresh for the clip.
    display->SetVisibleBitmask(kEveryContext);
    display->InitFunction();
    if (!OpenClip(fileName) || !PrepareFrames(true)) return;
    PlayFromStart();
    ShowOnMesh();
}

void VideoReceiver::ShowOnMesh()
{
    VElectronicDisplay_cl* display = Display();
    if (!display || !display->HasMesh()) return;
    // PrepareFrames may already have made the texture, but a new set does not show it yet, so the
    // surfaces are filled right after the set is installed.
    display->SetCustomTextureSet(new VisSurfaceTextureSet_cl(*display->GetMesh()));
    SetSurfaceTextures();
}

void VideoReceiver::SetSurfaceTextures()
{
    const VElectronicDisplay_cl* display = Display();
    VisSurfaceTextureSet_cl* surfaces = display && display->HasMesh() ? display->GetCustomTextureSet() : nullptr;
    if (!surfaces) return;
    for (int32_t surface = 0; surface < surfaces->GetSurfaceCount(); ++surface)
        surfaces->SetBaseTexture(surface, m_texture.GetPtr());
}

bool VideoReceiver::OpenClip(const char* fileName)
{
    return m_decoder->Open(fileName) == 0;
}

// OpenMovie passes true because CloseMovie drops the texture but keeps m_width and m_height:
// reopening a clip of the same size would otherwise return early with no texture. ChangeMovie
// passes false, so a clip of equal size goes on using the texture already on the mesh.
bool VideoReceiver::PrepareFrames(bool always)
{
    const int32_t width = m_decoder->GetWidth();
    const int32_t height = m_decoder->GetHeight();
    if (!always && width == m_width && height == m_height) return true;
    m_width = width;
    m_height = height;
    m_texture = width > 0 && height > 0 ? new VTextureObject(kDisplayTextureName, width, height, 3) : nullptr;
    // Four bytes per pixel: a 640 x 480 clip needs 1,228,800 bytes, in rows of 2,560, which is the
    // m_width * 4 that Update passes on.
    if (width > 0 && height > 0) m_frameBuffer.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4u, 0);
    // The surfaces must be pointed at the new texture, or they would go on showing the previous
    // one.
    SetSurfaceTextures();
    if (VElectronicDisplay_cl* display = Display())
    {
        display->SetTextureWidth(width);
        display->SetTextureHeight(height);
        display->OnTextureSizeChanged();
    }
    return true;
}

// The clip starts silent and UpdateVolumes raises it. m_currentVolume must match the decoder's
// level, since UpdateVolumes sets a volume only when the two differ.
void VideoReceiver::PlayFromStart()
{
    m_decoder->Play();
    m_decoder->SetVolume(0);
    m_currentVolume = 0;
}

void VideoReceiver::CloseMovie()
{
    m_texture = nullptr;
    m_frameBuffer.clear();
    if (m_decoder)
    {
        m_decoder->Stop();
        m_decoder->Close();
        m_decoder.reset();
    }
    m_sharedObject = nullptr;
}

void VideoReceiver::SetTexture(VTextureObject* texture)
{
    m_texture = texture;
}

void VideoReceiver::StopMovie()
{
    if (m_decoder) m_decoder->Stop();
}

void VideoReceiver::SetSharedObject(VRefCounter* object)
{
    if (Display() && object != m_sharedObject.GetPtr()) m_sharedObject = object;
}

void VideoReceiver::ChangeMovie(const char* fileName)
{
    if (!m_decoder || !Display()) return;
    VString target;
    if (fileName)
    {
        // Only the first change stores a name. Opened with A, then changed to B and C, the
        // receiver still remembers A; a call without a name plays A, and a second such call does
        // nothing.
        if (m_rememberedName.IsEmpty()) m_rememberedName = m_movieName.AsChar();
        target = fileName;
    }
    else
    {
        if (m_rememberedName.IsEmpty()) return;
        // The name has to be taken before it is emptied below.
        target = m_rememberedName.AsChar();
        m_rememberedName = "";
    }
    if (!OpenClip(target.AsChar()) || !PrepareFrames(false)) return;
    PlayFromStart();
}

int32_t VideoReceiver::VolumeLevel(float distance, float volumeDistance, float baseVolume)
{
    // Written as a negated "less than" so that a distance that is not a number also gives 0. A
    // range of 0 ends here too, before the division.
    if (baseVolume <= 0.0f || !(distance < volumeDistance)) return 0;
    const auto level =
        static_cast<int32_t>(static_cast<float>(VideoDecoder::kMaxVolume) * (1.0f - distance / volumeDistance));
    // At distance 300 of 1000 with base 0.5, 256 x 0.7 = 179.2 becomes 179, and 89.5 becomes 89.
    return static_cast<int32_t>(static_cast<float>(level) * baseVolume);
}

float VideoReceiver::MusicShare(float distance, float volumeDistance, float baseVolume)
{
    // A display that cannot be heard leaves the music at its full option volume.
    if (baseVolume <= 0.0f || !(distance < volumeDistance)) return 1.0f;
    const float nearness = 1.0f - distance / volumeDistance;
    // The music is silent within half the range: at 400 of 1000 the share is 0, at 750 it is 1 - 2
    // x 0.25 = 0.5.
    return nearness > 0.5f ? 0.0f : 1.0f - 2.0f * nearness;
}

void VideoReceiver::UpdateVolumes()
{
    VElectronicDisplay_cl* display = Display();
    if (!LocalPlayerView::Exists() || !display) return;
    COptionManager& options = COptionManager::GetInstance();
    const float base = std::clamp(options.GetEnvSoundVolume(), 0.0f, 1.0f);
    const float distance = LocalPlayerView::DistanceTo(display->GetPosition());
    const float range = display->GetVolumeDistance();
    const int32_t level = VolumeLevel(distance, range, base);
    if (level != m_currentVolume)
    {
        m_currentVolume = level;
        m_decoder->SetVolume(level);
    }
    // Within a second the lowest volume any display wants wins; the sound system holds the music there.
    GameSoundSystem& sound = GameSoundSystem::GetInstance();
    const float wanted = options.GetBGSoundVolume() * MusicShare(distance, range, base);
    const float now = Vision::GetTimer()->GetTime();
    // If one display wants 0.2 at second 10, the override holds until 11. A wish for 0.6 at 10.5
    // is ignored, an equal wish renews the second, and after 11 any wish is taken.
    if (sound.m_bgmOverrideVolume == wanted || sound.m_bgmOverrideStamp < now || wanted < sound.m_bgmOverrideVolume)
    {
        sound.m_bgmOverrideVolume = wanted;
        sound.m_bgmOverrideStamp = now + kMusicOverrideSeconds;
    }
}

void VideoReceiver::Update()
{
    if (!m_decoder) return;
    if (m_decoder->GetStatus() == VideoDecoder::kStatusEnded)
    {
        m_decoder->SeekToStart();
        m_decoder->Play();
    }
    // Volumes are updated only along with a new frame, so they follow the player at the pace of
    // the clip.
    if (!m_decoder->IsNewFrameReady()) return;
    if (m_texture &&
        m_decoder->GetFrame(m_frameBuffer.data(), static_cast<uint32_t>(m_frameBuffer.size()), m_width * 4))
        m_texture->UpdateRect(m_frameBuffer.data(), m_width * 4);
    UpdateVolumes();
}
