/*
 * Hands each libFuzzer input to fuzz::Share, which traps on a mismatch.
 */
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Share(data, size);
  return 0;
}
