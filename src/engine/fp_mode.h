#pragma once

namespace borvane::engine {

// Makes the processor flush denormal (subnormal) results of floating-point operations to zero for
// the calling thread. Denormal inputs are still read as they are (no denormals-are-zero), so a tiny
// stored value survives a round trip. The program calls this first thing in main.
void set_flush_to_zero();

// True when the calling thread flushes denormal results to zero.
bool flush_to_zero_enabled();

}  // namespace borvane::engine
