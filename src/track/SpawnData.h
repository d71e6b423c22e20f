#pragma once

namespace Vellicor {

// An empty record that nothing refers to.
struct SpawnData {};

}  // namespace Vellicor
