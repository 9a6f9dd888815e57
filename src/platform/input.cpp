/*
 * Collects key and touch reports between frames and turns them into state that holds for one
 * frame. Touch calls only queue events; BeginFrame replays them onto touches_ and is the one place
 * where that list changes. CoveredFrame runs in place of BeginFrame while the game is covered, and
 * leaves cancels for the next BeginFrame to deliver.
 */
#include "input.h"

#include <algorithm>

namespace pf {

bool Input::Has(const std::vector<int>& keys, int code) {
  return std::find(keys.begin(), keys.end(), code) != keys.end();
}

void Input::KeyDown(int code) {
  if (Has(held_, code)) return;  // auto-repeat is not a new press
  // Kept apart from held_, so a key pressed and released between two frames still shows as pressed
  // in the next one.
  if (!Has(pendingPress_, code)) pendingPress_.push_back(code);
  held_.push_back(code);
}

void Input::KeyUp(int code) { std::erase(held_, code); }

void Input::Queue(std::vector<Event>& list, const Event& e) { list.push_back(e); }

void Input::TouchDown(int id, float x, float y) { Queue(events_, {Event::Down, id, x, y}); }
void Input::TouchMove(int id, float x, float y) { Queue(events_, {Event::Move, id, x, y}); }
void Input::TouchUp(int id, float x, float y) { Queue(events_, {Event::Up, id, x, y}); }
void Input::TouchCancel(int id) { Queue(events_, {Event::Cancel, id, 0, 0}); }

void Input::Clear() {
  held_.clear();
  for (auto& t : touches_)
    if (t.phase != TouchPhase::Ended) Queue(events_, {Event::Cancel, t.fingerId, 0, 0});
}

void Input::CoveredFrame() {
  if (!covered_) {
    covered_ = true;
    held_.clear();
    // Queued once, on the first covered frame; touches_ itself stays as it was until BeginFrame
    // replays the cancels.
    for (auto& t : touches_)
      if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) Queue(uncover_, {Event::Cancel, t.fingerId, 0, 0});
  }
  pressed_.swap(pendingPress_);
  pendingPress_.clear();
  events_.clear();
}

void Input::BeginFrame() {
  // The swap makes a press last exactly one frame: the old list is cleared next and collects new
  // presses.
  pressed_.swap(pendingPress_);
  pendingPress_.clear();
  if (covered_) {
    covered_ = false;
    for (const Event& e : events_) Queue(uncover_, e);  // the cancels first, then what came since
    events_.swap(uncover_);
    uncover_.clear();
  }

  // Touches that ended last frame are gone; the others rest unless moved.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (auto& t : touches_) t.phase = TouchPhase::Stationary;

  auto find = [this](int id) {
    return std::find_if(touches_.begin(), touches_.end(), [id](const Touch& t) { return t.fingerId == id; });
  };
  std::vector<Event> later;  // a touch that begins is listed as began for a whole frame
  for (const Event& e : events_) {
    auto it = find(e.id);
    bool beganNow = it != touches_.end() && it->phase == TouchPhase::Began;
    bool deferred = std::any_of(later.begin(), later.end(), [&](const Event& l) { return l.id == e.id; });
    // Once one event of a touch waits, its later ones wait too, or they would overtake it.
    if (deferred) {
      Queue(later, e);
      continue;
    }
    switch (e.type) {
      case Event::Down:
        if (it == touches_.end()) touches_.push_back({e.id, e.x, e.y, TouchPhase::Began});
        break;
      case Event::Move:
        if (it != touches_.end() && it->phase != TouchPhase::Canceled) {
          it->x = e.x;
          it->y = e.y;
          // A touch that begins and moves in one frame takes the new position but stays Began.
          if (!beganNow) it->phase = TouchPhase::Moved;
        }
        break;
      case Event::Up:
      case Event::Cancel:
        if (it == touches_.end() || it->phase == TouchPhase::Canceled) break;
        if (beganNow) {
          // Down and Up in the same frame give Began now, Ended in the next frame, and removal in
          // the one after.
          Queue(later, e);
        } else {
          // A cancel carries no real position, so the touch keeps its last one.
          if (e.type == Event::Up) {
            it->x = e.x;
            it->y = e.y;
          }
          it->phase = e.type == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        break;
    }
  }
  // The waiting events now head the queue, ahead of what the host adds before the next frame.
  events_ = std::move(later);
}

void Input::EndFrame() {}

}  // namespace pf
