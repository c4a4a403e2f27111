// Blocks, the statements in them, and the expressions that end in a block.

#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

void statements(Parser& p);

// `a::b! { tokens }` or `a::b!(tokens);`
bool at_macro_statement(const Parser& p) {
  if (!at_path(p)) return false;
  Cursor c = p.at("::") ? Cursor(p) : p.next();
  while (c.at("::") && c.next().next().peek().kind == TokenKind::Ident) c = c.next().next().next();
  if (!at_macro_arguments(c)) return false;
  if (p.beyond_group(c.next()).at(";")) return true;
  return c.next().at("{") && (!p.at_fragment() || p.beyond_fragment().at("!"));
}

// After a block that starts a statement, only `.` and `?` carry on. Gives whether they did.
bool consume_continuation(Parser& p) {
  if (!p.at_any({".", "?"}) || p.at("..")) return false;
  rest_of_expression(p);
  return true;
}

// The expression of a statement or a match arm. Gives whether it needs a `;` or `,` after it.
bool leading_expression(Parser& p) {
  const Parser::Nesting nesting(p);
  if (!at_block_like(p)) {
    expression(p);
    return true;
  }
  if (!at_grouped_expression(p)) {
    block_like(p);
    return consume_continuation(p);
  }

  // A fragment that only starts with a block, such as `{ 1 } + 2`, is an operand like any other.
  bool is_operand = false;
  p.fragment([&](Parser&) {
    is_operand = leading_expression(p) || !p.at_close();
    rest_of_expression(p);
  });
  if (is_operand) rest_of_expression(p);
  return is_operand || consume_continuation(p);
}

// `let pattern: Type = value else { ... }`
void let_statement(Parser& p) {
  const Parser::Nesting nesting(p);
  if (p.at_fragment()) return p.fragment(statements);
  p.expect("let");
  pattern(p);
  if (p.consume_if(":")) type(p);
  if (p.consume_if("=")) expression(p);
  if (p.consume_if("else")) block(p);
}

// Gives whether the statement needs a `;` after it.
bool statement(Parser& p) {
  if (p.at("let")) {
    let_statement(p);
    return true;
  }
  if (at_item(p)) {
    raw_item(p);
    return false;
  }
  if (at_macro_statement(p)) {
    path(p, PathStyle::Expression);
    consume_macro_arguments(p);
    return consume_continuation(p);
  }
  return leading_expression(p);
}

// `#[attribute] a; b; c`
void statements(Parser& p) {
  while (!p.at_close()) {
    if (p.consume_if(";")) continue;
    // A macro passes a statement on without its `;`, and need not add one.
    bool from_macro = p.at_fragment();
    outer_attributes(p);
    from_macro = (from_macro || p.at_fragment()) && !p.at_lifetime();
    if (statement(p) && !p.at_close() && !from_macro) p.expect(";");
  }
}

// `if a { ... } else if b { ... } else { ... }`
void if_expression(Parser& p) {
  while (p.consume_if("if")) {
    condition(p);
    block(p);
    if (!p.consume_if("else")) return;
  }
  block(p);
}

// `#[attribute] pattern if guard => value,`
void match_arm(Parser& p) {
  outer_attributes(p);
  pattern(p);
  if (p.consume_if("if")) expression(p);
  p.expect("=>");
  if (leading_expression(p)) return p.expect_comma_or("}");
  p.consume_if(",");
}

// `match value { arms }`
void match_expression(Parser& p) {
  p.expect("match");
  condition(p);
  p.expect("{");
  inner_attributes(p);
  while (!p.consume_if("}")) match_arm(p);
}

}  // namespace

// `{ statements }`
void block(Parser& p) {
  p.expect("{");
  inner_attributes(p);
  statements(p);
  p.expect("}");
}

bool at_label(const Cursor& c) { return c.at_lifetime() && c.next().next().at_lone_colon(); }

// `for<'a>` before a closure, as against `for <T>::CONSTANT in`
bool at_closure_binder(const Cursor& c) {
  return c.at("for") && c.next().at("<") && c.next().next().at_any({"'", ">"});
}

bool at_block_like(const Cursor& c) {
  if (c.at("for")) return !at_closure_binder(c);
  return c.at_any({"{", "if", "match", "loop", "while", "unsafe", "const"}) || at_label(c);
}

// `if`, `match`, a loop or a block, with its label
void block_like(Parser& p) {
  if (p.at("if")) return if_expression(p);
  if (p.at("match")) return match_expression(p);
  if (at_label(p)) {
    lifetime(p);
    p.expect(":");
  }
  if (p.consume_if("while")) {
    condition(p);
  } else if (p.consume_if("for")) {
    pattern(p);
    p.expect("in");
    condition(p);
  } else if (p.at_any({"loop", "unsafe", "const"})) {
    p.bump();
  }
  block(p);
}

}  // namespace brintock::grammar
