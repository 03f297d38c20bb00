/*
 * Floats a progress-circle movie over an entity. The constructor picks the movie file, Attach
 * records key, owner and offset, loads the movie's texture and builds the quad that carries it,
 * and SetProgressCircle passes values into the movie behind the panel's texture. Attach comes
 * first, because without a texture that has a movie SetProgressCircle does nothing.
 */
#include "GameClient/UI/InGame/StaminaDisplay_cl.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/UI/Framework/UIEnvironment.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/UIRuntime/VScaleformMovieInstance.h"
#include "Platform/UIRuntime/VScaleformTexture.h"
#include "Platform/UIRuntime/VScaleformValueArg.h"

namespace
{
constexpr const char* kFlatTechnique = "TexturePlanEffect";
constexpr float kSizeFactor = 2.3f;
// The half size an owner without a valid box is given.
constexpr float kSizeWithoutBox = 200.0f;

const char* MovieFile()
{
    return GetUIEnvironment().gfxFlashLoad ? "GUI\\stamina.gfx" : "GUI\\stamina.swf";
}

// The edge is half the box's diagonal times 2.3: a box of 30 by 40 by 120 has the diagonal 130, so
// 65 * 2.3 = 149.5. Without a valid box it is 200 * 2.3 = 460.
float QuadSize(const VisBaseEntity_cl* owner)
{
    const hkvAlignedBBox box = owner ? owner->GetCurrentVisBoundingBox() : hkvAlignedBBox();
    const float half = box.isValid() ? box.getSizes().getLength() * 0.5f : kSizeWithoutBox;
    return half * kSizeFactor;
}
} // namespace

StaminaDisplay_cl::StaminaDisplay_cl() : VUserInterfaceScaleformPanel(MovieFile())
{
}

bool StaminaDisplay_cl::Attach(int32_t key, VisBaseEntity_cl* owner, const hkvVec3& offset)
{
    m_key = key;
    m_owner = owner;
    m_offset = offset;
    m_texture = LoadMovieTexture(m_movieFile.AsChar());
    const float size = QuadSize(owner);
    return BuildQuad(kFlatTechnique,
                     {size, size, 1000.0f, COptionManager::GetInstance().GetObjectVisibilityValue(), 1.0f, -30.0f});
}

void StaminaDisplay_cl::SetProgressCircle(float value, float maximum)
{
    auto* texture = dynamic_cast<VScaleformTexture*>(GetTexture());
    VScaleformMovieInstance* movie = texture ? texture->GetMovieInstance() : nullptr;
    const VScaleformValue root = movie ? movie->GetRoot() : VScaleformValue();
    if (root.IsUndefined() || root.IsNull()) return;
    root.Apply("SetProgressCircle", VScaleformValueArg{VScaleformValue(static_cast<double>(value)),
                                                       VScaleformValue(static_cast<double>(maximum))});
}
