#pragma once
// Small components for engine tests: they record their hooks in a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

using Journal = std::vector<std::string>;

class Recorder : public Component {
 public:
  Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  std::function<void()> onAwake, onStart;
  int input = 0;
  int inputSeenAtStart = -1;

 protected:
  void Awake() override {
    journal_.push_back(tag_ + ".Awake");
    if (onAwake) onAwake();
  }
  void OnEnable() override { journal_.push_back(tag_ + ".OnEnable"); }
  void Start() override {
    inputSeenAtStart = input;
    journal_.push_back(tag_ + ".Start");
    if (onStart) onStart();
  }
  void OnDisable() override { journal_.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal_.push_back(tag_ + ".OnDestroy"); }

 private:
  Journal& journal_;
  std::string tag_;
};

// A bare component that sequences can run on.
class Runner : public Component {};
