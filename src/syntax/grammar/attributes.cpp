/*
 * Reads attributes off the parser. Outer ones are returned with their path, group argument and
 * tokens, while inner ones are only checked and dropped.
 */
#include "syntax/grammar/grammar.h"

namespace brintock::grammar {
namespace {

// `= tokens`
void raw_value(Parser& p) {
  p.expect("=");
  if (p.at_close()) p.fail("a value");
  raw_tokens(p);
}

// `[path(tokens)]`, `[path = tokens]` or `[path]`
Attribute attribute_body(Parser& p) {
  Attribute attribute;
  p.expect("[");
  const Parser::Mark start = p.mark();
  if (!consume_simple_path(p)) p.fail("an identifier");
  attribute.path = p.tokens_since(start);
  if (p.at_group()) {
    attribute.argument = p.skip_group();
  } else if (p.at("=")) {
    // The value is read but not kept: only the group form sets `argument`.
    raw_value(p);
  }
  p.expect("]");
  return attribute;
}

}  // namespace

// `#[a] #[b]`
Attributes outer_attributes(Parser& p) {
  Attributes attributes;
  while (p.at("#")) {
    const Parser::Mark start = p.mark();
    p.bump();
    attributes.push_back(attribute_body(p));
    attributes.back().tokens = p.tokens_since(start);
    p.require_printable(attributes.back().tokens);
  }
  return attributes;
}

// `#![a] #![b]`
void inner_attributes(Parser& p) {
  // Looks at both tokens before taking either, so an outer `#[a]` that follows is left whole.
  while (p.at("#") && p.next().at("!")) {
    p.expect("#");
    p.expect("!");
    attribute_body(p);
  }
}

}  // namespace brintock::grammar
