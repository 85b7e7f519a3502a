#pragma once
// Makes the match notices under the screen canvas: the notices dialog that
// stays shown, and its ten panels in NoticePanel order (each hidden, with
// its texts, buttons and animator), placed from the layout table in the
// source file. The panels' scene-bound buttons close the turn banner, the
// bail question and the trade result.

#include "popups/DialogParts.h"
#include "popups/NotificationsPopUp.h"

namespace popups {

class MatchScreen;

class NotificationsPopUpBuilder {
public:
    static NotificationsPopUp& Build(engine::SceneObject& canvas, DialogParts& parts, MatchScreen& screen);
};

} // namespace popups
