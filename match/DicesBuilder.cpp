/*
 * Builds the dice group in a frame where one unit is a die's side, then lets the group's position,
 * turn and scale carry it into the world. The physics world comes first because the floor, the
 * walls and the dice are all added to it; each die is finished before its shadow, which refers to
 * it. Board units are divided by the die's side before they are used as physics sizes. The group
 * ends up switched off and is shown by the first throw.
 */
#include "match/DicesBuilder.h"

#include <string>

#include "app/Palette.h"
#include "engine/physics/PhysicsWorldComponent.h"
#include "engine/render/BoxRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "match/DiceSide.h"
#include "match/DieShading.h"
#include "match/DieShadow.h"

namespace match {

namespace {

using engine::Vector3;
// Ordered by face value: the picture of face n is at n - 1.
constexpr app::Picture kFaces[6] = {{"UI/DieFace1", app::palette::kDie}, {"UI/DieFace2", app::palette::kDie},
                                    {"UI/DieFace3", app::palette::kDie}, {"UI/DieFace4", app::palette::kDie},
                                    {"UI/DieFace5", app::palette::kDie}, {"UI/DieFace6", app::palette::kDie}};
constexpr app::Picture kShadow{"UI/DieShadow", app::palette::kShadow};

std::shared_ptr<engine::Sprite> Drawn(app::GamePictures& pictures, const app::Picture& picture, float size) {
    return pictures.Draw(picture, {size, size});
}

// Half the side of the kept square, in die sides.
float KeptHalfSide(const DicesLayout& L) { return L.keepInside / L.dieSide; }

void FloorAndWalls(const DicesLayout& L, engine::PhysicsWorld& world) {
    // By default 380 / 76 = 5, so the walls' inner sides stand at 5.9 and their outer sides at
    // 6.9.
    float half = KeptHalfSide(L);
    // Past the kept square by a die's half diagonal, so a die kept on its edge never touches a wall.
    float wall = half + 0.9f, reach = wall + 1;
    // A centre at -1 with a half height of 1 puts the top of the floor at y = 0.
    world.AddStaticBox({0, -1, 0}, {reach + 1, 1, reach + 1}, L.floor);
    // Each pass adds one wall across x and one across z. Their reach equals the other pair's outer
    // side, which closes the corners.
    for (float sign : {-1.0f, 1.0f}) {
        world.AddStaticBox({sign * (wall + 0.5f), L.wallHeight / 2, 0}, {0.5f, L.wallHeight / 2, reach}, L.floor);
        world.AddStaticBox({0, L.wallHeight / 2, sign * (wall + 0.5f)}, {reach, L.wallHeight / 2, 0.5f}, L.floor);
    }
}

Dice& Die(const DicesLayout& L, engine::Runtime& runtime, engine::SceneObject& group, engine::PhysicsWorld& world,
          int index, app::GamePictures& pictures) {
    engine::SceneObject& object = runtime.CreateObject("die " + std::to_string(index + 1), &group);
    // Centres the row on x = 0: two dice 1.4 apart stand at -0.7 and 0.7, half a unit up so that
    // they rest on the board.
    Vector3 rest{(index - 0.5f * (L.dice - 1)) * L.restApart, 0.5f, 0};
    engine::RigidBox& body = world.AddBox(L.body, rest, engine::Quaternion::Euler(0, 90.0f * index, 0));

    engine::BoxRenderer& box = object.AddComponent<engine::BoxRenderer>();
    box.layer = L.layer;
    box.materials.clear();
    // Side 0, the right one, shows face 3 and so takes picture 2. FaceCentre puts marker 3 at +x
    // to match; if the two tables disagreed, the face seen and the face read would differ.
    for (std::size_t side = 0; side < 6; ++side) {
        box.materials.push_back(
            {engine::Color::White(), Drawn(pictures, kFaces[DicesBuilder::kSideFaces[side] - 1], L.faceDrawSize)});
        box.sideMaterials[side] = side;
    }
    DieShading& shading = object.AddComponent<DieShading>();
    shading.box = box;

    Dice& die = object.AddComponent<Dice>();
    // Markers go in by rising face value, because GetDiceResult returns a marker's index plus one.
    for (int face = 1; face <= Dice::kFaces; ++face) {
        engine::SceneObject& marker = runtime.CreateObject("face " + std::to_string(face), &object);
        Vector3 centre = DicesBuilder::FaceCentre(face);
        marker.GetTransform().SetLocalPosition(centre);
        // Thin across the face's own axis.
        auto half = [&L](float axis) { return axis != 0 ? L.faceTriggerDepth : L.faceTriggerWidth; };
        // Face 3 at {0.5, 0, 0} gives half sizes of {0.04, 0.4, 0.4}.
        Vector3 across{half(centre.x), half(centre.y), half(centre.z)};
        marker.AddComponent<DiceSide>().SetTrigger(world.AddTrigger(across, body, centre));
        die.diceSides.emplace_back(marker);
    }
    // Also copies the body's pose to the object at once, so the die has its resting place before
    // the first physics step.
    die.SetBody(body);
    return die;
}

void Shadow(const DicesLayout& L, engine::Runtime& runtime, engine::SceneObject& group, Dice& die,
            app::GamePictures& pictures) {
    engine::SceneObject& object = runtime.CreateObject(die.GetObject().GetName() + " shadow", &group);
    // The quad lies in its object's x-y plane: turned to lie on the board.
    object.GetTransform().SetLocalEulerAngles({90, 0, 0});
    engine::QuadRenderer& quad = object.AddComponent<engine::QuadRenderer>();
    quad.material = {engine::Color::White(), Drawn(pictures, kShadow, L.shadowDrawSize)};
    quad.layer = L.layer;
    quad.gridCells = 1;
    DieShadow& shadow = object.AddComponent<DieShadow>();
    shadow.die = die;
    shadow.quad = quad;
}

} // namespace

// The same half turn takes x to -x, so nothing is mirrored. The scale is a die's side in world
// units: at 0.01 per board unit, 76 becomes 0.76.
DicesPlacement DicesPlacement::OnBoard(Vector3 boardCentre, float worldPerBoardUnit) {
    // Turns y to -z and z to -y: half a turn about the axis between them.
    return {boardCentre, engine::Quaternion::AngleAxis(180, {0, 1, -1}),
            DicesBuilder::kLayout.dieSide * worldPerBoardUnit};
}

// Takes 1 to 6 and returns a point in the die's own frame, half a unit from its centre.
Vector3 DicesBuilder::FaceCentre(int face) {
    // Opposite faces add up to seven.
    static constexpr Vector3 kCentres[6] = {{0, 0.5f, 0},  {0, 0, 0.5f},  {0.5f, 0, 0},
                                            {-0.5f, 0, 0}, {0, 0, -0.5f}, {0, -0.5f, 0}};
    return kCentres[face - 1];
}

Dices& DicesBuilder::Build(engine::Runtime& runtime, const DicesPlacement& placement, app::GamePictures& pictures,
                           const DicesLayout& L) {
    engine::SceneObject& group = runtime.CreateObject("dice");
    engine::Transform& frame = group.GetTransform();
    frame.SetPosition(placement.position);
    frame.SetRotation(placement.rotation);
    frame.SetLocalScale({placement.scale, placement.scale, placement.scale});
    engine::PhysicsWorld& world =
        group.AddComponent<engine::PhysicsWorldComponent>(Vector3{0, -L.gravity, 0}).GetWorld();
    FloorAndWalls(L, world);

    Dices& dices = group.AddComponent<Dices>();
    engine::SceneObject& origin = runtime.CreateObject("throw origin", &group);
    // At 6.2, the z draws of -5 to -4.3 start the dice between 1.2 and 1.9, well within the kept
    // square.
    origin.GetTransform().SetLocalPosition({0, 0, L.throwOriginZ});
    dices.cam = origin;
    dices.boardCollider = runtime.CreateObject("board collider", &group);
    float half = KeptHalfSide(L);
    // Taken from the same half side as the walls, so the dice are held 0.9 short of them.
    dices.minX = dices.minZ = -half;
    dices.maxX = dices.maxZ = half;
    for (int index = 0; index < L.dice; ++index) {
        Dice& die = Die(L, runtime, group, world, index, pictures);
        Shadow(L, runtime, group, die, pictures);
        dices.dices.emplace_back(die);
    }
    group.SetActive(false);
    return dices;
}

} // namespace match
