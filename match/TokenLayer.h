#pragma once
// Where the tokens stand: the holder of every token that walks or stands
// alone on its tile, and the spare layouts that stand several tokens side by
// side on one tile (along the tile, towards the board's centre). A spare
// layout is free again only once it holds no token at all.

#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Prefab.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/SceneObject.h"
#include "engine/runtime/Transform.h"

namespace match {

class GUIPlayer;

class TokenLayer : public engine::Component {
public:
    // ---- Set when the scene is built (GUIBoardBuilder)
    engine::Ref<engine::SceneObject> playersLayout;
    std::vector<engine::Ref<engine::SceneObject>> layoutPlayerToken;

    // Makes a token from the template under the holder, at local scale 1.
    GUIPlayer& MakeToken(const engine::Prefab& prefab);
    // Back under the holder, where it stands.
    void PutBack(GUIPlayer& token);
    // The first spare layout without tokens, or null.
    engine::SceneObject* FreeLayout() const;
    // Stands the tokens side by side on the tile view in the first free
    // spare layout; false (nothing moved) when every one is in use.
    bool StandTogether(const std::vector<GUIPlayer*>& tokens, const engine::Transform& tileView);
};

} // namespace match
