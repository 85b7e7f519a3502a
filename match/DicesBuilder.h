#pragma once
// The dice group template: the group's object (its own physics world, the
// board's floor and low invisible walls round the box the dice are kept
// over), two white dice with their six face markers and triggers, and a
// soft shadow under each, placed from the table below. The group's frame
// has y up from the board and the viewer's side towards +z; one unit is a
// die's side.

#include "app/GamePictures.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBox.h"
#include "engine/runtime/Quaternion.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Vector3.h"
#include "match/Dices.h"

namespace match {

struct DicesLayout {
    int dice = 2;
    // A die's side, in board units (a tile is 100 wide).
    float dieSide = 76;
    // Half the side of the square the dice are kept over, in board units
    // from the board's centre: inside the ring of tiles.
    float keepInside = 380;
    float wallHeight = 40;
    // Gravity in die sides per second squared: a die falls its drop height
    // in under a second and rests about 1.7 s after the throw.
    float gravity = 40;
    // Bouncy enough and slow enough to lose its spin that each face comes
    // up about as often as any other (measured over seeded throws).
    engine::RigidBoxSettings body{
        .friction = 0.6f, .restitution = 0.4f, .linearDamping = 0.35f, .angularDamping = 0.3f, .maxAngularSpeed = 15};
    engine::SurfaceSettings floor{.friction = 0.7f, .restitution = 0.3f};
    // The throw's horizontal origin, towards the viewer from the board's
    // centre (in die sides): the drop ranges then start the dice over the
    // middle of the board, a little towards the viewer.
    float throwOriginZ = 6.2f;
    // Where the dice rest before the first throw, x apart on the board's centre.
    float restApart = 1.4f;
    // A face marker's trigger: thin, nearly as wide as the face (half sizes).
    float faceTriggerWidth = 0.4f;
    float faceTriggerDepth = 0.04f;
    // The size a face picture and a shadow are drawn at, in canvas units
    // (twice a die's size on screen at the reference canvas).
    float faceDrawSize = 128;
    float shadowDrawSize = 64;
    int layer = 1;
};

// Where the group's frame lies in the world.
struct DicesPlacement {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float scale = 1;

    // On a board drawn in its object's x-y plane with pieces standing
    // towards -z and the viewer's side towards -y (the board view's world),
    // centred at `boardCentre`, `worldPerBoardUnit` world units to a board unit.
    static DicesPlacement OnBoard(engine::Vector3 boardCentre, float worldPerBoardUnit);
};

class DicesBuilder {
public:
    static constexpr DicesLayout kLayout{};
    // The face each box side shows, in side order (right, left, top, bottom, back, front).
    static constexpr int kSideFaces[6] = {3, 4, 1, 6, 2, 5};

    // Makes the group, hidden, in the active scene; the pictures draw the
    // faces and the shadows.
    static Dices& Build(engine::Runtime& runtime, const DicesPlacement& placement, app::GamePictures& pictures,
                        const DicesLayout& layout = kLayout);

    // Where marker i (the face showing i + 1) stands on a unit die.
    static engine::Vector3 FaceCentre(int face);
};

} // namespace match
