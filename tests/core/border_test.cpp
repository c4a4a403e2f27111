// What the shim is told to do, where the real compiler cannot show it.

#include <gtest/gtest.h>

#include "support/border_input.h"
#include "support/rust_text.h"

namespace brintock::test {
namespace {

// rustc turns such an item away before it calls the derive, but an editor does not.
TEST(Border, AnErrorCanBeAtAClosingDelimiter) {
  const BorderInput input(lex("struct S { a: }"));
  const border::Answer answer = input.expand();
  ASSERT_EQ(answer.stream_count, 2U);
  for (const border::OutputTree& tree : std::span(answer.trees, answer.stream_bounds[2])) {
    EXPECT_EQ(tree.span, border::SpanKind::ClosingDelimiter);
    EXPECT_EQ(tree.handle, 5U);
  }
  border::brintock_release(answer.storage);
}

}  // namespace
}  // namespace brintock::test
