#pragma once
// Base of everything a Ref can point at (views and components). Each object
// holds a life token; Refs watch the token, so they test false from the moment
// the object is destroyed, even though its memory is only freed at the end of
// the frame.
#include <memory>

class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // False once the object has been destroyed (its Refs are then false too).
  bool IsAlive() const { return life_ != nullptr; }
  std::weak_ptr<void> LifeToken() const { return life_; }

 protected:
  // Ends the object's life for every Ref and every owner-bound listener.
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<void> life_;
};
