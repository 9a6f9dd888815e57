// The app's one random generator (PCG32): seeded from the device's entropy
// by the host, or by a test.
#pragma once

#include <cstdint>

namespace pf {

class Random {
 public:
  explicit Random(uint64_t seed = 0x853c49e6748fea9bULL) { Seed(seed); }
  void Seed(uint64_t seed) {
    state_ = 0;
    Next();
    state_ += seed;
    Next();
  }
  uint32_t Next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (shifted >> rot) | (shifted << ((-rot) & 31));
  }
  // Uniform whole number in [a, b); a when the range is empty.
  int Range(int a, int b) {
    if (b <= a) return a;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
    uint64_t m = static_cast<uint64_t>(Next()) * span;  // Lemire: unbiased
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
      uint32_t threshold = (0u - span) % span;
      while (low < threshold) {
        m = static_cast<uint64_t>(Next()) * span;
        low = static_cast<uint32_t>(m);
      }
    }
    return static_cast<int>(a + static_cast<int64_t>(m >> 32));
  }
  // Uniform value in the closed range [a, b].
  float Range(float a, float b) {
    double u = Next() / 4294967295.0;
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
  }

 private:
  uint64_t state_ = 0;
};

}  // namespace pf
