// The renderer's own geometry: the primitive meshes and the textures it paints.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/ProceduralTextures.h"

using Platform::Mesh;
using Platform::PrimitiveMeshes;
using Platform::PrimitiveShape;
using Platform::ProceduralTextures;
using Platform::Vector3;

TEST(PrimitiveMeshes, EveryShapeFitsItsUnitBoxAndFacesOutward) {
    // The ratio is height over width. Capsules are tested at several because each proportion has a
    // mesh of its own.
    const struct {
        PrimitiveShape shape;
        float ratio;
    } shapes[] = {{PrimitiveShape::Box, 1},         {PrimitiveShape::Cylinder, 1},
                  {PrimitiveShape::Sphere, 1},      {PrimitiveShape::Capsule, 1},
                  {PrimitiveShape::Capsule, 2.25f}, {PrimitiveShape::Capsule, 8}};
    std::vector<const Mesh*> meshes;
    for (const auto& s : shapes)
        meshes.push_back(&PrimitiveMeshes::Get(s.shape, s.ratio));
    // Long boxes are reached by id, one for each axis they may stretch along.
    for (int axis = 0; axis < 3; ++axis)
        meshes.push_back(&PrimitiveMeshes::ById(PrimitiveMeshes::LongBoxId(axis)));
    for (const Mesh* each : meshes) {
        const Mesh& mesh = *each;
        ASSERT_FALSE(mesh.indices.empty());
        ASSERT_EQ(mesh.indices.size() % 3, 0u);
        for (const auto& v : mesh.vertices) {
            for (int a = 0; a < 3; ++a)
                EXPECT_LE(std::fabs(v.position[a]), 0.5f + 1e-5f);
        }
        // Closed convex shapes: every face turns away from the middle, so the
        // renderer may cull the ones wound the other way.
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vector3 a = mesh.vertices[mesh.indices[i]].position;
            const Vector3 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vector3 c = mesh.vertices[mesh.indices[i + 2]].position;
            // The cross product follows the winding order, so this tests the order of the indices,
            // not the stored normals.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // A triangle with next to no area has no dependable direction, so it is passed over.
            if (face.magnitude() < 1e-7f)
                continue;
            // The meshes are centred on the origin, so a triangle's own centre, taken as a vector,
            // points outward. A face wound the right way makes a positive product with it.
            EXPECT_GT(Vector3::Dot(face, (a + b + c) / 3.0f), 0.0f)
                << "mesh " << mesh.id << " triangle " << i / 3;
        }
    }
    // A quad encloses no middle, so it stays out of the list above and is tested by its normal
    // alone.
    EXPECT_EQ(PrimitiveMeshes::Get(PrimitiveShape::Quad).vertices[0].normal, Vector3::back);
}

TEST(PrimitiveMeshes, ACapsuleStretchedToItsProportionsHasRoundEnds) {
    const float ratio = 2.25f;  // the runner's 0.8 by 1.8
    const Mesh& mesh = PrimitiveMeshes::Get(PrimitiveShape::Capsule, ratio);
    // For 2.25 this is 1.125 - 0.5 = 0.625: the stretched capsule ends at 1.125 and its round end
    // has radius 0.5.
    const float capCentre = 0.5f * ratio - 0.5f;  // in units of the width, once stretched
    for (const auto& v : mesh.vertices) {
        // Meshes are stored squeezed into the unit box, so height is multiplied back before
        // roundness is measured. Without that the ends would look flattened.
        const Vector3 p{v.position.x, v.position.y * ratio, v.position.z};
        if (p.y > capCentre + 1e-4f) {
            EXPECT_NEAR((p - Vector3(0, capCentre, 0)).magnitude(), 0.5f, 1e-4f);
        }
    }
}

TEST(ProceduralTextures, EveryTextureTilesAndRepeatsExactly) {
    for (int id = 0; id < ProceduralTextures::Count; ++id) {
        const std::string_view name = ProceduralTextures::NameOf(id);
        // Ids and names must map back to each other, since materials name their texture while
        // batches carry the id.
        EXPECT_EQ(ProceduralTextures::IdOf(name), id);
        const Platform::PixelImage& image = ProceduralTextures::Get(id);
        ASSERT_GT(image.width, 0);
        // Opposite edges meet without a step, so repeats show no seam.
        double step = 0, inside = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int c = 0; c < 3; ++c) {
                // Adds up the jump from the last column back to the first, over red, green and
                // blue.
                step += std::abs(image.pixel(0, y)[c] - image.pixel(image.width - 1, y)[c]);
                inside += std::abs(image.pixel(1, y)[c] - image.pixel(2, y)[c]);
            }
        }
        // The jump is judged against the texture's own roughness, four times the change between
        // two inner columns, plus 12 levels per channel and row so that a nearly flat texture is
        // not failed for small differences.
        EXPECT_LT(step, inside * 4 + image.height * 3 * 12) << name;
    }
    EXPECT_EQ(ProceduralTextures::IdOf(""), -1);
    EXPECT_EQ(ProceduralTextures::IdOf("Marble"), -1);
    const Platform::PixelImage& blob = ProceduralTextures::Get(ProceduralTextures::BlobShadow);
    // Index 3 is opacity, which gives the blob its round outline.
    EXPECT_EQ(blob.pixel(0, 0)[3], 0) << "clear at the corners";
    EXPECT_GT(blob.pixel(blob.width / 2, blob.height / 2)[3], 240) << "dark in the middle";
}
