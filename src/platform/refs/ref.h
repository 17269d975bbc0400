// Weak references that read as null once their target is destroyed.
//
// Every scene object and component is Referenceable. A Ref<T> may name the target
// through any interface it implements (for example Ref<ITargettable>).
#pragma once

#include <memory>
#include <type_traits>

#include "platform/log/assert.h"

namespace platform {

class Referenceable {
  public:
    Referenceable() : token_(std::make_shared<char>(0)) {}
    Referenceable(const Referenceable&) : token_(std::make_shared<char>(0)) {}
    Referenceable& operator=(const Referenceable&) { return *this; }
    virtual ~Referenceable() = default;

    const std::shared_ptr<char>& LifeToken() const { return token_; }
    /// False once the target has been destroyed (refs to it read as null).
    bool IsAliveObject() const { return token_ != nullptr; }

  protected:
    /// Called once when the target is destroyed: every Ref to it reads null from now on.
    void ExpireRefs() { token_.reset(); }

  private:
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Bind(other.Get());
    }

    /// The target, or null once it is destroyed.
    T* Get() const { return token_.expired() ? nullptr : ptr_; }
    T* operator->() const {
        T* p = Get();
        VYR_ASSERT(p, "dereferencing a null Ref (never bound, or its target is destroyed)");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Same live target (identity). Two null refs are equal.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Identity() == other.Identity();
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    /// Address of the target's most derived object, for identity comparison across interfaces.
    const void* Identity() const {
        T* p = Get();
        if (!p) return nullptr;
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(p);
        else
            return p;
    }

    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    void Reset() {
        ptr_ = nullptr;
        token_.reset();
    }

  private:
    void Bind(T* target) {
        if (!target) return;
        const Referenceable* r = nullptr;
        if constexpr (std::is_base_of_v<Referenceable, T>)
            r = target;
        else
            r = dynamic_cast<const Referenceable*>(target);
        VYR_ASSERT(r, "Ref target must be Referenceable");
        if (!r || !r->IsAliveObject()) return;
        ptr_ = target;
        token_ = r->LifeToken();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<char> token_;
};

template <class T>
Ref<T> MakeRef(T* p) {
    return Ref<T>(p);
}

}  // namespace platform
