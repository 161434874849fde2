#pragma once

#include <memory>

namespace Engine {

// A pointer to a scene object or component that reads as null once its target is destroyed, for
// fields that outlive what they point at (a manager's static instance, a selected tile).
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), alive(target ? target->AliveToken() : nullptr) {}
    Ref(T& target) : Ref(&target) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

} // namespace Engine
