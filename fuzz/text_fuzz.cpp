/*
 * Hands each libFuzzer input to fuzz::Text, where a failed expectation traps.
 */
#include "fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Text(data, size);
  return 0;
}
