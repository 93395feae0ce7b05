// SPDX-License-Identifier: MIT
#include "engine/GameObject.hpp"

#include <algorithm>

#include "engine/World.hpp"

namespace engine {

namespace detail {
// Keeps objects in a tree and derives each one's active state and world placement from its
// ancestors. Changes of position or parent mark the cached placement stale, and Place works it out
// again, stale parents first. The World is told when the tree changes, when an object joins or
// leaves the roots, and when its effective activity flips.
std::uint32_t NewComponentTypeSlot() {
    // Slot 0 stays free for a component whose class was never numbered.
    static std::uint32_t last = 0;
    return ++last;
}
}  // namespace detail

GameObject::GameObject(World& world, ObjectHandle handle, std::string name)
    : world_(&world), handle_(handle), name_(std::move(name)) {}

GameObject::~GameObject() = default;

// One inactive ancestor is enough to make the whole subtree inactive, whatever its own flags say.
bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
        if (!o->activeSelf_) return false;
    }
    return !destroyed_;
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    // Compared before and after the flip: under an inactive parent both are false, and nothing is
    // propagated.
    const bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    world_->TreeChanged();
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) world_->PropagateActive(*this, nowActive);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_ || destroyed_ || (parent != nullptr && parent->destroyed_)) return;
    // A parent inside this object's own subtree would make the tree a loop.
    for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
        if (p == this) return;
    }
    // Taken before the parent changes, since all three depend on the old ancestors.
    const Vec3 worldPosition = position();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = activeInHierarchy();
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
    } else {
        world_->LeftRoots(*this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        world_->BecameRoot(*this);
    }
    world_->TreeChanged();
    Moved();
    if (keepWorldPosition) {
        setPosition(worldPosition);
        localScale_ = parent_ != nullptr ? Vec3::Divide(worldScale, parent_->lossyScale()) : worldScale;
    }
    const bool nowActive = activeInHierarchy();
    if (wasActive != nowActive) world_->PropagateActive(*this, nowActive);
}

// Looks at direct children only; among equal names the first in order wins.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

void GameObject::MarkStale() {
    placementStale_ = true;
    // Children build their placement on this one, so theirs goes stale too.
    for (GameObject* child : children_) child->Moved();
}

void GameObject::Place() const {
    if (parent_ == nullptr) {
        worldPosition_ = localPosition_;
        worldScale_ = localScale_;
    } else {
        // Climbs only as far as the placements are stale.
        if (parent_->placementStale_) parent_->Place();
        worldPosition_ = parent_->worldPosition_ + Vec3::Scale(parent_->worldScale_, localPosition_);
        worldScale_ = Vec3::Scale(parent_->worldScale_, localScale_);
    }
    placementStale_ = false;
}

void GameObject::setPosition(Vec3 world) {
    // The inverse of Place: for world x 10 under a parent at 4 with scale 2, local x is 3, and 4 +
    // 2 * 3 gives 10 again.
    localPosition_ =
        parent_ == nullptr ? world : Vec3::Divide(world - parent_->position(), parent_->lossyScale());
    Moved();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    world_->Attach(*this, std::move(component));
}

}  // namespace engine
