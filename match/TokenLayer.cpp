/*
 * Moves tokens between one common holder and the spare layouts by changing their parent, so a
 * token's parent is what records where it stands. Nothing else marks a layout as taken, which
 * means that tokens must go through PutBack, or otherwise leave the layout, before it can be used
 * again.
 */
#include "match/TokenLayer.h"

#include "engine/runtime/Runtime.h"
#include "engine/ui/LayoutGroup.h"
#include "match/GUIPlayer.h"

namespace match {

GUIPlayer& TokenLayer::MakeToken(const engine::Prefab& prefab) {
    engine::SceneObject& token = GetRuntime().Instantiate(prefab, playersLayout.Get());
    token.GetTransform().SetLocalScale(engine::Vector3::One());
    return *token.GetComponent<GUIPlayer>();
}

void TokenLayer::PutBack(GUIPlayer& token) { token.GetObject().SetParent(playersLayout.Get(), true); }

engine::SceneObject* TokenLayer::FreeLayout() const {
    for (const engine::Ref<engine::SceneObject>& layout : layoutPlayerToken)
        if (layout && layout->GetChildCount() == 0) return layout.Get();
    return nullptr;
}

bool TokenLayer::StandTogether(const std::vector<GUIPlayer*>& tokens, const engine::Transform& tileView) {
    engine::SceneObject* layout = FreeLayout();
    if (!layout) return false;
    // The layout takes the tile's pose first; the tokens then get a neutral local pose and so
    // follow the tile's rotation.
    layout->GetTransform().SetPosition(tileView.GetPosition());
    layout->GetTransform().SetRotation(tileView.GetRotation());
    for (GUIPlayer* token : tokens) {
        engine::SceneObject& object = token->GetObject();
        object.SetParent(layout, false);
        object.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        object.GetTransform().SetLocalScale(engine::Vector3::One());
        object.GetTransform().SetLocalPosition({});
    }
    // Every token was just put at the same local origin, so the group is arranged once all of them
    // are in.
    if (auto* group = layout->GetComponent<engine::LayoutGroup>()) group->Arrange();
    return true;
}

} // namespace match
