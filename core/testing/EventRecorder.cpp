/*
 * Hooks a recorder onto every event that Game visits, and unhooks it again.
 */
#include "core/testing/EventRecorder.h"

#include "core/Game.h"

void EventRecorder::WatchAll() {
    Game::VisitEvents([this](const char* name, auto& event) { Watch(event, name); });
}

void EventRecorder::Reset() {
    connections.Clear();
    names.clear();
}
