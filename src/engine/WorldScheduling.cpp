// SPDX-License-Identifier: MIT
#include <algorithm>
#include <utility>

#include "engine/World.hpp"

// Timed sequences and scheduled calls: what a component starts now and the frame loop finishes later.

namespace engine {

// Keeps two lists, coroutine sequences and delayed calls, which components add to and a pass over
// each list works off. A new sequence runs to its first wait at once. Both passes fix the list's
// length first and skip entries set in the current frame, so work added during a pass waits for a
// later one. Stopping and cancelling leave the entry in place and raise sequenceEnded_ or
// callEnded_; the end of a pass then drops the dead entries.
void World::RunScheduledCalls() {
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (calls_[i].done || calls_[i].owner.Get() == nullptr) {
            callEnded_ = true;
            continue;
        }
        if (calls_[i].setInFrame >= frame_) continue;
        if (time_ + kTimeEpsilon < calls_[i].due) continue;
        // Marked before the call runs, so HasCall asked from inside it no longer counts this
        // entry, and a call that schedules itself again gets a fresh one.
        calls_[i].done = true;
        callEnded_ = true;
        // Copied out first: the call may schedule others, which moves the list.
        Component& host = *calls_[i].host;
        const InvokeKey key = calls_[i].key;
        calls_[i].call(host, key);
    }
    // Most frames end no call: the list is left as it is then, not searched for ones to drop.
    if (!std::exchange(callEnded_, false)) return;
    std::erase_if(calls_, [](const ScheduledCall& c) { return c.done || c.owner.Get() == nullptr; });
}

void World::RunSequences() {
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Sequence& sequence = sequences_[i];
        if (sequence.dead) continue;
        if (sequence.owner.Get() == nullptr) {
            Kill(sequence);
            continue;
        }
        const WaitState& wait = sequence.handle.promise().wait;
        // A wait set in frame 10 is first looked at in frame 11, however short it is.
        if (wait.setInFrame >= frame_) continue;
        bool ready = false;
        switch (wait.kind) {
            case WaitState::Kind::None:
            case WaitState::Kind::NextFrame:
                ready = true;
                break;
            case WaitState::Kind::Seconds:
                ready = time_ + kTimeEpsilon >= wait.due;
                break;
            case WaitState::Kind::Until:
                ready = !wait.condition || wait.condition();
                break;
        }
        if (ready && !sequence.dead) Resume(sequence);
    }
    if (!std::exchange(sequenceEnded_, false)) return;
    // A sequence stopped while it runs keeps its entry until Resume has destroyed its coroutine.
    std::erase_if(sequences_, [](const Sequence& s) { return s.dead && !s.running; });
}

// ---------------------------------------------------------------- timed sequences

CoroutineId World::StartSequence(Component& host, Co sequence) {
    Co::Handle handle = sequence.Release();
    // 0 means that nothing was started, while StopSequences reads an id of 0 as all of the host's
    // sequences.
    if (!handle) return 0;
    if (host.destroyed_ || !host.owner_->activeInHierarchy()) {
        // A hidden or destroyed host cannot run sequences, as in the frame loop.
        handle.destroy();
        return 0;
    }
    handle.promise().world = this;
    handle.promise().wait.setInFrame = frame_;
    const CoroutineId id = ++lastSequenceId_;
    host.hostedSequence_ = true;
    sequences_.push_back(Sequence{host.owner_->handle(), &host, id, handle, false, false});
    // Runs to the first wait before the caller has the id, so the sequence may already be over on
    // return.
    Resume(sequences_.back());
    return id;
}

void World::Resume(Sequence& sequence) {
    // While this is set, Kill only marks the sequence: a coroutine must not be destroyed while it
    // is executing, so that falls to the check after the resume.
    sequence.running = true;
    sequence.handle.resume();
    sequence.running = false;
    if (sequence.dead || sequence.handle.done()) {
        sequence.handle.destroy();
        sequence.handle = {};
        sequence.dead = true;
        sequenceEnded_ = true;
    }
}

void World::Kill(Sequence& sequence) {
    if (sequence.dead) return;
    // Set before the destroy below: destructors of the sequence's locals may lead back here, and
    // then return at once.
    sequence.dead = true;
    sequenceEnded_ = true;
    if (!sequence.running) {
        sequence.handle.destroy();
        sequence.handle = {};
    }
}

void World::StopSequences(const Component& host, CoroutineId id) {
    if (!host.hostedSequence_) return;
    // By index: ending a sequence runs its locals' destructors, which may start another one.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        Sequence& sequence = sequences_[i];
        if (sequence.host == &host && (id == 0 || sequence.id == id)) Kill(sequence);
    }
}

bool World::HasSequences(const Component& host) const {
    if (!host.hostedSequence_) return false;
    return std::any_of(sequences_.begin(), sequences_.end(),
                       [&](const Sequence& s) { return !s.dead && s.host == &host; });
}

// ---------------------------------------------------------------- scheduled calls

void World::ScheduleCall(Component& host, const InvokeKey& key, Component::InvokedCall call, float delay) {
    host.scheduledCall_ = true;
    // Even with a delay of 0, the frame number holds the call back until the next frame.
    calls_.push_back({host.owner_->handle(), &host, key, call, time_ + delay, frame_, false});
}

void World::CancelCalls(const Component& host, const InvokeKey* key) {
    if (!host.scheduledCall_) return;
    // Only marks, since a running call may cancel others while RunScheduledCalls walks the list by
    // index.
    for (auto& call : calls_) {
        if (call.host == &host && (key == nullptr || call.key == *key)) {
            call.done = true;
            callEnded_ = true;
        }
    }
}

bool World::HasCall(const Component& host, const InvokeKey& key) const {
    if (!host.scheduledCall_) return false;
    return std::any_of(calls_.begin(), calls_.end(), [&](const ScheduledCall& c) {
        return !c.done && c.host == &host && c.key == key && c.owner.Get() != nullptr;
    });
}

}  // namespace engine
