// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

namespace engine {

// Lists a frame fills and empties again (a snapshot of an object's children to walk while hooks change
// them, the components a build wakes), handed out with the room they had last time, so the frame loop
// does not allocate. A nested walk takes a list of its own.
template <typename T>
class ScratchLists {
  public:
    class Lease {
      public:
        explicit Lease(ScratchLists& owner) : owner_(owner), list_(owner.Take()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { owner_.Give(std::move(list_)); }
        std::vector<T>& operator*() { return list_; }
        std::vector<T>* operator->() { return &list_; }

      private:
        ScratchLists& owner_;
        std::vector<T> list_;
    };

  private:
    std::vector<T> Take() {
        if (spare_.empty()) return {};
        std::vector<T> list = std::move(spare_.back());
        spare_.pop_back();
        return list;
    }
    void Give(std::vector<T>&& list) {
        list.clear();
        spare_.push_back(std::move(list));
    }
    std::vector<std::vector<T>> spare_;
};

}  // namespace engine
