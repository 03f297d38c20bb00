/*
 * Manages the component's one counted reference to its source texture.
 */
#include "Platform/Engine/VPostProcessingBaseComponent.h"

#include "Platform/Engine/VTextureObject.h"

VPostProcessingBaseComponent::~VPostProcessingBaseComponent()
{
    SetSourceTexture(nullptr);
}

void VPostProcessingBaseComponent::SetSourceTexture(VTextureObject* texture)
{
    // Taken before the release, so setting the same texture again cannot delete it.
    if (texture) texture->AddRef();
    if (m_source) m_source->Release();
    m_source = texture;
}
