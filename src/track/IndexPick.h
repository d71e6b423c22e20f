#pragma once

#include <cstddef>
#include <string_view>

namespace Vellicor {

// The pick rule that the planners share: 0 from a list of one; otherwise
// uniform draws until one differs from `previous`, each draw written to
// `draw` when one is given. A missing list (`hasList` false) or an empty one
// gives -1, with `noList` or `empty` logged as an error while debugging.
int PickOtherIndex(int previous, bool hasList, std::size_t count, std::string_view noList,
                   std::string_view empty, int* draw = nullptr);

}  // namespace Vellicor
