#pragma once

// What the special kinds keep for one life of a monster, each kind's in a struct of its own header.
#include <memory>
#include <vector>

namespace GameWorld::GameScripts::GameObjects {

/// Holds one object of each kind state type that the life has used; each is made, fresh, when first used.
class KindStates {
public:
    template <class T>
    T& get() {
        if (T* held = find<T>()) return *held;
        auto made = std::make_unique<Held<T>>();
        T& value = made->value;
        slots_.push_back({&kKey<T>, std::move(made)});
        return value;
    }
    /// What the life holds, or a fresh one when it has used none.
    template <class T>
    const T& view() const {
        static const T fresh{};
        const T* held = const_cast<KindStates*>(this)->find<T>();
        return held ? *held : fresh;
    }
    template <class T>
    T* find() {
        for (const Slot& slot : slots_) {
            if (slot.key == &kKey<T>) return &static_cast<Held<T>&>(*slot.held).value;
        }
        return nullptr;
    }
    /// The next life starts with none.
    void clear() { slots_.clear(); }

private:
    struct Base {
        virtual ~Base() = default;
    };
    template <class T>
    struct Held : Base {
        T value{};
    };
    struct Slot {
        const void* key;
        std::unique_ptr<Base> held;
    };
    template <class T>
    static inline const char kKey = 0;

    std::vector<Slot> slots_;
};

}  // namespace GameWorld::GameScripts::GameObjects
