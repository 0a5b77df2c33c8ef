#include "app/main_program.h"
#include "engine/fp_mode.h"
#include "projectfile/file_io.h"

int main() {
  // Denormal results are flushed to zero before anything else runs.
  borvane::engine::set_flush_to_zero();
  // A file-size limit ends a save with a reported write error, not the program.
  borvane::projectfile::ignore_file_size_signal();
  return borvane::app::run_main_program();
}
