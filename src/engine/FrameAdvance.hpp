// SPDX-License-Identifier: MIT
#pragma once

namespace engine {

class World;
class Recorder;

// Moves a world on by `elapsed` seconds of wall time, as a frame loop that sleeps on a still board
// does. Frames in which nothing is due only move the clock, `stride` at a time, so time slept on a
// still board passes in whole; a frame with work takes at most `longestStep`, so a stall is no jump.
// A recording notes each frame's length, still or not, so that a replay steps through the same frames.
void AdvanceFrame(World& world, double elapsed, double stride, float longestStep,
                  Recorder* recorder = nullptr);

// How long, in wall seconds, a loop may sleep after a frame that showed nothing new before the world
// has anything due: 0 when the next frame has work, infinity when only input can wake it.
double SecondsUntilDue(const World& world);

}  // namespace engine
