// Turns bytes into token trees, expands them, and checks what must hold for any input.

#include <cstdio>
#include <cstdlib>

#include "support/border_input.h"
#include "support/rust_text.h"
#include "syntax/parse.h"

namespace brintock::test {
namespace {

// The first byte picks a frame, so that short inputs reach the inner parts of the grammar.
constexpr std::pair<std::string_view, std::string_view> frames[] = {
    {"", ""},
    {"struct S", ""},
    {"enum E<'a, T> {", "}"},
    {"#[brintock(", ")] struct S<T>(T);"},
    {"#[brintock(may_borrow(T))] struct S<T:", ">(T);"},
    {"#[brintock(may_borrow(T))] struct S<'a, T, U>(", ");"},
    {"#[brintock(may_borrow(T))] struct S<T>([T; {", "}]);"},
    {"struct S<'a, T>([T; match a {", "}]);"},
};

// clang-format off
constexpr std::string_view vocabulary[] = {
    "(", "[", "{", "«", ")", ")", ")", ")", "()", "{}", "«»", "«T»", "«'a»",
    "T", "U", "a", "r#type", "größe", "_", "'a", "'static", "'", "1", "1.", "\"\"", "true",
    "brintock", "clone", "may_borrow", "Sized", "$crate", "crate", "self", "Self", "super",
    "struct", "enum", "union", "pub", "in", "where", "const", "for", "dyn", "impl", "use", "fn",
    "unsafe", "extern", "mut", "as", "let", "else", "if", "match", "loop", "while", "break",
    "continue", "return", "move", "async", "ref", "raw", "static", "type", "macro_rules",
    ",", ";", ":", "::", "<", ">", "=", "+", "-", "*", "&", "|", "!", "?", "#", "@", ".", "/", "~",
    "..", "..=", "...", "->", "=>", "<<", "<=", "#[a]", "#[brintock(clone)]",
    "#[brintock(may_borrow)]",
};
// clang-format on

// One word for each byte. `)` closes any group, and the top bit joins an operator to the next.
std::string decode(std::span<const std::uint8_t> bytes) {
  // Needs at least one byte, which the caller checks. The bytes 1, 0, 13, 4 pick the frame `struct
  // S` and the words `(`, `T` and `)`, giving `struct S ( T )`.
  const auto& [before, after] = frames[bytes[0] % std::size(frames)];
  std::string rust = std::string(before) + " ";
  std::vector<std::string_view> closers;
  for (const std::uint8_t byte : bytes.subspan(1)) {
    // The low seven bits choose the word, and the remainder wraps values past the end of the
    // vocabulary round to its start.
    std::string_view word = vocabulary[(byte & 0x7FU) % std::size(vocabulary)];
    if (word == "(")
      closers.push_back(")");
    else if (word == "[")
      closers.push_back("]");
    else if (word == "{")
      closers.push_back("}");
    else if (word == "«")
      closers.push_back("»");
    else if (word == ")") {
      // A closer with nothing open is dropped, and any other becomes the closer of the innermost
      // group, so the groups always nest correctly.
      if (closers.empty()) continue;
      word = closers.back();
      closers.pop_back();
    }
    rust += word;
    // Next to a word the space stays whatever the top bit says, since two names without it would
    // become one.
    if (byte < 0x80 || is_word_byte(word[0]) || is_word_byte(word.back())) rust += ' ';
  }
  // Groups still open are closed here, before the frame's own end, so that `after` closes what
  // `before` opened.
  for (; !closers.empty(); closers.pop_back()) rust += closers.back();
  return rust.append(" ").append(after);
}

struct Fault {
  const char* description;
};

void require(bool condition, const char* description) {
  // A thrown `Fault` is caught at the entry point, where the generated Rust text is still at hand
  // for the message.
  if (!condition) throw Fault{description};
}

bool is_balanced(TokenSlice tokens) {
  int depth = 0;
  for (const Token& token : tokens) {
    depth += (token.kind == TokenKind::Open) - (token.kind == TokenKind::Close);
    // The sum alone would accept a closer before its opener: `) (` ends at 0 but goes to -1 first.
    if (depth < 0) return false;
  }
  return depth == 0;
}

// Prints a node from its children and the tokens between them. Gives the node after its last one.
std::size_t print_node(const Type& type, std::size_t index, TokenStream& printed) {
  const Node& node = type.nodes[index];
  // `index++` comes first in the condition so that it is always carried out. From here on `index`
  // is the next node, which may be a child.
  if (index++ == 0 || node.kind == NodeKind::Lifetime || node.kind == NodeKind::StrayComma ||
      path_single_ident(node.tokens)) {
    require(is_balanced(node.tokens), "what is printed or replaced holds whole groups");
  }
  TokenSlice rest = node.tokens;
  // Nodes are stored with the children right after their parent. The next node is a child if it
  // begins before the parent's tokens end, otherwise it belongs further up.
  while (index < type.nodes.size() && type.nodes[index].tokens.data() < rest.data() + rest.size()) {
    const TokenSlice child = type.nodes[index].tokens;
    require(child.data() >= rest.data() && &child.back() <= &rest.back(),
            "a node lies within its parent and after its siblings");
    const TokenSlice gap(rest.data(), child.data());
    printed.append(gap);
    // The call prints the child with all its descendants and returns the node after them, which is
    // the next sibling if there is one.
    index = print_node(type, index, printed);
    rest = rest.subspan(gap.size() + child.size());
  }
  printed.append(rest);
  return index;
}

void check_prints_back(const Type& type, TokenSlice item) {
  TokenStream printed;
  // If the walk from node 0 ends before the last node, some node lies outside the root.
  require(print_node(type, 0, printed) == type.nodes.size(), "a type has one root");
  const TokenSlice tokens = printed;
  // Each token's location is its index in the item, so the first printed token tells where in the
  // item to compare.
  const std::size_t first = tokens.front().span.location;
  require(words(tokens) == words(item.subspan(first, tokens.size())), "a type prints back");

  // A type that was cut short would still print back correctly, so the token after it is checked
  // too, past any borders of invisible groups.
  const Token* after = &item[first + tokens.size()];
  while (after->is_invisible()) ++after;
  require(after->text == "," || after->kind == TokenKind::Close, "a type reaches its field's end");
}

void check(std::vector<Token> item) {
  // Takes its copy before `loosen_colons` changes `item`.
  const BorderInput border_input(item);
  // The border does the same to its own copy, and both must parse the same tokens.
  loosen_colons(item);
  const auto parsed = parse_derive_input(item);
  const auto* input = std::get_if<DeriveInput>(&parsed);
  // Null if the item did not parse, which is a valid outcome and must lead to a compile error
  // below.
  if (input) {
    for (const Variant& variant : input->variants) {
      for (const Field& field : variant.fields) check_prints_back(field.type, item);
    }
  }

  const border::Answer answer = border_input.expand();
  const bool is_union = input && input->kind == ItemKind::Union;
  // The equality holds in both directions: a union that parses gives no stream, and any other
  // item, even a faulty one, gives some.
  require((answer.stream_count == 0) == is_union, "a union ends abnormally, and nothing else does");
  if (!is_union) {
    const std::string_view first(answer.trees[0].text, answer.trees[0].text_size);
    // A compile error is exactly eight trees: `:`, `:`, `core`, `:`, `:`, `compile_error`, `!` and
    // the group with the message. An implementation is accepted only if the item parsed.
    require((input && first == "impl") || (first == ":" && answer.stream_bounds[1] == 8),
            "the answer is an implementation or a compile error");
  }
  // Comes after the last use of `first`, which points to text of the answer.
  border::brintock_release(answer.storage);
}

}  // namespace
}  // namespace brintock::test

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace brintock::test;
  // `decode` reads the first byte unasked, so empty input has to stop here.
  if (size == 0) return 0;
  const std::string rust = decode({data, size});
  try {
    check(lex(rust));
  } catch (const Fault& fault) {
    std::fprintf(stderr, "It must hold that %s, but not for:\n%s\n", fault.description,
                 rust.c_str());
    // Aborting makes the fuzzer record the input as a crash, after the message has shown it as
    // Rust text.
    std::abort();
  }
  return 0;
}
