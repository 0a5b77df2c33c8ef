#pragma once

#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/testing.h"

namespace borvane::kit {

// Every kit test starts from a fresh kit in test mode; an unscripted question fails the test.
class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(init(Mode::test));
    testing::set_unscripted_handler([](const testing::Question& q) {
      ADD_FAILURE() << "unscripted question: " << q.title << " / " << q.text;
    });
  }
  void TearDown() override { init(Mode::test); }

  // All queued events (after processing the window system's).
  static std::vector<Event> drain() {
    std::vector<Event> out;
    Event e;
    while (testing::try_read_event(e)) out.push_back(e);
    return out;
  }
};

}  // namespace borvane::kit
