// Blocks, the statements in them, and the expressions that end in a block.

#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

void statements(Parser& p);

// `a::b! { tokens }`
bool at_braced_macro(Cursor c) {
  if (!at_path(c)) return false;
  if (!c.at("::")) c = c.next();
  while (c.at("::") && c.next().next().peek().kind == TokenKind::Ident) c = c.next().next().next();
  return c.at("!") && c.next().at("{");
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
  if (p.at_fragment() && !(p.at_lifetime() && p.beyond_fragment().at(":"))) {
    p.fragment(expression);
  } else {
    block_like(p);
  }
  return consume_continuation(p);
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
  outer_attributes(p);
  if (p.at("let")) {
    let_statement(p);
    return true;
  }
  if (at_item(p)) {
    raw_item(p);
    return false;
  }
  if (at_braced_macro(p) && (!p.at_fragment() || p.beyond_fragment().at("!"))) {
    path(p, PathStyle::Expression);
    consume_macro_arguments(p);
    return consume_continuation(p);
  }
  return leading_expression(p);
}

// A macro passes a statement on without its `;`, and need not add one.
void statements(Parser& p) {
  while (!p.at_close()) {
    if (p.consume_if(";")) continue;
    const Parser::Mark start = p.mark();
    if (statement(p) && !p.at_close() && !p.was_one_fragment(start)) p.expect(";");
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
