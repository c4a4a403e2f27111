// Prints the most bytes that are allocated at once while the item on standard input is expanded.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>

#include "support/border_input.h"
#include "support/rust_text.h"

namespace {

std::size_t held = 0;
std::size_t peak = 0;

// Each block starts with its size, since not every `delete` is told it.
struct alignas(std::max_align_t) Header {
  std::size_t size;
};

}  // namespace

void* operator new(std::size_t size) {
  auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + size));
  if (!header) throw std::bad_alloc();
  header->size = size;
  held += size;
  peak = std::max(peak, held);
  return header + 1;
}

void operator delete(void* block) noexcept {
  if (!block) return;
  Header* header = static_cast<Header*>(block) - 1;
  held -= header->size;
  std::free(header);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

int main() {
  using namespace brintock;
  const std::string item(std::istreambuf_iterator<char>(std::cin), {});
  const test::BorderInput input(test::lex(item));

  const std::size_t before = peak = held;
  border::brintock_release(input.expand().storage);
  std::cout << peak - before;
}
