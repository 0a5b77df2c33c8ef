#include "app/main_program.h"
#include "engine/fp_mode.h"

int main() {
  // Denormal results are flushed to zero before anything else runs.
  borvane::engine::set_flush_to_zero();
  return borvane::app::run_main_program();
}
