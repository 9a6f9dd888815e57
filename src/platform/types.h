// Small value types shared by the whole engine layer.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>

namespace pf {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};

// 8-bit RGBA colour; sprites multiply their art by it (channels / 255).
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

// The argument of a named message: none, an integer or a text.
using Arg = std::variant<std::monostate, int, std::string>;

// A mistake in scene data or code (a missing receiver, an unknown scene).
// Native builds throw it, so tests see it; the browser build logs it and the
// caller carries on as if the step did nothing.
struct ProgrammingError : std::logic_error {
  using std::logic_error::logic_error;
};
void Fail(const std::string& what);

// One address per type: what tells the classes of components and of
// class-wide state apart, without the compiler's type information.
template <class T>
const void* TypeTag() {
  static char tag;  // not const: constants may be merged, and every type needs its own
  return &tag;
}

// The sine and cosine of an angle in degrees, exact at every quarter turn;
// within a few float steps of the library's elsewhere, in far less code.
struct SinCos {
  float sin, cos;
};
SinCos SinCosDegrees(float degrees);

}  // namespace pf
