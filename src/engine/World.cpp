// SPDX-License-Identifier: MIT
#include "engine/World.hpp"

#include <algorithm>

#include "engine/Collider.hpp"

namespace engine {

namespace {
// Handles are process-wide, so a reference kept across a scene load or in a static reads as empty
// rather than dangling. Slot 0 is never used: a zero handle means no object.
using detail::HandleSlot;
std::vector<HandleSlot>& Slots() {
    static std::vector<HandleSlot> slots(1);
    return slots;
}
std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

ObjectHandle Claim(GameObject* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
        detail::handleSlots = slots.data();
        detail::handleSlotCount = static_cast<std::uint32_t>(slots.size());
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

// The handle goes dead at once; the slot is reused only after the object's memory is gone.
void Retire(ObjectHandle handle) {
    auto& slot = Slots()[handle.index];
    slot.object = nullptr;
    ++slot.generation;
}

}  // namespace

namespace detail {
double WorldTime(const World& world) {
    return world.time();
}
std::int64_t WorldFrame(const World& world) {
    return world.frame();
}
}  // namespace detail

World::World(Services services, std::uint64_t seed) : services_(services), random_(seed) {
    TreeChanged();
    // Room for what a busy board destroys in one frame many times over, so that ending a frame never
    // allocates for it.
    constexpr std::size_t kDestroysInAFrame = 256;
    destroyAtEndOfFrame_.reserve(kDestroysInAFrame);
    doomed_.reserve(kDestroysInAFrame);
    destroyedObjects_.reserve(kDestroysInAFrame);
}

World::~World() {
    // By index: a sequence's locals may start another one as they are destroyed.
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (Co::Handle handle = std::exchange(sequences_[i].handle, {})) handle.destroy();
    }
    sequences_.clear();
    for (GameObject* root : Roots()) DestroyNow(*root);
    // An OnDestroy may have made objects on the way out; they go too, so that no reference outlives them.
    for (std::size_t i = 0; i < objects_.size(); ++i) DestroyNow(*objects_[i]);
    for (auto& object : objects_) FreeSlots().push_back(object->handle_.index);
    roots_.clear();
    objects_.clear();
}

// ---------------------------------------------------------------- objects

void World::TreeChanged() {
    static std::uint64_t lastStamp = 0;
    treeStamp_ = ++lastStamp;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, {}, std::move(name)));
    object->handle_ = Claim(object.get());
    object->serial_ = ++lastObjectSerial_;
    GameObject& ref = *object;
    objects_.push_back(std::move(object));
    roots_.push_back(&ref);
    TreeChanged();
    if (parent != nullptr) ref.SetParent(parent, false);
    return ref;
}

void World::RegisterTemplate(int instanceID, std::string name, TemplateBuilder builder) {
    templates_[instanceID] = Template{std::move(name), std::move(builder)};
}

TemplateRef World::FindTemplate(std::string_view name) const {
    for (const auto& [id, entry] : templates_) {
        if (entry.name == name) return TemplateRef{id};
    }
    return {};
}

std::string_view World::TemplateName(TemplateRef ref) const {
    const auto it = templates_.find(ref.instanceID);
    return it == templates_.end() ? std::string_view{} : std::string_view{it->second.name};
}

GameObject* World::Instantiate(TemplateRef ref, GameObject* parent) {
    return Build(ref, parent, std::nullopt);
}

GameObject* World::Instantiate(TemplateRef ref, GameObject* parent, Vec3 worldPosition) {
    return Build(ref, parent, worldPosition);
}

GameObject* World::Build(TemplateRef ref, GameObject* parent, std::optional<Vec3> worldPosition) {
    const auto it = templates_.find(ref.instanceID);
    if (it == templates_.end()) return nullptr;
    BeginBuild();
    GameObject& root = CreateObject(it->second.name, parent);
    root.templateId_ = ref.instanceID;
    it->second.builder(root);
    // Placed before the tree wakes, so its components see where they stand.
    if (worldPosition) root.setPosition(*worldPosition);
    EndBuild();
    return root.destroyed() ? nullptr : &root;
}

GameObject* World::Instantiate(std::string_view templateName, GameObject* parent) {
    return Instantiate(FindTemplate(templateName), parent);
}

void World::Destroy(GameObject& object) {
    destroyAtEndOfFrame_.push_back(object.handle());
}

void World::Destroy(GameObject& object, float delay) {
    if (delay <= 0.0f) {
        Destroy(object);
    } else {
        delayedDestroys_.push_back({object.handle(), time_ + delay});
    }
}

void World::DestroyImmediate(GameObject& object) {
    DestroyNow(object);
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_ != nullptr) root = root->parent_;
    root->persistent_ = true;
}

GameObject* World::Find(std::string_view name) const {
    for (const auto& object : objects_) {
        if (!object->destroyed_ && object->name_ == name && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAll(std::string_view name, bool includeHidden) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (object->destroyed_ || object->name_ != name) continue;
        if (includeHidden || object->activeInHierarchy()) found.push_back(object.get());
    }
    return found;
}

std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> roots;
    for (GameObject* root : roots_) {
        if (!root->destroyed_) roots.push_back(root);
    }
    return roots;
}

// The list stays in creation order, the order every walk of the scene has always had.
void World::BecameRoot(GameObject& object) {
    const auto at =
        std::lower_bound(roots_.begin(), roots_.end(), object.serial_,
                         [](const GameObject* root, std::uint64_t serial) { return root->serial_ < serial; });
    roots_.insert(at, &object);
}

void World::LeftRoots(GameObject& object) {
    const auto at =
        std::lower_bound(roots_.begin(), roots_.end(), object.serial_,
                         [](const GameObject* root, std::uint64_t serial) { return root->serial_ < serial; });
    if (at != roots_.end() && *at == &object) roots_.erase(at);
}

void World::Attach(GameObject& object, std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.owner_ = &object;
    object.components_.push_back(std::move(component));
    TreeChanged();
    if (object.destroyed_) {
        // The object's memory goes at the end of the frame, so the frame loop must never reach this one.
        ref.destroyed_ = true;
        return;
    }
    if (ref.updates_) {
        updaters_.push_back(&ref);
        UpdaterChanged(ref);
    }
    if (GameObject::IsA<Collider>(ref)) colliders_.push_back(static_cast<Collider*>(&ref));
    if (buildDepth_ > 0) {
        building_.push_back(&ref);
    } else if (object.activeInHierarchy()) {
        Wake(ref);
    }
}

void World::EndBuild() {
    if (--buildDepth_ > 0) return;
    ScratchLists<Component*>::Lease waking(componentLists_);
    waking->swap(building_);
    for (Component* component : *waking) {
        if (!component->destroyed_ && component->owner_->activeInHierarchy()) Wake(*component);
    }
}

void World::Wake(Component& component) {
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    NotifyEnabled(component);
}

void World::NotifyEnabled(Component& component) {
    if (!component.awoken_) {
        // Enabling a component in an open build must not wake it before its siblings exist.
        if (buildDepth_ > 0) {
            building_.push_back(&component);
        } else {
            Wake(component);
        }
        return;
    }
    if (component.destroyed_ || component.enabledNotified_ || !component.enabled_ ||
        !component.owner_->activeInHierarchy()) {
        return;
    }
    component.enabledNotified_ = true;
    UpdaterChanged(component);
    component.OnEnable();
    if (!component.started_) pendingStart_.emplace_back(&component);
}

void World::NotifyDisabled(Component& component, bool hidden) {
    if (component.enabledNotified_) {
        component.enabledNotified_ = false;
        UpdaterChanged(component);
        component.OnDisable();
        component.listens_.clear();
    }
    if (hidden) StopSequences(component, 0);
}

void World::PropagateActive(GameObject& object, bool active) {
    ++shownChanges_;
    TreeChanged();
    if (buildDepth_ > 0 && active) {
        for (const auto& component : object.components_) building_.push_back(component.get());
    } else {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            Component& component = *object.components_[i];
            if (active) {
                if (object.activeInHierarchy()) NotifyEnabled(component);
            } else {
                NotifyDisabled(component, true);
            }
        }
    }
    // Walked from a copy: the hooks may reparent or destroy the children on the way.
    ScratchLists<GameObject*>::Lease children(objectLists_);
    children->assign(object.children_.begin(), object.children_.end());
    for (GameObject* child : *children) {
        if (child->activeSelf_ && !child->destroyed_) PropagateActive(*child, active);
    }
}

void World::DestroyNow(GameObject& object) {
    if (object.destroyed_) return;
    ++shownChanges_;
    TreeChanged();
    // The hooks may add components to this very object, so the loops index rather than iterate.
    if (object.activeInHierarchy()) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) {
            NotifyDisabled(*object.components_[i], true);
        }
    }
    ScratchLists<GameObject*>::Lease children(objectLists_);
    children->assign(object.children_.begin(), object.children_.end());
    for (GameObject* child : *children) DestroyNow(*child);
    object.destroyed_ = true;
    sweepDue_ = true;
    destroyedObjects_.push_back(&object);
    Retire(object.handle_);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& component = *object.components_[i];
        StopSequences(component, 0);
        CancelCalls(component, nullptr);
        component.listens_.clear();
        if (!component.destroyed_) UpdaterChanged(component);
        if (component.awoken_ && !component.destroyed_) {
            component.destroyed_ = true;
            component.OnDestroy();
        }
        component.destroyed_ = true;
    }
    if (object.parent_ != nullptr) {
        std::erase(object.parent_->children_, &object);
        object.parent_ = nullptr;
        object.Moved();
    }
}

// ---------------------------------------------------------------- scenes

void World::RegisterScene(int index, SceneBuilder builder) {
    scenes_[index] = std::move(builder);
}

void World::LoadScene(int index) {
    pendingScene_ = index;
}

void World::StartScene(int index) {
    for (GameObject* root : Roots()) {
        if (!root->persistent_) DestroyNow(*root);
    }
    const auto it = scenes_.find(index);
    if (it == scenes_.end()) return;
    activeScene_ = index;
    BeginBuild();
    it->second(*this);
    EndBuild();
}

// ---------------------------------------------------------------- frame

void World::Step(float dt) {
    ++frame_;
    lastStep_ = dt;
    deltaTime_ = dt * timeScale_;
    time_ += deltaTime_;
    beforePointer.Raise();
    DispatchPointer();
    RunStarts();
    RunUpdates();
    RunScheduledCalls();
    if (timeScale_ > 0.0f) RunSequences();
    tweens_.Step(deltaTime_);
    FinishFrame();
}

void World::RunStarts() {
    // Objects made in a Start also start before anything's first Update.
    while (!pendingStart_.empty()) {
        ScratchLists<Ref<Component>>::Lease starting(startLists_);
        starting->swap(pendingStart_);
        for (const auto& ref : *starting) {
            Component* component = ref.get();
            if (component == nullptr || component->destroyed_ || component->started_) continue;
            if (!component->enabledNotified_) continue;  // hidden again before its first frame
            component->started_ = true;
            UpdaterChanged(*component);
            component->Start();
        }
    }
}

void World::FindLiveUpdaters() {
    liveUpdaters_.clear();
    for (std::size_t i = 0; i < updaters_.size(); ++i) {
        if (WouldUpdate(*updaters_[i])) liveUpdaters_.push_back(static_cast<std::uint32_t>(i));
    }
    liveUpdatersAt_ = updaterChanges_;
}

void World::RunUpdates() {
    const std::size_t count = updaters_.size();
    if (liveUpdatersAt_ != updaterChanges_) FindLiveUpdaters();
    // Most updates do next to nothing, and the loop would mostly wait for each component to be loaded:
    // those a few places on are asked for meanwhile.
    constexpr std::size_t kAhead = 8;
    const std::size_t live = liveUpdaters_.size();
    for (std::size_t k = 0; k < live; ++k) {
        if (k + kAhead < live) __builtin_prefetch(updaters_[liveUpdaters_[k + kAhead]]);
        const std::size_t i = liveUpdaters_[k];
        Component* component = updaters_[i];
        if (WouldUpdate(*component)) component->Update();
        if (liveUpdatersAt_ == updaterChanges_) continue;
        // An update showed, hid, made or destroyed an updater: the rest of this frame looks at every one
        // after this, as they stand now.
        for (std::size_t j = i + 1; j < count; ++j) {
            if (j + kAhead < count) __builtin_prefetch(updaters_[j + kAhead]);
            if (Component* later = updaters_[j]; WouldUpdate(*later)) later->Update();
        }
        return;
    }
}

void World::FinishFrame() {
    for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
        if (time_ + kTimeEpsilon >= delayedDestroys_[i].due) {
            destroyAtEndOfFrame_.push_back(delayedDestroys_[i].object);
        }
    }
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return time_ + kTimeEpsilon >= d.due; });
    while (!destroyAtEndOfFrame_.empty()) {
        doomed_.swap(destroyAtEndOfFrame_);
        for (ObjectHandle handle : doomed_) {
            if (GameObject* object = handle.Get()) DestroyNow(*object);
        }
        doomed_.clear();
    }
    if (pendingScene_ >= 0) StartScene(std::exchange(pendingScene_, -1));
    if (sweepDue_) Sweep();
    input_.EndFrame();
}

void World::Sweep() {
    sweepDue_ = false;
    // The live list holds places in updaters_, which move when any go.
    if (std::erase_if(updaters_, [](const Component* c) { return c->destroyed_; }) > 0) ++updaterChanges_;
    std::erase_if(colliders_, [](const Collider* c) { return c->destroyed_; });
    // In creation order, as objects_ is: then the destroyed ones are found there by address in one pass
    // from the first of them, reading none of the objects that stay but the few a search looks at.
    std::sort(destroyedObjects_.begin(), destroyedObjects_.end(),
              [](const GameObject* a, const GameObject* b) { return a->serial_ < b->serial_; });
    for (const GameObject* object : destroyedObjects_) FreeSlots().push_back(object->handle_.index);
    std::erase_if(roots_, [](const GameObject* root) { return root->destroyed_; });
    if (destroyedObjects_.empty()) return;
    const auto firstGone =
        std::lower_bound(objects_.begin(), objects_.end(), destroyedObjects_.front()->serial_,
                         [](const std::unique_ptr<GameObject>& object, std::uint64_t serial) {
                             return object->serial_ < serial;
                         });
    const std::size_t count = objects_.size();
    const std::size_t gone = destroyedObjects_.size();
    std::size_t next = 0;
    std::size_t kept = static_cast<std::size_t>(firstGone - objects_.begin());
    for (std::size_t i = kept; i < count; ++i) {
        if (next < gone && objects_[i].get() == destroyedObjects_[next]) {
            ++next;
            continue;
        }
        objects_[kept++] = std::move(objects_[i]);
    }
    objects_.resize(kept);
    destroyedObjects_.clear();
}

void World::LogLine(std::string_view line) {
    if (services_.log != nullptr) services_.log->Write(line);
}

// ---------------------------------------------------------------- pointer

GameObject* World::TopColliderAt(Vec3 worldPosition) const {
    GameObject* best = nullptr;
    int bestOrder = 0;
    // Among equal orders a later object lies on top of an earlier one.
    for (const Collider* collider : colliders_) {
        if (!collider->isActiveAndEnabled() || !collider->Contains(worldPosition)) continue;
        GameObject& object = collider->gameObject();
        if (best == nullptr || collider->order > bestOrder ||
            (collider->order == bestOrder && object.serial_ >= best->serial_)) {
            best = &object;
            bestOrder = collider->order;
        }
    }
    return best;
}

void World::SendToComponents(GameObject& object, void (Component::*hook)()) {
    const Ref<GameObject> alive(&object);
    for (std::size_t i = 0; i < object.components_.size() && alive; ++i) {
        Component& component = *object.components_[i];
        if (component.isActiveAndEnabled()) (component.*hook)();
    }
}

void World::ReleasePointerCapture() {
    if (GameObject* target = pointerCapture_.get()) {
        SendToComponents(*target, input_.pointerCancelledThisFrame() ? &Component::OnPointerCancel
                                                                     : &Component::OnPointerUp);
    }
    pointerCapture_ = nullptr;
}

void World::DispatchPointer() {
    const bool pressed = input_.pointerPressedThisFrame();
    const bool released = input_.pointerReleasedThisFrame();
    const bool held = input_.pointerHeld();
    // The input flags lose the order of a frame's events; whether the pointer was held before tells it
    // back. A press held from an earlier frame ends before a new one in this frame begins.
    if (pointerWasHeld_ && released) ReleasePointerCapture();
    if (pressed) {
        pointerCapture_ = TopColliderAt(input_.pointerPosition());
        if (GameObject* target = pointerCapture_.get()) SendToComponents(*target, &Component::OnPointerDown);
        if (!held) ReleasePointerCapture();  // a tap within the frame
    } else if (held) {
        if (GameObject* target = pointerCapture_.get()) SendToComponents(*target, &Component::OnPointerDrag);
    }
    pointerWasHeld_ = held;
}

void World::Click(GameObject& object) {
    SendToComponents(object, &Component::OnPointerDown);
    SendToComponents(object, &Component::OnPointerUp);
}

}  // namespace engine
