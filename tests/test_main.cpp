#include <gtest/gtest.h>

#include "engine/fp_mode.h"

int main(int argc, char** argv) {
  // The program flushes denormal results to zero before anything else; the tests run the same way.
  borvane::engine::set_flush_to_zero();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
