#pragma once

#include <string_view>

#include "platform/render/PixelImage.h"

namespace Platform {

/*
 * The textures the game draws with, painted in code when the renderer loads
 * (there is no authored art). Each repeats seamlessly; the renderer lays one
 * repeat over `Material::textureScale` units of a surface, anchored at the
 * surface's middle, so a floor whose tile matches the lane distance shows the
 * lanes as tile seams. The same name always gives the same pixels.
 */
class ProceduralTextures {
  public:
    // Floors: blue-grey office carpet tiles, warm cafeteria tiles, dark garage
    // concrete, garage concrete with a yellow lane marking down the middle,
    // worn warehouse planks. Surfaces: white wall panels with a window band,
    // desk and shelf grain. And the soft round blob under a shadow caster.
    enum Id {
        CarpetTiles,
        FloorTiles,
        Concrete,
        RoadMarkings,
        WoodPlanks,
        WallPanels,
        WoodGrain,
        BlobShadow,
        Count
    };

    // The texture of a name, or -1 for "" and names that are not made here.
    static int IdOf(std::string_view name);
    static std::string_view NameOf(int id);
    // Painted on first ask and kept.
    static const PixelImage& Get(int id);
};

}  // namespace Platform
