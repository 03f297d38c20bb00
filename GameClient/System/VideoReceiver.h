#pragma once
// Plays a video clip on an in-world display: decodes the clip into the texture "<ElectronicDisplayTexture>" of
// the clip's size, shows it on every surface of the display's mesh, loops it forever, makes its sound fade with the local player's distance and lowers the
// background music near the display. A later ChangeMovie switches clips and one without a name returns to the
// clip first opened.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/GamePlugin/IVMovieReceiver_cl.h"

#include <cstdint>
#include <memory>
#include <vector>

class VideoDecoder;
class VElectronicDisplay_cl;

class VideoReceiver : public IVMovieReceiver_cl
{
public:
    explicit VideoReceiver(VisBaseEntity_cl* owner);
    ~VideoReceiver() override;

    void OpenMovie(const char* fileName) override;
    void CloseMovie() override;
    VTextureObject* GetTexture() const override { return m_texture.GetPtr(); }
    void SetTexture(VTextureObject* texture) override;
    void SetRenderContext(VisRenderContext_cl* /*context*/) override {}
    // With a name: that clip, remembering the first one; without: back to the remembered clip, once.
    void ChangeMovie(const char* fileName) override;
    void Update() override;
    void StopMovie();
    int32_t GetUserValue() const { return m_userValue; }
    void SetUserValue(int32_t value) { m_userValue = value; }
    void SetSharedObject(VRefCounter* object);

    const VideoDecoder* GetDecoder() const { return m_decoder.get(); }
    const char* GetMovieName() const { return m_movieName.AsChar(); }
    const char* GetRememberedMovieName() const { return m_rememberedName.AsChar(); }
    int32_t GetCurrentVolume() const { return m_currentVolume; }

    // The clip's level at distance d of a display heard within r: 256 x (1 - d/r) x base, truncated at each
    // step; 0 at or beyond r or with a base of 0.
    static int32_t VolumeLevel(float distance, float volumeDistance, float baseVolume);
    // The share of the music's option volume that is wanted at distance d: 0 close by, rising to 1 at r.
    static float MusicShare(float distance, float volumeDistance, float baseVolume);

private:
    VElectronicDisplay_cl* Display() const;
    bool OpenClip(const char* fileName);
    // The picture texture and the frame buffer of the open clip's size, made again only when the size changed.
    bool PrepareFrames(bool always);
    void PlayFromStart();
    // A texture set of the display's mesh showing the clip on every surface, made the display's own.
    void ShowOnMesh();
    // The clip's texture as the base texture of every surface of the display's texture set, when it has one.
    void SetSurfaceTextures();
    void UpdateVolumes();

    std::unique_ptr<VideoDecoder> m_decoder;
    int32_t m_userValue = 0;
    VSmartPtr<VTextureObject> m_texture;
    VString m_movieName;
    std::vector<uint8_t> m_frameBuffer;
    VSmartPtr<VRefCounter> m_sharedObject;
    int32_t m_width = 0;
    int32_t m_height = 0;
    int32_t m_currentVolume = 0;
    VString m_rememberedName;
};
