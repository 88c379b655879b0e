// A fixed table numbered from 1, as the game numbers its slimes, brackets, pairs and runners.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace kw58::game {

template <typename T, int N>
class OneBased {
 public:
  static constexpr int kSize = N;

  T& operator[](int number) { return items_[index(number)]; }
  const T& operator[](int number) const { return items_[index(number)]; }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  static std::size_t index(int number) {
    if (number < 1 || number > N) {
      throw std::out_of_range("table number " + std::to_string(number) + " outside 1.." +
                              std::to_string(N));
    }
    return static_cast<std::size_t>(number - 1);
  }
  std::array<T, N> items_{};
};

}  // namespace kw58::game
