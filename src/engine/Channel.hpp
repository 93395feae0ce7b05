// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// Identifies one subscription to a channel; zero means none.
using ConnectionId = std::uint64_t;

// An ordered multicast callback slot, the game's way for components to talk without holding each other.
// Subscribers run in subscription order; raising with no subscriber does nothing. Changing the list
// during a raise is safe: a subscriber added during a raise is first called by the next raise, and one
// removed during a raise is not called if it has not been reached yet (its component may be gone).
template <typename... Args>
class Channel {
  public:
    using Handler = std::function<void(Args...)>;

    Channel() = default;
    // Connections keep the channel's address, so a channel stays where it was made.
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    ConnectionId Subscribe(Handler handler) {
        const ConnectionId id = ++lastId_;
        entries_.push_back(Entry{id, std::move(handler), true});
        return id;
    }

    void Unsubscribe(ConnectionId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->id != id || !it->alive) continue;
            if (raiseDepth_ > 0) {
                it->alive = false;
            } else {
                entries_.erase(it);
            }
            return;
        }
    }

    void UnsubscribeAll() {
        if (raiseDepth_ > 0) {
            for (auto& entry : entries_) entry.alive = false;
        } else {
            entries_.clear();
        }
    }

    // Entries live in a deque so that a subscription made by a handler never moves the handler that is
    // running; dead entries are swept once the outermost raise has finished.
    void Raise(Args... args) {
        const std::size_t count = entries_.size();
        ++raiseDepth_;
        for (std::size_t i = 0; i < count; ++i) {
            if (entries_[i].alive) entries_[i].handler(args...);
        }
        if (--raiseDepth_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    }

    std::size_t SubscriberCount() const {
        std::size_t n = 0;
        for (const auto& entry : entries_) n += entry.alive ? 1 : 0;
        return n;
    }

  private:
    friend class ScopedConnection;
    struct Entry {
        ConnectionId id;
        Handler handler;
        bool alive;
    };
    std::deque<Entry> entries_;
    // Expires with the channel, so a connection that outlives it knows there is nothing to undo.
    std::shared_ptr<const bool> lifetime_ = std::make_shared<const bool>(true);
    ConnectionId lastId_ = 0;
    int raiseDepth_ = 0;
};

// Undoes a subscription when it goes out of scope, so a component cannot forget to unsubscribe. It may
// outlive the channel (a listener kept past the object that owned the channel); then it does nothing.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    template <typename... Args>
    ScopedConnection(Channel<Args...>& channel, ConnectionId id)
        : disconnect_([&channel, lifetime = std::weak_ptr<const bool>(channel.lifetime_), id] {
              if (!lifetime.expired()) channel.Unsubscribe(id);
          }) {}
    ScopedConnection(ScopedConnection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            Reset();
            disconnect_ = std::exchange(other.disconnect_, {});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { Reset(); }

    void Reset() {
        if (disconnect_) std::exchange(disconnect_, {})();
    }

  private:
    std::function<void()> disconnect_;
};

}  // namespace engine
