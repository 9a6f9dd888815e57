// An app made of a few scenes of a test's own, on a recording device and an
// in-memory store; the first scene given opens first.
#pragma once

#include <initializer_list>
#include <memory>
#include <utility>

#include "headless/headless.h"

struct TestApp {
  pf::SceneTable table;
  headless::RecordingDevice device;
  pf::MemorySettings store;
  pf::HouseAds ads;
  std::unique_ptr<pf::App> app;

  TestApp(std::initializer_list<std::pair<const char*, pf::SceneBuilder>> scenes) {
    table.first = scenes.begin()->first;
    for (auto& [name, build] : scenes) table.Add(name, build);
    app = std::make_unique<pf::App>(table, device, store, ads, 1);
  }
};
