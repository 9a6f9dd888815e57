// Small helpers that build screen objects for scene data. Rectangles are in
// design pixels from the top left of the parent (or of the screen), which is
// how screens are drawn on paper; the helpers turn them into the centred,
// y-up local positions of the engine. For scenes whose camera shows one
// world unit per pixel (the default).
#pragma once

#include <string>

#include "app.h"

namespace pf::ui {

struct Rect {
  float left, top, width, height;
};

// Places `o` at `r` inside its parent (or the screen) and gives it that size.
inline void Place(Object& o, const Rect& r) {
  float pw = o.parent() ? o.parent()->width() : kScreenW;
  float ph = o.parent() ? o.parent()->height() : kScreenH;
  o.SetSize(r.width, r.height);
  o.SetLocalPosition({r.left + r.width / 2 - pw / 2, ph / 2 - (r.top + r.height / 2), 0});
}

// Turns `o` by `degrees` about the screen's axis (anticlockwise on screen).
inline void Rotate(Object& o, float degrees) { o.SetLocalEuler({0, 0, degrees}); }

inline Object& Panel(Scene& s, const char* name, Object* parent, const Rect& r, const char* style = "") {
  Object& o = s.Create(name, parent);
  Place(o, r);
  o.SetKind(Kind::Panel);
  o.SetStyle(style);
  return o;
}

inline Object& Label(Scene& s, const char* name, Object* parent, const Rect& r, const char* text, float fontSize,
                     const char* style = "") {
  Object& o = s.Create(name, parent);
  Place(o, r);
  o.SetKind(Kind::Text);
  o.SetText(text);
  o.SetFontSize(fontSize);
  o.SetStyle(style);
  return o;
}

inline Object& Button(Scene& s, const char* name, Object* parent, const Rect& r, const char* caption, Object* target,
                      const char* method, const char* style = "btn") {
  Object& o = s.Create(name, parent);
  Place(o, r);
  o.SetKind(Kind::Button);
  o.SetText(caption);
  o.SetFontSize(54);
  o.SetStyle(style);
  o.SetOnClick(target, method);
  return o;
}

inline Object& Sprite(Scene& s, const char* name, Object* parent, const Rect& r, const char* sprite,
                      const char* style = "") {
  Object& o = s.Create(name, parent);
  Place(o, r);
  o.SetKind(Kind::Sprite);
  o.SetSprite(sprite);
  o.SetStyle(style);
  return o;
}

}  // namespace pf::ui
