#pragma once
// Shared, nullable references for data objects. A null Ptr is "unset". An
// Array is itself nullable (unset differs from empty) and keeps null elements
// in their positions.
#include <memory>
#include <vector>

template <class T>
using Ptr = std::shared_ptr<T>;

template <class T>
using Array = std::shared_ptr<std::vector<Ptr<T>>>;

template <class T, class... A>
Ptr<T> MakePtr(A&&... args) {
  return std::make_shared<T>(std::forward<A>(args)...);
}

template <class T>
Array<T> MakeArray(size_t count = 0) {
  return std::make_shared<std::vector<Ptr<T>>>(count);
}
