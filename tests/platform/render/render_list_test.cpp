/*
 * Checks which renderers each camera gets to draw. The fixture sets up a main camera above and
 * behind the origin, looking at it; most tests place boxes around it and compare the names that
 * CollectVisible leaves in the list. The last test steps a whole frame with a NullRenderer service
 * and reads totals summed over two cameras.
 */
#include "platform/render/render_list.h"

#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/world.h"

using namespace platform;

namespace {

class RenderListTest : public ::testing::Test {
  protected:
    RenderListTest() {
        GameObject& o = world.CreateObject("camera");
        o.SetTag(Camera::kMainCameraTag);
        o.transform().SetPosition({0, 10, -10});
        o.transform().LookAt({0, 0, 0});
        camera = &o.AddComponent<Camera>();
    }
    // The layer is a bit position in a camera's culling mask: layer 8 is seen when bit 1u << 8 is
    // set.
    MeshRenderer& Mesh(const char* name, glm::vec3 pos, int layer = 0) {
        GameObject& o = world.CreateObject(name);
        o.transform().SetPosition(pos);
        o.SetLayer(layer);
        return o.AddComponent<MeshRenderer>(PrimitiveShape::Box);
    }
    // The same list is passed in on every call, so CollectVisible has to replace the earlier
    // contents; otherwise names from a previous mask would remain. The expected names follow
    // creation order.
    std::vector<std::string> VisibleMeshNames() {
        CollectVisible(world, *camera, list);
        std::vector<std::string> names;
        for (const MeshRenderer* m : list.meshes) names.push_back(m->gameObject().Name());
        return names;
    }
    World world;
    Camera* camera = nullptr;
    RenderList list;
};

}  // namespace

TEST_F(RenderListTest, CullingMaskSelectsLayers) {
    Mesh("ground", {0, 0, 0}, 0);
    Mesh("unit", {1, 0, 0}, 8);
    Mesh("minimapOnly", {2, 0, 0}, 31);
    EXPECT_EQ(VisibleMeshNames(), (std::vector<std::string>{"ground", "unit", "minimapOnly"}));
    // Clears one bit and keeps the other layers. The literal is unsigned because bit 31 is the
    // sign bit of a 32-bit int.
    camera->cullingMask = ~(1u << 31);
    EXPECT_EQ(VisibleMeshNames(), (std::vector<std::string>{"ground", "unit"}));
    camera->cullingMask = 1u << 8;
    EXPECT_EQ(VisibleMeshNames(), (std::vector<std::string>{"unit"}));
    camera->cullingMask = 0;
    EXPECT_TRUE(VisibleMeshNames().empty());
}

TEST_F(RenderListTest, HiddenDisabledTransparentAndOutOfViewAreLeftOut) {
    Mesh("shown", {0, 0, 0});
    Mesh("inactive", {0, 0, 0}).gameObject().SetActive(false);
    Mesh("disabled", {0, 0, 0}).SetEnabled(false);
    Mesh("transparent", {0, 0, 0}).opacity = 0.0f;
    // The camera stands at z = -10 and faces towards +z, so this box is behind it.
    Mesh("behind", {0, 10, -40});
    MeshRenderer& faded = Mesh("faded", {0, 0, 0});
    faded.material.color.a = 0.5f;
    faded.opacity = 0.5f;
    // Material alpha and opacity multiply: 0.5 * 0.5 = 0.25. Anything above zero keeps the mesh in
    // the list.
    EXPECT_FLOAT_EQ(faded.Alpha(), 0.25f);
    EXPECT_EQ(VisibleMeshNames(), (std::vector<std::string>{"shown", "faded"}));
}

TEST_F(RenderListTest, NullRendererCountsWhatEachCameraSees) {
    Mesh("a", {0, 0, 0});
    Mesh("b", {1, 0, 0}, 5);
    GameObject& fx = world.CreateObject("fx");
    fx.AddComponent<LineRenderer>().SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    fx.AddComponent<SpriteRenderer>("circle", glm::vec4(1), glm::vec2(1));
    // The emitter is never played, so its rate adds nothing to these seven particles.
    fx.AddComponent<ParticleEmitter>().Emit(7);
    fx.AddComponent<LineRenderer>();  // no points: nothing to draw

    GameObject& mini = world.CreateObject("minimap camera");
    // Looking straight down is parallel to the y axis, so +z is given as the up direction to fix
    // the camera's roll.
    mini.transform().SetPositionAndRotation({0, 50, 0}, LookRotation({0, -1, 0}, {0, 0, 1}));
    Camera& minimap = mini.AddComponent<Camera>();
    minimap.projection = Projection::Orthographic;
    minimap.orthographicSize = 20.0f;
    // This camera sees only b on layer 5. The line, sprite and particles stay on the default layer
    // and are counted once, by the main camera.
    minimap.cullingMask = 1u << 5;
    minimap.targetTexture = "minimap";

    NullRenderer& renderer = world.AddService<NullRenderer>();
    world.Step(1.0f / 60.0f);
    const RenderStats& s = renderer.LastFrameStats();
    EXPECT_EQ(s.cameras, 2);
    EXPECT_EQ(s.meshes, 3);  // a and b by the main camera, b by the minimap
    // The line renderer without points adds nothing to this count.
    EXPECT_EQ(s.lines, 1);
    EXPECT_EQ(s.sprites, 1);
    EXPECT_EQ(s.particles, 7);
}
