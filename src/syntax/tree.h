#pragma once

#include "tokens/token.h"

namespace brintock {

enum class NodeKind : std::uint8_t {
  /// A type that is written as a path: `T`, `Vec<T>`, `<T as Trait>::Name`.
  TypePath,
  /// Any other type, a parameter's bound, or a path that turned out to name no type.
  Type,
  /// A lifetime or a label.
  Lifetime,
  /// What `#[cfg]` leaves of a function pointer's parameter. rustc does not read it back, so it is
  /// never printed.
  StrayComma,
};

/// A piece of syntax: its kind, and all of the item's tokens that it is written with.
struct Node {
  NodeKind kind;
  TokenSlice tokens;
};

/// A type as a lossless tree: a node's tokens include those of its descendants.
struct Type {
  /// The type as it came.
  TokenSlice tokens() const { return nodes.front().tokens; }

  /// Every node, parents before their children and otherwise in written order. Being flat, the
  /// tree is walked, copied and destroyed without recursion.
  std::vector<Node> nodes;
};

/// The span of a piece of syntax. Stable Rust cannot join spans, so it is that of the first token.
inline Span node_span(TokenSlice tokens) { return tokens.front().span; }

/// The identifier of a path that consists of nothing else, or null.
const Ident* path_single_ident(TokenSlice path);

/// The name of a lifetime, without its apostrophe.
std::string_view lifetime_name(const Node& lifetime);

/// The hooks of `walk_type`.
class Visitor {
 public:
  virtual void visit_lifetime(const Node& lifetime) = 0;
  virtual void visit_type_path(const Node& type_path) = 0;

 protected:
  ~Visitor() = default;
};

/// The hooks of `rewrite_type`. Each gives the tokens that take the node's place, or none for the
/// default rewrite, which keeps the node and goes on to its children.
class Rewriter {
 public:
  virtual TokenSlice fold_lifetime(const Node& /*lifetime*/) const { return {}; }
  virtual TokenSlice fold_type_path(const Node& /*type_path*/) const { return {}; }

 protected:
  ~Rewriter() = default;
};

/// Shows `visitor` every lifetime and every type path in `type`, at any depth.
void walk_type(const Type& type, Visitor& visitor);

/// Prints `type` with the replacements that `rewriter` gives.
TokenStream rewrite_type(const Type& type, const Rewriter& rewriter);

/// Prints `type` with no replacements.
TokenStream print_type(const Type& type);

}  // namespace brintock
