/*
 * Reads and rewrites types through their flat node list, with no recursion. Walking shows nodes to
 * a visitor, while rewriting copies the original tokens and splices replacements in between,
 * relying on parents coming before their children.
 */
#include "syntax/tree.h"

namespace brintock {

// `T` gives its identifier, while `a::T` gives null at the first `:`, and so does an empty path at
// the end.
const Ident* path_single_ident(TokenSlice path) {
  const Ident* ident = nullptr;
  for (const Token& token : path) {
    if (token.is_invisible()) continue;
    if (ident || token.kind != TokenKind::Ident) return nullptr;
    ident = &token;
  }
  return ident;
}

std::string_view lifetime_name(const Node& lifetime) {
  const Token* token = lifetime.tokens.data();
  while (token->kind != TokenKind::Ident) ++token;
  return token->text;
}

void walk_type(const Type& type, Visitor& visitor) {
  for (const Node& node : type.nodes) {
    if (node.kind == NodeKind::Lifetime) visitor.visit_lifetime(node);
    if (node.kind == NodeKind::TypePath) visitor.visit_type_path(node);
  }
}

// `rest` is what has not been copied yet. Replacing `B` in `A<B, C>` copies `A<`, adds the
// replacement and leaves `, C>`. Had the whole path been replaced, `B` and `C` would start before
// `rest` and be skipped.
TokenStream rewrite_type(const Type& type, const Rewriter& rewriter) {
  TokenStream rewritten;
  rewritten.reserve(type.tokens().size());
  TokenSlice rest = type.tokens();
  for (const Node& node : type.nodes) {
    const bool replaced_with_its_parent = node.tokens.data() < rest.data();
    if (replaced_with_its_parent) continue;

    TokenSlice replacement;
    if (node.kind == NodeKind::Lifetime) replacement = rewriter.fold_lifetime(node);
    if (node.kind == NodeKind::TypePath) replacement = rewriter.fold_type_path(node);
    if (replacement.empty() && node.kind != NodeKind::StrayComma) continue;

    const TokenSlice before(rest.data(), node.tokens.data());
    rewritten.append(before);
    rewritten.append(replacement);
    rest = rest.subspan(before.size() + node.tokens.size());
  }
  rewritten.append(rest);
  return rewritten;
}

TokenStream print_type(const Type& type) {
  struct KeepAll final : Rewriter {};
  return rewrite_type(type, KeepAll());
}

}  // namespace brintock
