#pragma once

namespace Vellicor {

// Why a run is paused.
enum class PauseType : int {
    Unset = -1,
    PauseButton = 0,
    BackButton = 10,
    HoverBoardBuy = 20,
    ToiletPaperBuy = 30,
};

}  // namespace Vellicor
