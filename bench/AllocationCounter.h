#pragma once
// Counts the heap allocations a benchmark asks to be counted, by replacing the global allocation
// functions (include it in exactly one source file of a benchmark program).
#include <atomic>
// g++ cannot see that every allocation here comes from the counted operator new below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> g_allocations{0};
inline bool g_counting = false;

// Counts the allocations made while it lives.
class CountAllocations {
 public:
  CountAllocations() : before_(g_allocations.load()) { g_counting = true; }
  ~CountAllocations() { g_counting = false; }
  CountAllocations(const CountAllocations&) = delete;
  CountAllocations& operator=(const CountAllocations&) = delete;
  long made() const { return g_allocations.load() - before_; }

 private:
  long before_;
};
}  // namespace bench

// Counted replacements of the global allocation functions; they keep the library's own pairing.
void* operator new(std::size_t size) {
  if (bench::g_counting) bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  void* p = std::malloc(size ? size : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
