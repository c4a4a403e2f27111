#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

// A `<` in a pattern never compares, so every path can be read as if a macro had passed it in.
void pattern_path(Parser& p) { qualified_path(p, PathStyle::Fragment); }

// `-1`, `u8::MAX` or `a!(tokens)`
void range_bound(Parser& p) {
  if (!at_qualified_path(p)) return signed_literal(p);
  pattern_path(p);
  consume_macro_arguments(p);
}

// `..=end`, `...end`, `..end`, `..`, or nothing
void range_end(Parser& p) {
  if (p.consume_if("..=") || p.consume_if("...")) return range_bound(p);
  if (p.consume_if("..") && (at_signed_literal(p) || at_qualified_path(p))) range_bound(p);
}

// `ref mut name @ pattern`
void binding(Parser& p) {
  p.consume_if("ref");
  p.consume_if("mut");
  p.expect_name();
  if (p.consume_if("@")) single_pattern(p);
}

// `#[attribute] name: pattern`, `ref name` or `..`
void field_pattern(Parser& p) {
  outer_attributes(p);
  if (consume_member_and_colon(p)) return pattern(p);
  if (!p.consume_if("..")) binding(p);
}

// `A`, `A(b, c)`, `A { b, c }`, `A..=B` or `a!(tokens)`
void path_pattern(Parser& p) {
  pattern_path(p);
  if (p.consume_if("(")) return list_until(p, ")", pattern);
  if (p.consume_if("{")) return list_until(p, "}", field_pattern);
  consume_macro_arguments(p);
  range_end(p);
}

}  // namespace

// `A | B`
void pattern(Parser& p) {
  if (!p.at_fragment()) p.consume_if("|");
  do {
    single_pattern(p);
  } while (p.consume_if("|"));
}

// A pattern with no `|` outside of a group
void single_pattern(Parser& p) {
  const Parser::Nesting nesting(p);
  // A fragment is a pattern of its own, unless it is only the start of one.
  if (p.at_fragment() && !p.beyond_fragment().at_any({"::", "!", "(", "{", "..", "@"})) {
    return p.fragment(pattern);
  }
  if (p.consume_if("&")) {
    p.consume_if("mut");
    return single_pattern(p);
  }
  if (p.consume_if("(")) return list_until(p, ")", pattern);
  if (p.consume_if("[")) return list_until(p, "]", pattern);
  if (p.at_any({"ref", "mut"}) || p.next().at("@")) return binding(p);
  if (at_qualified_path(p)) return path_pattern(p);
  if (at_signed_literal(p) || p.at("..")) {
    if (!p.at("..")) signed_literal(p);
    return range_end(p);
  }
  if (!p.consume_if("_")) p.fail("a pattern");
}

}  // namespace brintock::grammar
