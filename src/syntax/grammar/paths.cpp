#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

bool at_segment(const Cursor& c) {
  return c.at_name() || c.at_any({"self", "Self", "super", "crate", "$crate"});
}

// `<A, B>` or `(A, B) -> C`
void type_arguments(Parser& p) {
  if (!p.consume_if("(")) return generic_arguments(p);
  list_until(p, ")", type);
  return_type(p, TypePlace::Tight);
}

bool at_bare_arguments(const Parser& p, PathStyle style) {
  if (style == PathStyle::Expression || !at_type_arguments(p) || p.at_fragment()) return false;
  return style == PathStyle::Type || p.at("<");
}

// `a::b<T>::c`
void segments(Parser& p, PathStyle style) {
  do {
    if (!at_segment(p)) p.fail("an identifier");
    p.bump();
    const bool turbofish = p.at("::") && at_type_arguments(p.next().next());
    if (turbofish) p.expect("::");
    if (turbofish || at_bare_arguments(p, style)) type_arguments(p);
  } while (p.consume_if("::"));
}

bool at_constant(const Cursor& c) { return at_signed_literal(c) || c.at("{"); }

// Whether a fragment makes up the whole of a generic argument.
bool at_fragment_argument(const Parser& p) {
  return p.at_fragment() && p.beyond_fragment().at_any({",", ">"});
}

// `Type`, `3` or `{ N + 1 }`. A bare name is read as a type, even where it names a constant. Gives
// the node of a type that a `=` or a `:` could still turn into the name of an associated type.
std::optional<NodeId> type_or_constant(Parser& p) {
  if (at_constant(p)) {
    const_argument(p);
  } else if (at_fragment_argument(p)) {
    p.fragment_as_either(type, expression);
  } else {
    const NodeId node = type_node(p, TypePlace::Free);
    if (p.node(node).kind == NodeKind::TypePath) return node;
  }
  return std::nullopt;
}

// `'a`, `Type`, `3`, `Name<'a> = Type` or `Name: A + B`
void generic_argument(Parser& p) {
  if (p.at_lifetime() && p.next().next().at_any({",", ">"})) return lifetime(p);

  const std::optional<NodeId> name = type_or_constant(p);
  if (!name || !p.at_any({"=", ":"})) return;
  p.node(*name).kind = NodeKind::Type;
  if (p.consume_if("=")) {
    type_or_constant(p);
  } else {
    colon_and_bounds(p);
  }
}

}  // namespace

bool at_path(const Cursor& c) { return at_segment(c) || c.at("::"); }

bool at_qualified_path(const Cursor& c) { return at_path(c) || c.at("<"); }

bool at_type_arguments(const Cursor& c) {
  return c.at("(") || (c.at("<") && !c.at_any({"<=", "<<="}));
}

bool at_macro_arguments(const Cursor& c) { return c.at("!") && c.next().at_group(); }

// `!(tokens)` after the path of a macro
bool consume_macro_arguments(Parser& p) {
  if (!at_macro_arguments(p)) return false;
  p.expect("!");
  p.skip_group();
  return true;
}

// `::a::b`, in which keywords may stand, as in `#[unsafe(...)]`. Gives false where it breaks off.
bool consume_simple_path(Parser& p) {
  p.consume_if("::");
  do {
    if (p.peek().kind != TokenKind::Ident) return false;
    p.bump();
  } while (p.consume_if("::"));
  return true;
}

// `::a::b<T>::c`
void path(Parser& p, PathStyle style) {
  p.consume_if("::");
  segments(p, style);
}

// `<T as Trait>::a::b`, or a plain path
void qualified_path(Parser& p, PathStyle style) {
  if (!p.consume_if("<")) return path(p, style);
  type(p);
  if (p.consume_if("as")) path(p, PathStyle::Type);
  p.expect(">");
  p.expect("::");
  segments(p, style);
}

// `<'a, T, 3, Name = T>`
void generic_arguments(Parser& p) {
  p.expect("<");
  list_until(p, ">", generic_argument);
}

// `3`, `-3`, `{ N + 1 }` or `N`
void const_argument(Parser& p) {
  if (at_fragment_argument(p)) return p.fragment(expression);
  if (p.at("{")) return block(p);
  if (at_path(p)) return path(p, PathStyle::Expression);
  signed_literal(p);
}

}  // namespace brintock::grammar
