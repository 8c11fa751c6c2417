#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace keeneye {

class Object;

namespace detail {

/// What outlives an object for the sake of its references. Main thread only, so the count is a plain int.
struct Life {
    enum class State { Alive, Dying, Dead };
    State state = State::Alive;
    int references = 1;
};

Life* LifeOf(const Object& object);
void Release(Life* life);
[[noreturn]] void ThrowNullRef();

}  // namespace detail

/// A pointer that turns null when its target is destroyed. Anything kept past the current call is one.
///
/// `T` is an `Object`, or an interface of one. Using a null `Ref` throws, which ends the running routine or
/// callback with a logged error rather than the game.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U* target) : _target(target), _life(target ? Retain(LifeOf(*target)) : nullptr) {}
    template <std::derived_from<T> U>
    Ref(U& target) : Ref(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _target(other.Get()), _life(Retain(other._life)) {}

    Ref(const Ref& other) : _target(other._target), _life(Retain(other._life)) {}
    Ref(Ref&& other) noexcept : _target(other._target), _life(std::exchange(other._life, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(_target, other._target);
        std::swap(_life, other._life);
        return *this;
    }
    ~Ref() { detail::Release(_life); }

    T* Get() const { return _life && _life->state != detail::Life::State::Dead ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    /// False as soon as the target's destruction has been asked for, while `Get` answers until the frame ends.
    bool IsAlive() const { return _life && _life->state == detail::Life::State::Alive; }

    T& operator*() const {
        T* target = Get();
        if (!target) detail::ThrowNullRef();
        return *target;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    /// The same target as another type; null when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class>
    friend class Ref;

    template <class U>
    static detail::Life* LifeOf(const U& target) {
        if constexpr (std::derived_from<U, Object>) {
            return detail::LifeOf(target);
        } else {
            return detail::LifeOf(dynamic_cast<const Object&>(target));
        }
    }
    static detail::Life* Retain(detail::Life* life) {
        if (life) ++life->references;
        return life;
    }

    T* _target = nullptr;
    detail::Life* _life = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;

}  // namespace keeneye
