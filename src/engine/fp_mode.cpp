/*
 * Sets and reads the flush-to-zero mode of the calling thread: on x86 through the SSE control
 * register, on AArch64 through bit 24 of FPCR, and elsewhere as a no-op that reports the mode as
 * off.
 */
#include "engine/fp_mode.h"

#if defined(__x86_64__) || defined(_M_X64) || defined(__i386__)
#include <xmmintrin.h>
#endif

namespace borvane::engine {

#if defined(__x86_64__) || defined(_M_X64) || defined(__i386__)

void set_flush_to_zero() { _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON); }

bool flush_to_zero_enabled() { return _MM_GET_FLUSH_ZERO_MODE() == _MM_FLUSH_ZERO_ON; }

#elif defined(__aarch64__)

namespace {
constexpr unsigned long kFpcrFz = 1ul << 24;  // FPCR.FZ: flush-to-zero
unsigned long read_fpcr() {
  unsigned long v;
  __asm__ __volatile__("mrs %0, fpcr" : "=r"(v));
  return v;
}
}  // namespace

void set_flush_to_zero() {
  // Read-modify-write: only FZ is set, so the rounding mode and every other FPCR field keep the
  // values they had.
  unsigned long v = read_fpcr() | kFpcrFz;
  __asm__ __volatile__("msr fpcr, %0" : : "r"(v));
}

bool flush_to_zero_enabled() { return (read_fpcr() & kFpcrFz) != 0; }

#else

void set_flush_to_zero() {}
bool flush_to_zero_enabled() { return false; }

#endif

}  // namespace borvane::engine
