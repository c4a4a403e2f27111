#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

TypePlace tightened(TypePlace place) { return place == TypePlace::Free ? TypePlace::Tight : place; }

// A fragment is a type of its own, unless it is a bound or a path that goes on after it.
bool at_grouped_type(const Parser& p, TypePlace place) {
  if (!p.at_fragment()) return false;
  const Cursor beyond = p.beyond_fragment();
  if (p.at_lifetime()) return !beyond.at("+");
  if (at_type_arguments(beyond)) return place == TypePlace::Cast;
  return !beyond.at("::") && !at_macro_arguments(beyond);
}

NodeId grouped_type(Parser& p) {
  NodeId inner{};
  p.fragment([&](Parser&) { inner = type_node(p, TypePlace::Free); });
  return inner;
}

// `()`, `(A,)`, `(A, B)` or `(A)`. Gives the node of the `A` that is merely in parentheses.
std::optional<NodeId> tuple_type(Parser& p) {
  p.expect("(");
  if (p.consume_if(")")) return std::nullopt;
  const NodeId first = type_node(p, TypePlace::Free);
  if (p.consume_if(")")) return first;
  p.expect_comma_or(")");
  list_until(p, ")", type);
  return std::nullopt;
}

// `&'a mut T`
void reference_type(Parser& p, TypePlace place) {
  p.expect("&");
  if (p.at_lifetime()) lifetime(p);
  p.consume_if("mut");
  type_node(p, tightened(place));
}

// `*const T`
void pointer_type(Parser& p, TypePlace place) {
  p.expect("*");
  if (!p.consume_if("const") && !p.consume_if("mut")) p.fail("`const` or `mut`");
  type_node(p, tightened(place));
}

// `[T]` or `[T; N]`
void array_type(Parser& p) {
  p.expect("[");
  type(p);
  if (p.consume_if(";")) expression(p);
  p.expect("]");
}

// `#[attribute] name: T`, `T` or `...`
void function_parameter(Parser& p) {
  outer_attributes(p);
  if ((p.at_name() || p.at("_")) && p.next().at_lone_colon()) {
    p.bump();
    p.expect(":");
  }
  if (!p.consume_if("...")) type(p);
}

// `(a: A, ...)`, or `(, A,,)` where `#[cfg]` has taken parameters out
void function_parameters(Parser& p) {
  p.expect("(");
  while (!p.consume_if(")")) {
    if (p.at(",")) {
      const NodeId node = p.open(NodeKind::StrayComma);
      p.bump();
      p.close(node);
    } else {
      function_parameter(p);
      p.expect_comma_or(")");
    }
  }
}

bool at_function_pointer(const Cursor& c) { return c.at_any({"fn", "unsafe", "extern"}); }

// `unsafe extern "C" fn(a: A, ...) -> B`
void function_pointer_type(Parser& p, TypePlace place) {
  p.consume_if("unsafe");
  if (p.consume_if("extern") && p.at_literal()) p.bump();
  p.expect("fn");
  function_parameters(p);
  return_type(p, place);
}

// `for<'a> fn(&'a T)` or `for<'a> Trait<'a> + Send`
void higher_ranked_type(Parser& p, TypePlace place) {
  binder(p);
  if (at_function_pointer(p)) return function_pointer_type(p, place);
  bounds(p, place);
}

// In the 2015 edition `dyn` is also a name. `dyn ::Trait` can be read as a path in any edition.
bool at_bounds_keyword(const Cursor& c) {
  return c.at("impl") || (c.at("dyn") && at_bound(c.next()) && !c.next().at("::"));
}

// A type that nothing after it can turn into the first bound of a trait object.
void closed_type(Parser& p, TypePlace place) {
  if (p.at("&")) return reference_type(p, place);
  if (p.at("[")) return array_type(p);
  if (p.at("*")) return pointer_type(p, place);
  if (p.at("for")) return higher_ranked_type(p, place);
  if (at_function_pointer(p)) return function_pointer_type(p, place);
  if (at_bounds_keyword(p)) {
    p.bump();
    return bounds(p, place);
  }
  if (p.at("?") || (p.at_lifetime() && p.next().next().at("+"))) return bounds(p, place);
  if (!p.consume_if("!") && !p.consume_if("_")) p.fail("a type");
}

}  // namespace

void type(Parser& p) { type_node(p, TypePlace::Free); }

NodeId type_node(Parser& p, TypePlace place) {
  const Parser::Nesting nesting(p);
  const NodeId node = p.open(NodeKind::Type);
  std::optional<NodeId> possible_trait;
  if (at_grouped_type(p, place)) {
    possible_trait = grouped_type(p);
  } else if (p.at("(")) {
    possible_trait = tuple_type(p);
  } else if (at_qualified_path(p) && !at_bounds_keyword(p)) {
    qualified_path(p, PathStyle::Type);
    if (!consume_macro_arguments(p)) p.node(node).kind = NodeKind::TypePath;
    possible_trait = node;
  } else {
    closed_type(p, place);
  }

  // `Trait + Send` is a trait object without its `dyn`, in which `Trait` is no type.
  if (possible_trait && place == TypePlace::Free && p.at("+")) {
    p.node(*possible_trait).kind = NodeKind::Type;
    more_bounds(p);
  }
  p.close(node);
  return possible_trait.value_or(node);
}

// `-> T`, or nothing
void return_type(Parser& p, TypePlace place) {
  if (p.consume_if("->")) type_node(p, tightened(place));
}

}  // namespace brintock::grammar
