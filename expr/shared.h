// Shared ownership of an immutable value, for the nodes of trees and lists. For one thread only.
// Unlike std::shared_ptr, it releases a chain of any length in constant stack space.
#pragma once

#include <cstddef>
#include <utility>

namespace vell {

template <class T>
class shared {
public:
    // Holds nothing.
    shared() = default;

    template <class... Fields>
    static shared make(Fields&&... fields) {
        shared result;
        result.node_ = new node{{1}, T{std::forward<Fields>(fields)...}};
        return result;
    }

    shared(const shared& other) noexcept : node_(other.node_) {
        if (node_) ++node_->owners;
    }
    shared(shared&& other) noexcept : node_(std::exchange(other.node_, nullptr)) {}
    shared& operator=(shared other) noexcept {
        std::swap(node_, other.node_);
        return *this;
    }
    ~shared() {
        if (node_ && --node_->owners == 0) release(node_);
    }

    explicit operator bool() const { return node_ != nullptr; }
    const T& operator*() const { return node_->value; }
    const T* operator->() const { return &node_->value; }

private:
    struct node {
        union {
            std::size_t owners;
            node* next_dead;
        };
        T value;
    };

    // Deleting a node releases its children from inside that call. They only join a list, which
    // the outermost call works off. The list runs through the dead nodes themselves, so releasing
    // needs no memory and is safe while a failed allocation unwinds.
    [[gnu::noinline]] static void release(node* dead) noexcept {
        static node* waiting = nullptr;
        static bool deleting = false;
        dead->next_dead = std::exchange(waiting, dead);
        if (deleting) return;
        deleting = true;
        while (waiting) delete std::exchange(waiting, waiting->next_dead);
        deleting = false;
    }

    node* node_ = nullptr;
};

}  // namespace vell
