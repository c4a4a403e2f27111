// Hostile input gets a sound answer. Where a fault would show as endless work, the test's time
// limit catches it.

#include <gmock/gmock.h>

#include <thread>

#include "support/rust_text.h"

namespace brintock::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Builds items that are nested very deeply or are very long, and checks that expansion either
// succeeds or answers with an error. `repeat` supplies the text, `Nest` puts it around a core
// inside a type, and each table row is expanded at one or more depths. The table `recursive` holds
// syntax that has a depth limit, while the rows of `flat` must pass at a depth where the others
// fail. The last test runs expansions in parallel and compares them with single runs.
std::string repeat(std::string_view text, int times) {
  std::string repeated;
  while (times-- > 0) repeated.append(text).append(" ");
  return repeated;
}

// `before` and `after` are repeated around `core`, and the whole takes the place of the frame's
// `%`.
struct Nest {
  // Must hold a `%`: only the first is replaced, and without one `replace` would throw
  // `std::out_of_range`.
  std::string frame;
  const char* before;
  const char* core;
  const char* after = "";

  // For `Option<`, `T` and `>` at depth 2 the field is `Option< Option< T > >`. The space after
  // each copy keeps words such as `return` apart.
  std::string item(int depth) const {
    std::string type = frame;
    type.replace(type.find('%'), 1, repeat(before, depth) + core + " " + repeat(after, depth));
    return "struct S<'a, T>(" + type + ");";
  }
};

const Nest recursive[] = {
    {"%", "&", "T"},
    {"%", "Option<", "T", ">"},
    {"%", "fn() ->", "T"},
    {"%", "(", "T", ")"},
    {"%", "«", "T", "»"},
    {"%", "<", "T", "as A>::B"},
    {"%", "A<«", "T", "»>"},
    {"%", "A<B:", "C<T>", ">"},
    {"%", "«Box<«dyn Fn(«&'a", "T", "»)»>»"},
    {"%", "[T; { let _:", "T", "; 1 }]"},
    {"[T; %]", "-", "1"},
    {"[T; %]", "||", "1"},
    {"[T; %]", "..", "1"},
    {"[T; %]", "return", "1"},
    {"[T; %]", "{", "1", "}"},
    {"[T; %]", "if", "a", "{}"},
    {"[T; %]", "match a { _ =>", "1", "}"},
    {"[T; %]", "S { a: [f(", "1", ")] }"},
    {"[T; { % }]", "let a = b else {", "", "};"},
    {"[T; { % }]", "«", "let a", "»"},
    {"[T; { let %; }]", "&a @ (", "_", ")"},
    // Each level reads as a type or a path up to its call, and is read again as an expression.
    {"A<%>", "«f::<", "T", ">()»"},
    {"[T; %]", "«f::<[T;", "1", "]>()»"},
};

TEST(Limits, NestingExpandsUpToALimitAndIsAnErrorBeyond) {
  for (const Nest& nest : recursive) {
    EXPECT_THAT(expand(nest.item(64)), StartsWith("impl")) << nest.item(1);
    // The message prints the row at depth 1, since the item that failed is far too long to read.
    EXPECT_THAT(expand(nest.item(20'000)), HasSubstr("nested too deeply")) << nest.item(1);
  }
}

// 511 references around `T` make 512 types, one inside the other. The lifetime on each makes the
// rewriting go through every level, so it must manage whatever depth the parser lets through.
TEST(Limits, TheDeepestTypeThatParsesAlsoExpands) {
  const Nest references{"%", "&'a", "T"};
  EXPECT_THAT(expand(references.item(511)), StartsWith("impl"));
  EXPECT_THAT(expand(references.item(512)), HasSubstr("nested too deeply"));
}

// These rows are either chains, such as `1 + 1 + 1`, or groups whose tokens are kept unread, such
// as macro input and function bodies.
TEST(Limits, ChainsAndRawTokensNeedNoDepth) {
  const Nest flat[] = {
      {"[T; %]", "x =", "1"},
      {"[T; %]", "1 +", "1"},
      {"[T; %]", "", "a", ".f()"},
      {"[T; %]", "", "a", "as T"},
      {"[T; %]", "if a {} else", "{}"},
      {"[T; { % }]", "a::", "b"},
      {"[T; { fn f() % }]", "{", "", "}"},
      {"(T, m!(%))", "(", "", ")"},
      {"#[a %] T", "[", "", "]"},
      {"%", "«»", "T", "«»"},
      {"&% T", "«", "'a", "»"},
      {"A<%>", "«a * 2»,", "T"},
  };
  for (const Nest& nest : flat) {
    EXPECT_THAT(expand(nest.item(20'000)), StartsWith("impl")) << nest.item(1);
  }
}

TEST(Limits, ExpansionsCanRunAtOnce) {
  // Each thread has a parameter name of its own, so text that leaked from one expansion into
  // another would show.
  const auto item = [](int thread) {
    const std::string param = "T" + std::to_string(thread);
    return "struct S<#[b(may_borrow)] " + param + ">(" + repeat("Vec<" + param + ">,", 500) + ");";
  };
  std::vector<std::string> outputs(8);
  std::vector<std::thread> threads;
  // `i` is captured by value because the loop goes on changing it. Each thread writes only its own
  // element of a vector that no longer grows, so no lock is needed.
  for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { outputs[i] = expand(item(i)); });
  for (std::thread& thread : threads) thread.join();
  for (int i = 0; i < 8; ++i) EXPECT_EQ(outputs[i], expand(item(i)));
}

}  // namespace
}  // namespace brintock::test
