// SPDX-License-Identifier: MIT
#include "engine/Component.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace engine {

// Forwards a component's requests to the world of its owner, which runs its sequences and
// scheduled calls, while the enabled and asleep flags stay in the component. The world is reached
// through owner_, so the owner must be set first.
World& Component::world() const {
    return owner_->world();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    world().TreeChanged();
    // Under an inactive owner only the flag changes, and neither notification is sent.
    if (!owner_->activeInHierarchy()) return;
    if (enabled) {
        world().NotifyEnabled(*this);
    } else {
        world().NotifyDisabled(*this, false);
    }
}

void Component::SleepUpdates() {
    // Repeated calls stop here, so the world hears only of real changes.
    if (asleep_) return;
    asleep_ = true;
    world().UpdaterChanged(*this);
}

void Component::WakeUpdates() {
    if (!asleep_) return;
    asleep_ = false;
    world().UpdaterChanged(*this);
}

CoroutineId Component::StartCoroutine(Co sequence) {
    return world().StartSequence(*this, std::move(sequence));
}
void Component::StopCoroutine(CoroutineId id) {
    // StopAllCoroutines passes zero to mean every sequence of this component, so a zero id must
    // not get through.
    if (id != 0) world().StopSequences(*this, id);
}
void Component::StopAllCoroutines() {
    world().StopSequences(*this, 0);
}

void Component::ScheduleCall(const InvokeKey& key, InvokedCall call, float delay) {
    world().ScheduleCall(*this, key, call, delay);
}
void Component::CancelCalls(const InvokeKey* key) {
    world().CancelCalls(*this, key);
}
bool Component::HasCoroutines() const {
    return world().HasSequences(*this);
}
bool Component::HasCall(const InvokeKey& key) const {
    return world().HasCall(*this, key);
}

}  // namespace engine
