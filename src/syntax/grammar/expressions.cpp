// Precedence decides neither where an expression ends nor which types and labels it holds. So an
// expression is read as operands with operators between them, and a long chain needs no depth.

#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

/// Whether `Name {` starts a struct literal. In `if x == Name {` it does not.
enum class Structs : bool { Forbidden, Allowed };

// An operator stands before those that are a prefix of it.
constexpr std::string_view binary_operators[] = {
    "<<=", ">>=", "+=", "-=", "*=", "/=", "%=", "^=", "&=", "|=", "==", "!=", "<=", ">=", "&&",
    "||",  "<<",  ">>", "+",  "-",  "*",  "/",  "%",  "^",  "&",  "|",  "<",  ">",  "=",
};

void operand(Parser& p, Structs structs);
void operation(Parser& p, Structs structs);

bool at_operand(const Parser& p, Structs structs) {
  if (p.at("{")) return structs == Structs::Allowed || p.at_fragment();
  return p.at_literal() || p.at_group() || at_path(p) || at_block_like(p) ||
         p.at_any({"-", "!", "*", "&", "|", "<", "..", "#", "_"}) ||
         p.at_any({"move", "return", "break", "continue", "let"});
}

bool at_member(const Cursor& c) { return c.at_name() || c.peek().kind == TokenKind::Literal; }

// `#[attribute] name: value`, `name` or `..base`
void struct_literal_field(Parser& p) {
  outer_attributes(p);
  if (p.consume_if("..")) {
    if (!p.at_close()) expression(p);
    return;
  }
  if (consume_member_and_colon(p)) return expression(p);
  p.expect_name();
}

// `{ a: 1, b }`
void struct_literal_body(Parser& p) {
  p.expect("{");
  list_until(p, "}", struct_literal_field);
}

// Whether the braces here cannot be a block. `{}`, `{ a }` and `{ ..a }` read the same as either.
bool at_struct_literal_body(const Parser& p, const Cursor& braces) {
  Cursor c = braces.next();
  while (c.at("#") && c.next().at("[")) c = p.beyond_group(c.next());
  return at_member(c) && (c.next().at_lone_colon() || c.next().at(","));
}

// A block that a macro passes in is never the body of a struct literal.
bool at_braces_of_path(const Parser& p, Structs structs) {
  return structs == Structs::Allowed && p.at("{") && !p.at_fragment();
}

// `a::b`, `a::b!(tokens)` or `a::B { field: value }`
void path_expression(Parser& p, Structs structs) {
  qualified_path(p, PathStyle::Expression);
  if (consume_macro_arguments(p)) return;
  if (at_braces_of_path(p, structs)) struct_literal_body(p);
}

// `[a, b]` or `[a; n]`
void array(Parser& p) {
  p.expect("[");
  if (p.consume_if("]")) return;
  expression(p);
  if (p.consume_if(";")) {
    expression(p);
    return p.expect("]");
  }
  p.expect_comma_or("]");
  list_until(p, "]", expression);
}

// `#[attribute] pattern: Type`
void closure_parameter(Parser& p) {
  outer_attributes(p);
  single_pattern(p);
  if (p.consume_if(":")) type(p);
}

// In the 2015 edition `async` is a name: `async { a: 1 }` is a struct, and in `if async {} else {}`
// the braces are no part of the condition.
bool at_async_block(const Parser& p, Structs structs) {
  if (!p.at("async") || !p.next().at("{")) return false;
  if (structs == Structs::Allowed) return !at_struct_literal_body(p, p.next());
  const Cursor beyond = p.beyond_group(p.next());
  if (beyond.peek().kind == TokenKind::Ident) return beyond.at("as");
  return !beyond.at_close() && !beyond.at_any({";", ","});
}

bool at_closure_or_async_block(const Parser& p, Structs structs) {
  if (p.at("async")) return p.next().at_any({"move", "|"}) || at_async_block(p, structs);
  return p.at_any({"|", "move"}) || at_closure_binder(p);
}

// `async move |a, b: B| body`, `|| -> T { ... }` or `async move { ... }`
void closure_or_async_block(Parser& p, Structs structs) {
  binder(p);
  const bool is_async = p.consume_if("async");
  p.consume_if("move");
  if (is_async && p.at("{")) return block(p);
  p.expect("|");
  list_until(p, "|", closure_parameter);
  if (!p.consume_if("->")) return operation(p, structs);
  type(p);
  block(p);
}

// `break 'label value`. In `break 'label: loop {}` the label is the value's.
void break_expression(Parser& p, Structs structs) {
  p.expect("break");
  if (p.at_lifetime() && !at_label(p)) lifetime(p);
  if (at_operand(p, structs)) expression(p);
}

// `a::b<T>`, which only its end tells from a comparison
void path_fragment(Parser& p) { path(p, PathStyle::Fragment); }

// A fragment. Braces after it make it the path of a struct literal, or start the next statement.
void grouped_expression(Parser& p, Structs structs) {
  if (!at_path(p)) return p.fragment(expression);
  p.fragment_as_either(path_fragment, expression);
  if (!at_braces_of_path(p, structs)) return;
  if (at_struct_literal_body(p, p)) return struct_literal_body(p);
  block(p);
}

void primary(Parser& p, Structs structs) {
  if (p.at_literal() || p.at("_")) {
    p.bump();
  } else if (p.consume_if("(")) {
    list_until(p, ")", expression);
  } else if (p.at("[")) {
    array(p);
  } else if (at_closure_or_async_block(p, structs)) {
    closure_or_async_block(p, structs);
  } else if (at_qualified_path(p)) {
    path_expression(p, structs);
  } else if (at_block_like(p)) {
    block_like(p);
  } else if (p.at("break")) {
    break_expression(p, structs);
  } else if (p.consume_if("continue")) {
    if (p.at_lifetime()) lifetime(p);
  } else if (p.consume_if("return")) {
    if (at_operand(p, Structs::Allowed)) expression(p);
  } else {
    p.fail("an expression");
  }
}

// `name`, `name::<T>` or `0`, after a dot
void member(Parser& p) {
  if (p.peek().kind == TokenKind::Literal) {
    // In `x.0. 1` and `x.0. name` the second dot is part of the literal.
    while (p.peek().kind == TokenKind::Literal) p.bump();
    if (!p.at_name()) return;
  }
  p.expect_name();
  if (p.consume_if("::")) generic_arguments(p);
}

// `.member(a, b)[index]?`, or nothing. A fragment here is the next statement.
void postfixes(Parser& p) {
  while (!p.at_fragment()) {
    if (p.at(".") && !p.at("..")) {
      p.bump();
      member(p);
    } else if (p.consume_if("(")) {
      list_until(p, ")", expression);
    } else if (p.consume_if("[")) {
      expression(p);
      p.expect("]");
    } else if (!p.consume_if("?")) {
      return;
    }
  }
}

// `-`, `!`, `*`, `&mut`, `&raw const`, `let pattern =` or `#[attribute]`
bool consume_prefix(Parser& p) {
  if (p.consume_if("&")) {
    if (p.at("raw") && p.next().at_any({"const", "mut"})) {
      p.bump();
      p.consume_if("const");
    }
    p.consume_if("mut");
    return true;
  }
  if (p.consume_if("let")) {
    pattern(p);
    p.expect("=");
    return true;
  }
  return p.consume_if("-") || p.consume_if("!") || p.consume_if("*") ||
         !outer_attributes(p).empty();
}

// `..`, `..end` or `..=end`
void range(Parser& p, Structs structs) {
  if (p.consume_if("..=")) return operand(p, structs);
  p.expect("..");
  if (at_operand(p, structs)) operand(p, structs);
}

void operand(Parser& p, Structs structs) {
  const Parser::Nesting nesting(p);
  if (at_grouped_expression(p)) {
    grouped_expression(p, structs);
  } else if (consume_prefix(p)) {
    return operand(p, structs);
  } else if (p.at("..")) {
    return range(p, structs);
  } else {
    primary(p, structs);
  }
  postfixes(p);
}

bool consume_binary_operator(Parser& p) {
  if (p.peek().kind != TokenKind::Punct || p.at("=>")) return false;
  for (const std::string_view symbol : binary_operators) {
    if (p.consume_if(symbol)) return true;
  }
  return false;
}

// `+ b as T .. c`, or nothing. A fragment here is the next statement.
void operators(Parser& p, Structs structs) {
  while (!p.at_fragment()) {
    if (p.consume_if("as")) {
      type_node(p, TypePlace::Cast);
    } else if (p.at("..")) {
      range(p, structs);
    } else if (consume_binary_operator(p)) {
      operand(p, structs);
    } else {
      return;
    }
  }
}

void operation(Parser& p, Structs structs) {
  operand(p, structs);
  operators(p, structs);
}

}  // namespace

void expression(Parser& p) { operation(p, Structs::Allowed); }

// A fragment is an expression of its own, unless it is a label or a path that goes on after it.
bool at_grouped_expression(const Parser& p) {
  if (!p.at_fragment()) return false;
  const Cursor beyond = p.beyond_fragment();
  if (p.at_lifetime()) return !beyond.at(":");
  return !beyond.at("::") && !at_macro_arguments(beyond);
}

// An expression that a block follows, as after `if` or `match`
void condition(Parser& p) { operation(p, Structs::Forbidden); }

// What follows the first primary of an expression
void rest_of_expression(Parser& p) {
  postfixes(p);
  operators(p, Structs::Allowed);
}

bool at_signed_literal(const Cursor& c) { return c.at_literal() || c.at("-"); }

// `1` or `-1`
void signed_literal(Parser& p) {
  p.consume_if("-");
  if (!p.at_literal()) p.fail("a literal");
  p.bump();
}

// `name:` or `0:` in a struct literal or a struct pattern
bool consume_member_and_colon(Parser& p) {
  if (!at_member(p) || !p.next().at_lone_colon()) return false;
  p.bump();
  p.expect(":");
  return true;
}

}  // namespace brintock::grammar
