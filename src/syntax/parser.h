#pragma once

#include "syntax/cursor.h"
#include "syntax/tree.h"

namespace brintock {

/// How deep the rules of the grammar may call each other before the parse ends in an error.
inline constexpr int max_depth = 512;

/// A node of the tree that a parser is building.
enum class NodeId : std::uint32_t {};

/// What the rules of the grammar work with: a cursor that consumes tokens and records nodes. The
/// first fault ends the parse with a thrown `CompileError`.
///
/// A *fragment* is an invisible group that holds the current token as its first. Like any invisible
/// group it is seen through, unless a rule enters it because it must hold together.
class Parser : public Cursor {
 public:
  using Rule = void (*)(Parser&);

  /// The start of a piece of syntax.
  struct Mark {
    const Token* position;
  };

  /// One level of depth, for as long as it lives. Every cycle of rules passes through one.
  class Nesting {
   public:
    explicit Nesting(Parser& parser);
    Nesting(const Nesting&) = delete;
    ~Nesting() { --parser_.depth_; }

   private:
    Parser& parser_;
  };

  /// The groups in `tokens` must be balanced.
  explicit Parser(TokenSlice tokens, int depth_limit = max_depth);
  ~Parser();

  // Tokens.

  const Token& bump();
  bool consume_if(std::string_view text);
  void expect(std::string_view text);
  const Ident& expect_name();
  /// Consumes the group that opens here, and gives its contents unread.
  TokenSlice skip_group();
  /// What follows the group that opens at `group`.
  Cursor beyond_group(const Cursor& group) const;
  /// Consumes one token, or one whole group.
  void skip_tree();
  /// Ends the parse with "expected ..." at the current token.
  [[noreturn]] void fail(std::string_view expected) const;
  /// Consumes the comma after an element of a list, unless `close` ends the list here.
  void expect_comma_or(std::string_view close);

  // Fragments.

  bool at_fragment() const { return fragment_open() != nullptr; }
  /// What follows the fragment that starts here and could carry it on, as another fragment cannot.
  Cursor beyond_fragment() const;
  /// Parses the whole of the fragment that starts here with `rule`.
  template <class FragmentRule>
  void fragment(FragmentRule rule) {
    const Token* outer_limit = enter_fragment();
    rule(*this);
    leave_fragment(outer_limit);
  }
  /// Parses the fragment that starts here with `first` or, if that fails, with `second`. No other
  /// part of the grammar goes back, and `first` fails on no fragment twice.
  void fragment_as_either(Rule first, Rule second);

  // Syntax.

  Mark mark() const { return {position_}; }
  /// The tokens consumed since `mark`, with the invisible groups that lie around just them.
  TokenSlice tokens_since(Mark mark) const;
  /// Fails if `tokens` hold only one end of an invisible group, and so cannot go into the output.
  void require_printable(TokenSlice tokens) const;
  /// Starts a node at the current token.
  NodeId open(NodeKind kind);
  /// Ends a node after the last token.
  void close(NodeId id);
  Node& node(NodeId id) { return nodes_[static_cast<std::size_t>(id)]; }
  /// Parses one node with `rule` and gives its tree.
  template <class NodeRule>
  Type tree_of(NodeRule rule) {
    nodes_.clear();
    rule(*this);
    require_printable(nodes_.front().tokens);
    return {nodes_};
  }

 private:
  std::size_t index(const Token* token) const;
  const Token* partner(const Token* delimiter) const;
  void move_to(const Token* position);
  const Token* fragment_open() const;
  const Token* enter_fragment();
  void leave_fragment(const Token* outer_limit);
  Span current_span() const;

  TokenSlice tokens_;
  std::vector<std::uint32_t> partners_;
  /// For `fragment_as_either`, by the index of the fragment's opening delimiter.
  std::vector<std::uint8_t> first_rule_failed_;
  /// Past the last token and the invisible groups that it ended. From here up to `current_` there
  /// are invisible delimiters only.
  const Token* position_;
  std::vector<Node> nodes_;
  int depth_ = 0;
  int depth_limit_;
};

}  // namespace brintock
