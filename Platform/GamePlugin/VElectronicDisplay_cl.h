#pragma once
// The game plug-in's in-world display: an entity that shows a movie as its texture. It names its movie and
// type, asks the type's receiver manager for a receiver when it enters the game, holds the receiver handed to
// it with message 17 (one reference) and lets it go on message 18, lets the receiver update once a frame, and
// keeps the texture size the receiver reports and the distance within which its movie's sound is heard; how
// often it was started is kept.
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisSurfaceTextureSet_cl.h"

#include <cstdint>

class IVMovieReceiver_cl;

class VElectronicDisplay_cl : public VisBaseEntity_cl
{
    V_DECLARE_DYNCREATE(VElectronicDisplay_cl)

public:
    static constexpr int32_t kMessageReceiverSet = 17;
    static constexpr int32_t kMessageReceiverRemoved = 18;

    ~VElectronicDisplay_cl() override;

    void SetMovie(const char* fileName, int32_t movieType)
    {
        m_movieFile = fileName;
        m_movieType = movieType;
    }
    const char* GetMovieFile() const { return m_movieFile.AsChar(); }
    int32_t GetMovieType() const { return m_movieType; }

    // Asks the manager of the display's type for a receiver and, when one came, opens the movie; with a receiver
    // it only starts the display again. Counted.
    // "MovieFile", "MovieType" and "VolumeDistance" of the display's property text.
    bool SetVariable(const char* name, const char* value) override;
    void InitFunction() override;
    int32_t GetInitCount() const { return m_initCount; }
    void DeInitFunction() override;
    void MessageFunction(int32_t id, intptr_t paramA, intptr_t paramB) override;
    void ThinkFunction() override;

    void SetVolumeDistance(float distance) { m_volumeDistance = distance; }
    float GetVolumeDistance() const { return m_volumeDistance; }

    IVMovieReceiver_cl* GetReceiver() const { return m_receiver; }
    void SetTextureWidth(int32_t width) { m_textureWidth = width; }
    void SetTextureHeight(int32_t height) { m_textureHeight = height; }
    int32_t GetTextureWidth() const { return m_textureWidth; }
    int32_t GetTextureHeight() const { return m_textureHeight; }
    // The textures the display's mesh shows in place of its own; null until one is given.
    void SetCustomTextureSet(VisSurfaceTextureSet_cl* set) { m_customTextures = set; }
    VisSurfaceTextureSet_cl* GetCustomTextureSet() const { return m_customTextures.GetPtr(); }
    // Rebuilds the display texture at the size set; counted.
    void OnTextureSizeChanged() { ++m_textureSizeChanges; }
    int32_t GetTextureSizeChangeCount() const { return m_textureSizeChanges; }

private:
    void HoldReceiver(IVMovieReceiver_cl* receiver);

    VString m_movieFile;
    int32_t m_movieType = 16;
    IVMovieReceiver_cl* m_receiver = nullptr;
    int32_t m_textureWidth = 0;
    int32_t m_textureHeight = 0;
    int32_t m_textureSizeChanges = 0;
    float m_volumeDistance = 0.0f;
    int32_t m_initCount = 0;
    VSmartPtr<VisSurfaceTextureSet_cl> m_customTextures;
};
