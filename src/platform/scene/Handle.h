#pragma once

#include <cstddef>
#include <typeinfo>
#include <utility>

namespace zd {

/// The base of anything that a `Handle` can refer to.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  ~Tracked() { Expire(); }

  /// From now on every handle to this reads as empty.
  void Expire() {
    expired_ = true;
    if (!life_) return;
    life_->alive = false;
    Release(std::exchange(life_, nullptr));
  }

 private:
  template <class T>
  friend class Handle;

  struct Life {
    int holders = 1;
    bool alive = true;
  };

  Life* Retain() const {
    if (expired_) return nullptr;
    if (!life_) life_ = new Life;
    ++life_->holders;
    return life_;
  }
  static void Release(Life* life);
  [[noreturn]] static void FailOnEmptyHandle(const std::type_info& handle);

  mutable Life* life_ = nullptr;
  bool expired_ = false;
};

/// A reference that reads as empty once its target is gone. Following an empty one stops the program, so test
/// any handle whose target may be missing. `T` may be incomplete where a handle is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), life_(target ? static_cast<const Tracked*>(target)->Retain() : nullptr) {}
  Handle(T& target) : Handle(&target) {}
  Handle(const Handle& other) : target_(other.target_), life_(other.life_) {
    if (life_) ++life_->holders;
  }
  Handle(Handle&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
  Handle& operator=(Handle other) noexcept {
    target_ = other.target_;
    std::swap(life_, other.life_);
    return *this;
  }
  ~Handle() {
    if (life_) Tracked::Release(life_);
  }

  T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const {
    if (!*this) Tracked::FailOnEmptyHandle(typeid(Handle));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  Tracked::Life* life_ = nullptr;
};

}  // namespace zd
