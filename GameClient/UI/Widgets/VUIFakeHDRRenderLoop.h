#pragma once
// Draws the glowing entities and particles of a preview frame alone into the glow texture.
#include "Platform/Engine/IVisRenderLoop_cl.h"

class VCompiledTechnique;
class VisRenderContext_cl;
class VUIFakeHDRManager;

class VUIFakeHDRRenderLoop : public IVisRenderLoop_cl
{
public:
    static constexpr const char* kCellShadingLibrary = "shaders\\QMCellShading.ShaderLib";

    VUIFakeHDRRenderLoop(VUIFakeHDRManager* manager, VisRenderContext_cl* source, VisRenderContext_cl* glow);
    ~VUIFakeHDRRenderLoop() override;

    void OnDoRenderLoop(void* userData) override;
    bool IsInitialized() const { return m_initialized; }

private:
    // Loads the glow technique; false (and a fatal engine error) while the library is missing.
    bool InitializeTechnique();

    VCompiledTechnique* m_technique = nullptr;
    VisRenderContext_cl* m_source;
    VisRenderContext_cl* m_glow;
    bool m_initialized = false;
    VUIFakeHDRManager* m_manager;
};
