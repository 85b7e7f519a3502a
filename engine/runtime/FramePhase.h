#pragma once
// The stages of a frame, in the order the frame loop runs them. Systems that
// are not components hook into a stage with Runtime::OnPhase.
//
//   PollEvents     window and device events are read and fed to Input
//   Input          button listeners and per-frame service pumps (HTTP)
//   -- fixed steps, while the accumulator holds one, each running:
//   FixedSystems   physics worlds step
//   FixedContacts  contact and trigger callbacks of that step
//                  then every component's FixedUpdate (effects advance here)
//   -- then once per frame:
//                  every component's Update
//                  routines and delayed calls that are due
//   Animators      animators and tweens advance
//   Render         the frame is drawn (not run while rendering is off)
//                  the end-of-frame queue, then destructions, then a scene load

namespace engine {

enum class FramePhase { PollEvents, Input, FixedSystems, FixedContacts, Animators, Render };

} // namespace engine
