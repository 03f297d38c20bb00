#pragma once
// The plates drawn as a textured quad in the world: the texture their record is drawn into (sized to the movie
// that draws their kind), and a unit quad in the x-z plane showing it with the "Texture3DEffect" technique, drawn
// after the opaque geometry.
#include <array>

#include "GameClient/UI/InGame/EntityHeadUpDisplay.h"

class HeadUpDisplay3D_base : public EntityHeadUpDisplay
{
public:
    // Width and height of the texture in pixels, then two values handed to the quad's effect.
    using SizeRecord = std::array<float, 4>;

    using EntityHeadUpDisplay::EntityHeadUpDisplay;
    ~HeadUpDisplay3D_base() override;

    // False when the texture, the shader library or the quad cannot be made.
    virtual bool CreateRenderResources(SizeRecord& size);
};
