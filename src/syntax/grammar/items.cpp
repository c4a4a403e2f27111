#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

// `pub`, `pub(crate)`, `pub(in a::b)` or nothing. The parentheses of `pub (crate::A, B)` are a
// type.
void visibility(Parser& p) {
  if (!p.consume_if("pub") || !p.at("(")) return;
  const Cursor inside = p.next();
  if (inside.at("in")) {
    p.expect("(");
    p.expect("in");
    if (!consume_simple_path(p)) p.fail("an identifier");
    p.expect(")");
  } else if (inside.at_any({"crate", "self", "super"}) && inside.next().at(")")) {
    p.skip_group();
  }
}

// `#[attribute] pub name: Type`, without the name in a tuple
Field field(Parser& p, FieldStyle style) {
  const Token& first = p.peek();
  Field field{first.span, outer_attributes(p), std::nullopt, {}};
  visibility(p);
  if (style == FieldStyle::Named) {
    field.name = p.expect_name();
    p.expect(":");
  }
  const bool only_a_type = &p.peek() == &first;
  field.type = p.tree_of(type);
  if (only_a_type) field.span = node_span(field.type.tokens());
  return field;
}

// `Name { a: A }`, `Name(A)` or `Name`, after the name
Variant fields(Parser& p, const Ident& name) {
  Variant variant{name, FieldStyle::Unit, {}};
  const auto add_field = [&](Parser&) { variant.fields.push_back(field(p, variant.style)); };
  if (p.consume_if("{")) {
    variant.style = FieldStyle::Named;
    list_until(p, "}", add_field);
  } else if (p.consume_if("(")) {
    variant.style = FieldStyle::Tuple;
    list_until(p, ")", add_field);
  }
  return variant;
}

// `where T: A { a: A }`, `(A) where T: A;` or `where T: A;`
Variant struct_body(Parser& p, const Ident& name) {
  if (!p.at("(")) {
    where_clause(p);
    if (!p.at_any({"{", ";"})) p.fail("`{`, `(` or `;`");
  }
  Variant body = fields(p, name);
  if (body.style == FieldStyle::Tuple) where_clause(p);
  if (body.style != FieldStyle::Named) p.expect(";");
  return body;
}

// `where T: A { a: A }`
Variant union_body(Parser& p, const Ident& name) {
  where_clause(p);
  if (!p.at("{")) p.fail("`{`");
  return fields(p, name);
}

// `where T: A { #[attribute] A(T) = 1, B }`
std::vector<Variant> enum_body(Parser& p) {
  std::vector<Variant> variants;
  where_clause(p);
  p.expect("{");
  list_until(p, "}", [&](Parser&) {
    outer_attributes(p);
    visibility(p);
    variants.push_back(fields(p, p.expect_name()));
    if (p.consume_if("=")) expression(p);
  });
  return variants;
}

ItemKind item_keyword(Parser& p) {
  if (p.consume_if("struct")) return ItemKind::Struct;
  if (p.consume_if("enum")) return ItemKind::Enum;
  if (p.consume_if("union")) return ItemKind::Union;
  p.fail("`struct`, `enum` or `union`");
}

// What an item has before its body or its value. Gives whether a body follows. Braces can stand
// here too: as a constant between `<` and `>`, or as the arguments of a macro.
bool raw_signature(Parser& p) {
  std::size_t open_angles = 0;
  while (!p.at_close() && !p.at(";")) {
    if (open_angles == 0 && p.at_any({"{", "="})) return p.at("{");
    if (open_angles > 0 && p.at_fragment()) {
      p.fragment(raw_tokens);
    } else if (p.at_lifetime()) {
      p.expect("'");
      p.bump();
    } else if (p.at_name()) {
      p.bump();
      consume_macro_arguments(p);
    } else if (!p.consume_if("->")) {
      if (p.at("<")) ++open_angles;
      if (p.at(">") && open_angles > 0) --open_angles;
      p.skip_tree();
    }
  }
  return false;
}

}  // namespace

// `#[attribute] pub struct Name<T> { ... }`, and nothing after it
DeriveInput derive_input(Parser& p) {
  DeriveInput input;
  input.attributes = outer_attributes(p);
  visibility(p);
  input.kind = item_keyword(p);
  input.name = p.expect_name();
  input.generics = generics(p);
  switch (input.kind) {
    case ItemKind::Struct: input.variants.push_back(struct_body(p, input.name)); break;
    case ItemKind::Union: input.variants.push_back(union_body(p, input.name)); break;
    case ItemKind::Enum: input.variants = enum_body(p); break;
  }
  if (!p.at_close()) p.fail("the end of the item");
  return input;
}

bool at_item(const Cursor& c) {
  const Cursor next = c.next();
  if (c.at_any({"const", "static", "unsafe"})) return !next.at_any({"{", "|", "move"});
  if (c.at("async")) return next.at_any({"fn", "unsafe", "extern"});
  if (c.at("union")) return next.at_name();
  if (c.at("macro_rules")) return next.at("!") && next.next().at_name();
  return c.at_any({"pub", "fn", "struct", "enum", "trait", "impl", "mod", "use", "type", "extern"});
}

// An item inside a block. It cannot name the generics around it, so only its end is of interest.
void raw_item(Parser& p) {
  visibility(p);
  if (!p.at("use") && raw_signature(p)) {
    p.skip_group();
    return;
  }
  while (!p.at_close() && !p.at(";")) p.skip_tree();
  p.expect(";");
}

void raw_tokens(Parser& p) {
  while (!p.at_close()) p.skip_tree();
}

}  // namespace brintock::grammar
