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
inline void Place(Object& o, Rect r) {
  float pw = o.parent() ? o.parent()->width() : kScreenW;
  float ph = o.parent() ? o.parent()->height() : kScreenH;
  o.SetSize(r.width, r.height);
  o.SetLocalPosition({r.left + r.width / 2 - pw / 2, ph / 2 - (r.top + r.height / 2), 0});
}

inline Object& Panel(Scene& s, std::string name, Object* parent, Rect r, std::string style = "") {
  Object& o = s.Create(std::move(name), parent);
  Place(o, r);
  o.SetKind(Kind::Panel);
  o.SetStyle(std::move(style));
  return o;
}

inline Object& Label(Scene& s, std::string name, Object* parent, Rect r, std::string text, float fontSize,
                     std::string style = "") {
  Object& o = s.Create(std::move(name), parent);
  Place(o, r);
  o.SetKind(Kind::Text);
  o.SetText(std::move(text));
  o.SetFontSize(fontSize);
  o.SetStyle(std::move(style));
  return o;
}

inline Object& Button(Scene& s, std::string name, Object* parent, Rect r, std::string caption, Object* target,
                      std::string method, std::string style = "btn") {
  Object& o = s.Create(std::move(name), parent);
  Place(o, r);
  o.SetKind(Kind::Button);
  o.SetText(std::move(caption));
  o.SetFontSize(54);
  o.SetStyle(std::move(style));
  o.SetOnClick(target, std::move(method));
  return o;
}

inline Object& Sprite(Scene& s, std::string name, Object* parent, Rect r, std::string sprite,
                      std::string style = "") {
  Object& o = s.Create(std::move(name), parent);
  Place(o, r);
  o.SetKind(Kind::Sprite);
  o.SetSprite(std::move(sprite));
  o.SetStyle(std::move(style));
  return o;
}

}  // namespace pf::ui
