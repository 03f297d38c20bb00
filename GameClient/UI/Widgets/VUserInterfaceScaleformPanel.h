#pragma once
// A display that hangs in the world above an object (a monster's health ring, a player's stamina gauge): a
// Flash movie played into a texture of its own, shown on a small quad that follows the owner and only within
// the object-visibility distance of the camera. Panels are kept and updated by
// VUserInterfaceScaleformPanelManager, which holds a reference to each.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisCallback.h"
#include "Platform/Engine/VisTypedEngineObject_cl.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/UIRuntime/VScaleformValue.h"

#include <array>
#include <cstdint>

class VCompiledTechnique;
class VisBaseEntity_cl;
class VisMeshBufferObject_cl;
class VisMeshBuffer_cl;
class VTextureObject;

class VUserInterfaceScaleformPanel : public VisTypedEngineObject_cl, public IVisCallbackHandler_cl
{
public:
    static constexpr const char* kShaderLibrary = "shaders\\GameSystem.ShaderLib";
    static constexpr const char* kTechnique = "Texture3DHorizontalEffect";

    // Width, height, a scale value, the object-visibility distance and two values the quad's effect reads.
    using DisplayParameters = std::array<float, 6>;

    explicit VUserInterfaceScaleformPanel(const char* movieFile);
    ~VUserInterfaceScaleformPanel() override;

    virtual bool Init(const char* name, VisBaseEntity_cl* owner, const hkvVec3& offset);
    virtual bool DeInit();
    virtual bool Update(float frameTime);
    virtual void SetVisible(bool visible);
    virtual bool CreateMesh(VCompiledTechnique* technique, VTextureObject* texture);
    // The technique, or null when the library or the technique is missing (the caller takes the reference).
    virtual VCompiledTechnique* LoadTechnique(const char* shaderLibrary, const char* technique);
    virtual VTextureObject* LoadMovieTexture(const char* movieFile);

    // Invokes the function on the object the movie handed over with its first call; false before that.
    bool CallMovieFunction(const char* function, const int32_t* values, int32_t count);
    void OnHandleCallback(IVisCallbackDataObject_cl* data) override;

    int32_t GetKey() const { return m_key; }
    bool IsVisible() const { return m_visible; }
    bool IsWaitingForMovie() const { return m_waitingForMovie; }
    const DisplayParameters& GetDisplayParameters() const { return m_parameters; }
    VTextureObject* GetTexture() const { return m_texture.GetPtr(); }
    VisMeshBuffer_cl* GetMeshBuffer() const { return m_meshBuffer.GetPtr(); }
    VisMeshBufferObject_cl* GetMeshObject() const { return m_meshObject.GetPtr(); }

protected:
    // Init without its key: the world-object displays key their panel by the owner's object id.
    bool InitWithKey(int32_t key, const char* name, VisBaseEntity_cl* owner, const hkvVec3& offset);
    // Takes the parameters and builds the quad with the technique over the movie texture, then its render object;
    // false when the quad cannot be built.
    bool BuildQuad(const char* technique, const DisplayParameters& parameters);

    VString m_name;
    int32_t m_key = -1;
    DisplayParameters m_parameters;
    VSmartPtr<VTextureObject> m_texture;
    VisBaseEntity_cl* m_owner = nullptr;
    bool m_waitingForMovie = true;
    VScaleformValue m_movieHandle;
    bool m_visible = true;
    VSmartPtr<VisMeshBuffer_cl> m_meshBuffer;
    VSmartPtr<VisMeshBufferObject_cl> m_meshObject;
    hkvVec3 m_offset;
    VString m_movieFile;
};
