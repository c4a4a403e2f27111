#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

// A fragment is a type of its own, unless it is a path that goes on after it.
bool at_grouped_type(const Parser& p) {
  if (!p.at_fragment()) return false;
  if (p.at_lifetime()) return !p.beyond_fragment().at("+");
  const Cursor beyond = p.beyond_fragment();
  return !beyond.at("::") && !at_type_arguments(beyond) && !at_macro_arguments(beyond);
}

NodeId grouped_type(Parser& p) {
  NodeId inner{};
  p.fragment([&](Parser&) { inner = type_node(p, Plus::Allowed); });
  return inner;
}

// `()`, `(A,)`, `(A, B)` or `(A)`. Gives the node of the `A` that is merely in parentheses.
std::optional<NodeId> tuple_type(Parser& p) {
  p.expect("(");
  if (p.consume_if(")")) return std::nullopt;
  const NodeId first = type_node(p, Plus::Allowed);
  if (p.consume_if(")")) return first;
  p.expect_comma_or(")");
  list_until(p, ")", type);
  return std::nullopt;
}

// `&'a mut T`
void reference_type(Parser& p) {
  p.expect("&");
  if (p.at_lifetime()) lifetime(p);
  p.consume_if("mut");
  type_node(p, Plus::Forbidden);
}

// `*const T`
void pointer_type(Parser& p) {
  p.expect("*");
  if (!p.consume_if("const") && !p.consume_if("mut")) p.fail("`const` or `mut`");
  type_node(p, Plus::Forbidden);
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

bool at_function_pointer(const Cursor& c) { return c.at_any({"fn", "unsafe", "extern"}); }

// `unsafe extern "C" fn(a: A, ...) -> B`
void function_pointer_type(Parser& p) {
  p.consume_if("unsafe");
  if (p.consume_if("extern") && p.at_literal()) p.bump();
  p.expect("fn");
  p.expect("(");
  list_until(p, ")", function_parameter);
  return_type(p);
}

// `for<'a> fn(&'a T)` or `for<'a> Trait<'a> + Send`
void higher_ranked_type(Parser& p, Plus plus) {
  binder(p);
  if (at_function_pointer(p)) return function_pointer_type(p);
  bounds(p, plus);
}

// In the 2015 edition `dyn` is also a name. `dyn ::Trait` can be read as a path in any edition.
bool at_bounds_keyword(const Cursor& c) {
  return c.at("impl") || (c.at("dyn") && at_bound(c.next()) && !c.next().at("::"));
}

// A type that nothing after it can turn into the first bound of a trait object.
void closed_type(Parser& p, Plus plus) {
  if (p.at("&")) return reference_type(p);
  if (p.at("[")) return array_type(p);
  if (p.at("*")) return pointer_type(p);
  if (p.at("for")) return higher_ranked_type(p, plus);
  if (at_function_pointer(p)) return function_pointer_type(p);
  if (at_bounds_keyword(p)) {
    p.bump();
    return bounds(p, plus);
  }
  if (p.at("?") || (p.at_lifetime() && p.next().next().at("+"))) return bounds(p, plus);
  if (!p.consume_if("!") && !p.consume_if("_")) p.fail("a type");
}

}  // namespace

void type(Parser& p) { type_node(p, Plus::Allowed); }

NodeId type_node(Parser& p, Plus plus) {
  const Parser::Nesting nesting(p);
  const NodeId node = p.open(NodeKind::Type);
  std::optional<NodeId> possible_trait;
  if (at_grouped_type(p)) {
    possible_trait = grouped_type(p);
  } else if (p.at("(")) {
    possible_trait = tuple_type(p);
  } else if ((at_path(p) && !at_bounds_keyword(p)) || p.at("<")) {
    qualified_path(p, PathStyle::Type);
    if (!consume_macro_arguments(p)) p.node(node).kind = NodeKind::TypePath;
    possible_trait = node;
  } else {
    closed_type(p, plus);
  }

  // `Trait + Send` is a trait object without its `dyn`, in which `Trait` is no type.
  if (possible_trait && plus == Plus::Allowed && p.at("+")) {
    p.node(*possible_trait).kind = NodeKind::Type;
    more_bounds(p);
  }
  p.close(node);
  return possible_trait.value_or(node);
}

// The type after `as`. In `x as $type < y` the `<` compares.
void cast_type(Parser& p) {
  if (p.at_fragment() && p.beyond_fragment().at("<")) return p.fragment(type);
  type_node(p, Plus::Forbidden);
}

// `-> T`, or nothing
void return_type(Parser& p) {
  if (p.consume_if("->")) type_node(p, Plus::Forbidden);
}

}  // namespace brintock::grammar
