#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

// `'a + 'b`, or nothing
void lifetime_bounds(Parser& p) {
  while (p.at_lifetime()) {
    lifetime(p);
    if (!p.consume_if("+")) return;
  }
}

// `'a: 'b + 'c`
void lifetime_param(Parser& p) {
  lifetime(p);
  if (p.consume_if(":")) lifetime_bounds(p);
}

// `'a`, `T` or `Self` in `use<...>`, where a name is no type
void captured_param(Parser& p) {
  if (p.at_lifetime()) {
    lifetime(p);
  } else if (!p.consume_if("Self")) {
    p.expect_name();
  }
}

// `for<'a> ?Trait`. Gives the path if there is a `?`.
TokenSlice trait_bound(Parser& p) {
  binder(p);
  const bool relaxed = p.consume_if("?");
  if (relaxed) binder(p);
  const Parser::Mark start = p.mark();
  path(p, PathStyle::Type);
  return relaxed ? p.tokens_since(start) : TokenSlice();
}

// `'a`, `use<'a, T>`, `Trait` or `(Trait)`. Gives the path of a `?Trait`.
TokenSlice bound(Parser& p) {
  const Parser::Nesting nesting(p);
  TokenSlice relaxed_trait;
  const bool parenthesised = p.consume_if("(");
  if (p.at_lifetime()) {
    lifetime(p);
  } else if (p.consume_if("use")) {
    p.expect("<");
    list_until(p, ">", captured_param);
  } else {
    relaxed_trait = trait_bound(p);
  }
  if (parenthesised) p.expect(")");
  return relaxed_trait;
}

// `T: A + B = Default`
TypeParam type_param(Parser& p, Attributes attributes) {
  TypeParam param{std::move(attributes), p.expect_name(), std::nullopt, {}};
  if (p.at(":")) param.colon = p.bump();
  for (bool more = param.colon.has_value(); more && at_bound(p);) {
    Bound& added = param.bounds.emplace_back();
    added.tree = p.tree_of([&](Parser&) {
      const NodeId node = p.open(NodeKind::Type);
      added.relaxed_trait = bound(p);
      p.close(node);
    });
    more = p.at("+");
    if (more) added.plus = p.bump();
  }
  if (p.consume_if("=")) type(p);
  return param;
}

// `const N: usize = 3`
void const_param(Parser& p) {
  p.expect("const");
  p.expect_name();
  p.expect(":");
  type(p);
  if (p.consume_if("=")) const_argument(p);
}

// `'a: 'b` or `for<'a> Type: A + B`
void where_predicate(Parser& p) {
  outer_attributes(p);
  if (p.at_lifetime() && p.next().next().at(":")) {
    lifetime_param(p);
  } else {
    if (!p.at_fragment()) binder(p);
    type_predicate(p);
  }
}

}  // namespace

// `<'a, T, const N: usize>`, or nothing
Generics generics(Parser& p) {
  Generics generics;
  const Parser::Mark start = p.mark();
  if (!p.consume_if("<")) return generics;
  list_until(p, ">", [&](Parser&) {
    Attributes attributes = outer_attributes(p);
    if (p.at_lifetime()) {
      lifetime_param(p);
      ++generics.lifetime_count;
    } else if (p.at("const")) {
      const_param(p);
    } else if (p.at_name()) {
      generics.type_params.push_back(type_param(p, std::move(attributes)));
    } else {
      p.fail("a generic parameter");
    }
  });
  generics.tokens = p.tokens_since(start);
  return generics;
}

// `where T: A, 'a: 'b`, or nothing
void where_clause(Parser& p) {
  if (!p.consume_if("where")) return;
  while (!p.at_close() && !p.at_any({"{", ";"})) {
    where_predicate(p);
    if (!p.consume_if(",")) return;
  }
}

// `Type: A + B`
void type_predicate(Parser& p) {
  type(p);
  colon_and_bounds(p);
}

// `: A + B`, or the colon alone
void colon_and_bounds(Parser& p) {
  p.expect(":");
  if (at_bound(p)) bounds(p, TypePlace::Free);
}

// `'a`
void lifetime(Parser& p) {
  if (!p.at_lifetime()) p.fail("a lifetime");
  const NodeId node = p.open(NodeKind::Lifetime);
  p.expect("'");
  p.bump();
  p.close(node);
}

// `for<'a, 'b>`, or nothing
void binder(Parser& p) {
  if (!p.consume_if("for")) return;
  p.expect("<");
  list_until(p, ">", [](Parser& p) {
    outer_attributes(p);
    lifetime_param(p);
  });
}

bool at_bound(const Cursor& c) {
  return at_path(c) || c.at_lifetime() || c.at_any({"(", "?", "for", "use"});
}

// `A + 'a + B`, with at least one bound
void bounds(Parser& p, TypePlace place) {
  if (!at_bound(p)) p.fail("a trait or a lifetime");
  bound(p);
  if (place == TypePlace::Free) more_bounds(p);
}

// `+ A + B +`, or nothing
void more_bounds(Parser& p) {
  while (p.consume_if("+") && at_bound(p)) bound(p);
}

}  // namespace brintock::grammar
