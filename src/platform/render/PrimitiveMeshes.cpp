#include "platform/render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "platform/math/Mathf.h"

namespace Platform {

namespace {

constexpr int kBox = 0, kCylinder = 1, kSphere = 2, kQuad = 3, kFirstLongBox = 4, kFirstCapsule = 7;
constexpr int kLongCuts = 8;
constexpr int kRound = 24;  // segments around, at the finest detail
constexpr int kStacks = 8;  // segments from a pole to the equator, at the finest detail
constexpr int kFirstDetailed = kFirstCapsule + PrimitiveMeshes::kCapsuleRatios;

class Builder {
  public:
    explicit Builder(Mesh& mesh) : mesh_(mesh) {}

    std::uint16_t Vertex(Vector3 position, Vector3 normal) {
        mesh_.vertices.push_back({position, normal.normalized()});
        return static_cast<std::uint16_t>(mesh_.vertices.size() - 1);
    }
    // Winds the triangle so that it faces away from the shape (clockwise seen
    // from outside, the order the renderer culls by).
    void Triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        const Vector3& pa = mesh_.vertices[a].position;
        const Vector3 face =
            Vector3::Cross(mesh_.vertices[b].position - pa, mesh_.vertices[c].position - pa);
        const Vector3 out =
            mesh_.vertices[a].normal + mesh_.vertices[b].normal + mesh_.vertices[c].normal;
        if (Vector3::Dot(face, out) < 0.0f)
            std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }
    void Quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

  private:
    Mesh& mesh_;
};

// A long box's faces are cut across its long side, so that the world curve,
// which moves vertices, bends a long floor or wall smoothly instead of in one
// straight piece. `cuts` gives the pieces along each axis.
void MakeBox(Mesh& mesh, const int (&cuts)[3]) {
    Builder b(mesh);
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.0f, 1.0f}) {
            Vector3 n;
            n[axis] = side;
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int cu = cuts[u], cv = cuts[v];
            const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
            for (int j = 0; j <= cv; ++j) {
                for (int i = 0; i <= cu; ++i) {
                    Vector3 p;
                    p[axis] = 0.5f * side;
                    p[u] = static_cast<float>(i) / cu - 0.5f;
                    p[v] = static_cast<float>(j) / cv - 0.5f;
                    b.Vertex(p, n);
                }
            }
            auto at = [&](int i, int j) {
                return static_cast<std::uint16_t>(first + j * (cu + 1) + i);
            };
            for (int j = 0; j < cv; ++j) {
                for (int i = 0; i < cu; ++i)
                    b.Quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
            }
        }
    }
}

Vector3 Around(int i, int round, float radius, float y) {
    const float angle = static_cast<float>(i) / static_cast<float>(round) * 2.0f * Mathf::PI;
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

void MakeCylinder(Mesh& mesh, int around) {
    Builder b(mesh);
    for (int i = 0; i < around; ++i) {
        const Vector3 p0 = Around(i, around, 0.5f, 0.0f), p1 = Around(i + 1, around, 0.5f, 0.0f);
        const std::uint16_t a = b.Vertex(p0 + Vector3(0, -0.5f, 0), p0);
        const std::uint16_t c = b.Vertex(p1 + Vector3(0, -0.5f, 0), p1);
        const std::uint16_t d = b.Vertex(p1 + Vector3(0, 0.5f, 0), p1);
        const std::uint16_t e = b.Vertex(p0 + Vector3(0, 0.5f, 0), p0);
        b.Quad(a, c, d, e);
    }
    for (float side : {-1.0f, 1.0f}) {
        const std::uint16_t centre = b.Vertex({0, 0.5f * side, 0}, {0, side, 0});
        for (int i = 0; i < around; ++i) {
            b.Triangle(centre, b.Vertex(Around(i, around, 0.5f, 0.5f * side), {0, side, 0}),
                       b.Vertex(Around(i + 1, around, 0.5f, 0.5f * side), {0, side, 0}));
        }
    }
}

// A sphere of radius 0.5 in x and z whose upper and lower halves have the
// vertical radius `capRadius` and sit `halfGap` above and below the middle:
// the sphere when halfGap is 0, else a capsule.
void MakeRound(Mesh& mesh, float capRadius, float halfGap, int around, int stacks) {
    Builder b(mesh);
    const int rows = 2 * stacks + (halfGap > 0.0f ? 1 : 0);
    std::vector<std::uint16_t> previous, current;
    for (int row = 0; row <= rows; ++row) {
        // Latitude from the south pole; a capsule repeats the equator once
        // for the top of its straight part.
        const bool upper = row > stacks || (halfGap <= 0.0f && row == stacks);
        const int stack = (halfGap > 0.0f && row > stacks) ? row - 1 : row;
        const float latitude = (static_cast<float>(stack) / stacks - 1.0f) * 0.5f * Mathf::PI;
        const float ring = std::cos(latitude) * 0.5f;
        const float y = std::sin(latitude) * capRadius + (upper ? halfGap : -halfGap);
        current.clear();
        for (int i = 0; i <= around; ++i) {
            const Vector3 p = Around(i, around, ring, y);
            // The gradient of the squashed half: round again once stretched.
            const Vector3 n{p.x / 0.25f, std::sin(latitude) * capRadius / (capRadius * capRadius),
                            p.z / 0.25f};
            current.push_back(b.Vertex(p, n));
        }
        if (row > 0) {
            for (int i = 0; i < around; ++i) {
                if (row == 1) {
                    b.Triangle(previous[i], current[i + 1], current[i]);
                } else if (row == rows) {
                    b.Triangle(previous[i], previous[i + 1], current[i]);
                } else {
                    b.Quad(previous[i], previous[i + 1], current[i + 1], current[i]);
                }
            }
        }
        std::swap(previous, current);
    }
}

void MakeQuad(Mesh& mesh) {
    Builder b(mesh);
    const Vector3 n{0, 0, -1};
    b.Quad(b.Vertex({-0.5f, -0.5f, 0}, n), b.Vertex({0.5f, -0.5f, 0}, n),
           b.Vertex({0.5f, 0.5f, 0}, n), b.Vertex({-0.5f, 0.5f, 0}, n));
}

int CapsuleIndex(float heightToWidth) {
    const float ratio = std::clamp(std::isfinite(heightToWidth) ? heightToWidth : 1.0f, 1.0f, 8.0f);
    return static_cast<int>(std::lround((ratio - 1.0f) * 4.0f));
}

}  // namespace

int PrimitiveMeshes::IdOf(PrimitiveShape shape, float heightToWidth, int detail) {
    detail = std::clamp(detail, 0, kDetails - 1);
    // A coarser level's meshes: its cylinder, its sphere, then its capsules.
    const int coarser = kFirstDetailed + (detail - 1) * kRounds;
    switch (shape) {
        case PrimitiveShape::Box:
            return kBox;
        case PrimitiveShape::Cylinder:
            return detail == 0 ? kCylinder : coarser;
        case PrimitiveShape::Sphere:
            return detail == 0 ? kSphere : coarser + 1;
        case PrimitiveShape::Quad:
            return kQuad;
        case PrimitiveShape::Capsule:
            return (detail == 0 ? kFirstCapsule : coarser + 2) + CapsuleIndex(heightToWidth);
    }
    return kBox;
}

// The outline of n segments around strays r (1 - cos(pi / n)) inside the
// round's: within half a pixel, 12 serve up to 29 pixels across, 6 up to 7.
int PrimitiveMeshes::DetailFor(float pixels) {
    if (!(pixels < 28.0f))
        return 0;
    return pixels < 7.0f ? 2 : 1;
}

int PrimitiveMeshes::LongBoxId(int axis) {
    return kFirstLongBox + std::clamp(axis, 0, 2);
}

bool PrimitiveMeshes::BoxCuts(int id, int (&cuts)[3]) {
    if (id != kBox && !(id >= kFirstLongBox && id < kFirstCapsule))
        return false;
    cuts[0] = cuts[1] = cuts[2] = 1;
    if (id != kBox)
        cuts[id - kFirstLongBox] = kLongCuts;
    return true;
}

const Mesh& PrimitiveMeshes::Get(PrimitiveShape shape, float heightToWidth, int detail) {
    return ById(IdOf(shape, heightToWidth, detail));
}

const Mesh& PrimitiveMeshes::ById(int id) {
    static std::array<std::unique_ptr<Mesh>, kMeshCount> meshes;
    if (id < 0 || id >= kMeshCount)
        id = kBox;
    std::unique_ptr<Mesh>& slot = meshes[static_cast<std::size_t>(id)];
    if (slot == nullptr) {
        slot = std::make_unique<Mesh>();
        slot->id = id;
        if (id == kBox) {
            MakeBox(*slot, {1, 1, 1});
        } else if (id >= kFirstLongBox && id < kFirstCapsule) {
            int cuts[3] = {1, 1, 1};
            cuts[id - kFirstLongBox] = kLongCuts;
            MakeBox(*slot, cuts);
        } else if (id == kQuad) {
            MakeQuad(*slot);
        } else {
            // A round: which one, at which detail.
            int detail = 0, round = id;
            if (id >= kFirstDetailed) {
                detail = 1 + (id - kFirstDetailed) / kRounds;
                const int within = (id - kFirstDetailed) % kRounds;
                round = within == 0 ? kCylinder : within == 1 ? kSphere : kFirstCapsule + within - 2;
            }
            const int around = kRound >> detail, stacks = kStacks >> detail;
            if (round == kCylinder) {
                MakeCylinder(*slot, around);
            } else if (round == kSphere) {
                MakeRound(*slot, 0.5f, 0.0f, around, stacks);
            } else {
                const float ratio = 1.0f + static_cast<float>(round - kFirstCapsule) / 4.0f;
                const float capRadius = 0.5f / ratio;
                MakeRound(*slot, capRadius, 0.5f - capRadius, around, stacks);
            }
        }
    }
    return *slot;
}

}  // namespace Platform
