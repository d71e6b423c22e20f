// The broad phase along z: queries by stretch, the ring of cells that follows
// the track as it moves on, items too long or too far away, and origin shifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/physics/BroadPhase.h"

using Platform::BroadPhase;

namespace {

std::vector<std::uint32_t> Found(BroadPhase& bp, float minZ, float maxZ) {
    std::vector<std::uint32_t> ids;
    bp.Query(minZ, maxZ, [&](std::uint32_t id) { ids.push_back(id); });
    std::sort(ids.begin(), ids.end());
    return ids;
}

}  // namespace

// Forty pieces of a 320-long track handed forward lap after lap, as the spawner
// does, with the world shifted back now and then: the ring keeps to the track.
TEST(BroadPhase, TheCellsInUseFollowTheTrackAsItMovesOn) {
    BroadPhase bp;
    constexpr int kPieces = 40;
    auto place = [&](int id, float z) {
        bp.Update(static_cast<std::uint32_t>(id), z + 1.0f, z + 3.0f);
    };
    for (int id = 0; id < kPieces; ++id)
        place(id, static_cast<float>(id) * 8.0f);
    float origin = 0.0f;  // how far the world has been shifted in all
    for (int lap = 1; lap <= 200; ++lap) {
        for (int id = 0; id < kPieces; ++id)
            place(id, static_cast<float>(lap * 320 + id * 8) + origin);
        if (lap % 3 == 0) {
            bp.ShiftOrigin(-100.0f);
            origin -= 100.0f;
        }
    }
    EXPECT_LE(bp.spanCells(), kPieces + 1) << "empty cells behind are let go";
    const float last = 200.0f * 320.0f + origin;
    EXPECT_EQ(Found(bp, last + 8.0f, last + 17.0f), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_TRUE(Found(bp, last - 50.0f, last - 10.0f).empty());

    // Shifted with the world, the pieces are found where the world has them now.
    bp.ShiftOrigin(-100.0f);
    EXPECT_EQ(Found(bp, last - 92.0f, last - 83.0f), (std::vector<std::uint32_t>{1, 2}));
}

TEST(BroadPhase, ItemsTooLongOrTooFarAwayAreMetByEveryQuery) {
    BroadPhase bp;
    bp.Insert(0, 0.0f, 4.0f);
    bp.Insert(1, -1000.0f, 1000.0f);  // more cells than an item may take
    bp.Insert(2, 1e9f, 1e9f + 1.0f);  // beyond the longest stretch kept
    bp.Insert(3, 16.0f, 17.0f);
    EXPECT_EQ(Found(bp, 0.0f, 1.0f), (std::vector<std::uint32_t>{0, 1, 2}));
    EXPECT_EQ(Found(bp, 16.5f, 16.5f), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_LE(bp.spanCells(), 3);
    bp.Remove(1);
    bp.Update(2, 25.0f, 26.0f);  // back among the others
    EXPECT_EQ(Found(bp, 0.0f, 1.0f), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(Found(bp, 16.0f, 26.0f), (std::vector<std::uint32_t>{2, 3}));

    // A ray walks the cells nearest first and stops once past its reach.
    std::vector<std::uint32_t> met;
    const float reach = 5.0f;
    bp.Along(-3.0f, 1.0f, reach, [&](std::uint32_t id) { met.push_back(id); });
    EXPECT_EQ(met, std::vector<std::uint32_t>{0});
    met.clear();
    bp.Along(30.0f, -1.0f, Platform::BroadPhase::kCellLength * 4,
             [&](std::uint32_t id) { met.push_back(id); });
    EXPECT_EQ(met, (std::vector<std::uint32_t>{2, 3, 0}));
}
