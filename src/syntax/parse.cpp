/*
 * Runs the grammar over an item, the arguments of its attributes and generated predicates. A
 * malformed item comes back as a CompileError value, and an attribute argument of another shape as
 * an empty optional. A generated predicate that does not parse throws AbnormalEnd instead.
 */
#include "syntax/parse.h"

#include "syntax/grammar/grammar.h"

namespace brintock {
namespace {

// An attribute's argument is read alike in every edition, so here the newer keywords count.
bool at_ident(const Cursor& c) { return c.at_name() && !is_keyword_since_2018(c.peek().text); }

}  // namespace

// Parts the first of three colons from the other two, so that `T:::a::B` reads as `T: ::a::B`.
void loosen_colons(std::vector<Token>& item) {
  for (std::size_t i = 0; i < item.size(); ++i) {
    if (item[i].spacing == Spacing::Joint && Cursor(TokenSlice(item).subspan(i)).at(":::")) {
      item[i].spacing = Spacing::Alone;
    }
  }
}

std::variant<DeriveInput, CompileError> parse_derive_input(TokenSlice tokens) {
  try {
    Parser p(tokens);
    return grammar::derive_input(p);
  } catch (const CompileError& error) {
    return error;
  }
}

template <>
std::optional<Ident> parse_attribute_args(const Attribute& attribute) {
  const Cursor c(attribute.argument);
  if (!at_ident(c) || !c.next().at_close()) return std::nullopt;
  return c.peek();
}

template <>
std::optional<MetaList> parse_attribute_args(const Attribute& attribute) {
  Parser p(attribute.argument);
  const Parser::Mark start = p.mark();
  if (!grammar::consume_simple_path(p) || !p.at_group()) return std::nullopt;
  // Taken before the group is skipped, or the slice would hold the group too.
  const TokenSlice path = p.tokens_since(start);
  const TokenSlice contents = p.skip_group();
  if (!p.at_close()) return std::nullopt;
  return MetaList{path, contents};
}

// An empty list gives an empty vector and a last comma is allowed, but `a b` and `a,,b` give
// nothing.
std::optional<std::vector<Ident>> parse_ident_list(const MetaList& list) {
  std::vector<Ident> idents;
  for (Cursor c(list.contents); !c.at_close(); c = c.next()) {
    if (!at_ident(c)) return std::nullopt;
    idents.push_back(c.peek());
    c = c.next();
    if (!c.at(",") && !c.at_close()) return std::nullopt;
  }
  return idents;
}

WherePredicate parse_generated(TokenStream tokens) {
  // A predicate holds a field's type inside a bound, a little deeper than the item did.
  constexpr int extra_depth = 2;
  try {
    Parser p(tokens, max_depth + extra_depth);
    grammar::type_predicate(p);
    // The rule stops after one predicate, so leftover tokens have to be caught here.
    if (!p.at_close()) p.fail("the end of the predicate");
  } catch (const CompileError& error) {
    throw AbnormalEnd{error.message};
  }
  return tokens;
}

}  // namespace brintock
