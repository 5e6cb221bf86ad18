#pragma once
#include <cstdint>

namespace trevolo {

// Uniform integers from our own generator, so a seed replays the same game on every
// compiler and standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    static Random unseeded();

    // Uniform in [0, n); n must be positive.
    int range(int n);
    std::uint64_t next();
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * 0x1.0p-53; }

  private:
    std::uint64_t state_;
};

}  // namespace trevolo
