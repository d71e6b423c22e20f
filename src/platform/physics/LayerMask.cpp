/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers and bit masks.
 * Lookups scan the table in order, and an empty string in it marks a layer without a name. A name
 * can be added but not changed, so a number or mask worked out earlier stays right.
 */
#include "platform/physics/LayerMask.h"

#include <array>

#include "platform/core/Log.h"

namespace Platform {

namespace {

// Built on the first call, so it can be used at any time during start-up.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> built;
        built[0] = "Default";
        built[1] = "TransparentFX";
        built[2] = "Ignore Raycast";
        built[4] = "Water";
        built[5] = "UI";
        built[8] = "Ground";
        return built;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this an empty name would match the first unnamed layer, 3.
    if (name.empty())
        return -1;
    const auto& names = Names();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (names[static_cast<std::size_t>(layer)] == name)
            return layer;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount)
        return {};
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string_view name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("Layer ", layer, " is out of range 0..", kLayerCount - 1);
        return false;
    }
    std::string& slot = Names()[static_cast<std::size_t>(layer)];
    if (name.empty()) {
        Log::Error("Cannot give layer ", layer, " an empty name");
        return false;
    }
    // Giving a layer the name it already has succeeds quietly, so the same names can be set twice.
    if (slot == name)
        return true;
    if (!slot.empty()) {
        Log::Error("Cannot name layer ", layer, " '", name, "': it is already '", slot, "'");
        return false;
    }
    if (NameToLayer(name) >= 0) {
        Log::Error("Cannot name layer ", layer, " '", name, "': layer ", NameToLayer(name),
                   " has that name");
        return false;
    }
    slot = name;
    return true;
}

LayerMask LayerMask::MaskOf(std::initializer_list<std::string_view> names) {
    int bits = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("No layer is named '", name, "'");
            continue;
        }
        // "UI" and "Ground" give 32 | 256 = 288. The shift is unsigned because layer 31 reaches
        // the sign bit.
        bits |= static_cast<int>(1u << layer);
    }
    return bits;
}

}  // namespace Platform
