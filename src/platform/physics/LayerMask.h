#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

/*
 * A set of layers as a bit mask (bit n is layer n), and the table of layer
 * names. An object's layer is an index 0..31 (GameObject::layer()).
 *
 * Built-in names: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
 * "UI" 5, "Ground" 8; the scene data names more with SetLayerName.
 */
struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    // Implicit both ways: masks travel as plain ints in scene values and calls.
    constexpr LayerMask(int bits) : value(bits) {}
    constexpr operator int() const { return value; }

    // A layer outside 0..31 is in no mask.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount &&
               ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }

    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or one out of range.
    static std::string LayerToName(int layer);
    // Names a layer that has no name yet; refuses (and logs) a layer out of
    // range, an empty name, a name already in use or renaming a named layer.
    static bool SetLayerName(int layer, std::string_view name);

    // The mask of the named layers; an unknown name is logged and adds nothing.
    template <class... Names>
    static LayerMask GetMask(const Names&... names) {
        return MaskOf({std::string_view(names)...});
    }

  private:
    static LayerMask MaskOf(std::initializer_list<std::string_view> names);
};

}  // namespace Platform
