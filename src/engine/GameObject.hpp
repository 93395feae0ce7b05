// SPDX-License-Identifier: MIT
#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Pool.hpp"
#include "engine/Ref.hpp"

namespace engine {

class World;

namespace detail {
std::uint32_t NewComponentTypeSlot();
// Every component class gets a small number the first time one is added, so that asking an object
// for a component by type is a table look-up rather than a cast per component.
template <typename T>
std::uint32_t ComponentTypeSlot() {
    static const std::uint32_t slot = NewComponentTypeSlot();
    return slot;
}
// Whether T leaves Update as Component has it, so the world need not call it; a class that hides its
// Update from this test counts as one that updates.
template <typename T>
constexpr bool kKeepsBaseUpdate = requires {
    requires std::same_as<decltype(&T::Update), void (Component::*)()>;
};
}  // namespace detail

// A scene object: a node of the scene tree with a transform (local position and scale; the game needs
// no rotation), a name, a tag, an active flag and components. The world owns it.
class GameObject : public Pooled {
  public:
    using ChildList = std::vector<GameObject*, PoolAllocator<GameObject*>>;
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    World& world() const { return *world_; }
    ObjectHandle handle() const { return handle_; }
    bool destroyed() const { return destroyed_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // The stable id of the template this object was made from, 0 for objects built directly.
    int templateId() const { return templateId_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Hiding an object disables its components and ends the timed sequences they host.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const ChildList& children() const { return children_; }
    // Refused when it would make a loop or when either object is destroyed.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    GameObject* FindChild(std::string_view name) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        localScale_ = s;
        Moved();
    }
    // Worked out once after this object or an ancestor moved, and kept until one moves again: a
    // subtree that stands still answers without climbing its ancestors.
    Vec3 position() const {
        if (placementStale_) Place();
        return worldPosition_;
    }
    void setPosition(Vec3 world);
    Vec3 lossyScale() const {
        if (placementStale_) Place();
        return worldScale_;
    }

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Component& base = ref;
        base.typeSlot_ = detail::ComponentTypeSlot<T>();
        base.updates_ = !detail::kKeepsBaseUpdate<T>;
        Attach(std::move(component));
        return ref;
    }

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (IsA<T>(*c)) return Downcast<T>(c.get());
        }
        return nullptr;
    }

    // Depth first, this object first; hidden objects are searched only when asked.
    template <typename T>
    T* GetComponentInChildren(bool includeHidden = false) const {
        if (!includeHidden && !activeInHierarchy()) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const GameObject* child : children_) {
            if (auto* found = child->GetComponentInChildren<T>(includeHidden)) return found;
        }
        return nullptr;
    }

    const ComponentList& components() const { return components_; }

    // The component as a T, or null: what a dynamic_cast would say, without a cast after the first.
    template <typename T>
    static T* As(Component* component) {
        return component != nullptr && IsA<T>(*component) ? Downcast<T>(component) : nullptr;
    }

  private:
    friend class World;
    GameObject(World& world, ObjectHandle handle, std::string name);
    void Attach(std::unique_ptr<Component> component);
    // The world placement of this object and all below it is to be worked out again. A stale object's
    // descendants are all stale, so the marking stops where it finds one.
    void Moved() {
        if (!placementStale_) MarkStale();
    }
    void MarkStale();
    void Place() const;

    // Answers once per pair of classes with a cast and remembers it. The game runs on one thread.
    template <typename T>
    static bool IsA(const Component& component) {
        if constexpr (std::is_convertible_v<const Component*, const T*>) return true;
        static std::vector<signed char> answers;  // by the component's class: -1 not yet asked
        const std::uint32_t slot = component.typeSlot_;
        if (slot == 0) return dynamic_cast<const T*>(&component) != nullptr;
        // With room for the classes numbered after it, so that one first asked about in the middle of
        // play does not allocate in a frame.
        if (slot >= answers.size()) answers.resize(slot + kTypeSlotsAhead, -1);
        if (answers[slot] < 0) answers[slot] = dynamic_cast<const T*>(&component) != nullptr ? 1 : 0;
        return answers[slot] == 1;
    }
    static constexpr std::uint32_t kTypeSlotsAhead = 64;
    template <typename T>
    static T* Downcast(Component* component) {
        if constexpr (requires { static_cast<T*>(component); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    World* world_;
    ObjectHandle handle_;
    std::string name_;
    std::string tag_ = "Untagged";
    int templateId_ = 0;
    bool activeSelf_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    std::uint64_t serial_ = 0;  // creation order, which decides between overlapping colliders
    GameObject* parent_ = nullptr;
    ChildList children_;
    Vec3 localPosition_;
    Vec3 localScale_ = Vec3::One();
    // The placement position() and lossyScale() give, composed from the root down exactly as a walk of
    // the tree composes it, valid while placementStale_ is false.
    mutable Vec3 worldPosition_;
    mutable Vec3 worldScale_ = Vec3::One();
    mutable bool placementStale_ = true;
    ComponentList components_;
};

}  // namespace engine
