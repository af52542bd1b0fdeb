// The guard of every table indexed by an enum: each row names its key, and row i must name key i, so that a row
// out of place does not compile (static_assert(RowsInKeyOrder<&Row::key>(kTable))).
#pragma once
#include <cstddef>
#include <span>

template <auto Key, typename Row, std::size_t N>
consteval bool RowsInKeyOrder(const Row (&rows)[N], std::size_t keyCount = N) {
  if (N != keyCount) return false;
  for (std::size_t i = 0; i < N; ++i) {
    if (static_cast<std::size_t>(rows[i].*Key) != i) return false;
  }
  return true;
}
